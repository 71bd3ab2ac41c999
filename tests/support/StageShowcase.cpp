/*
 * Plays a fixed scene as a small state machine: each update runs the stage first and, when it
 * reports ready, issues the commands of the next step.
 */
#include "StageShowcase.h"

#include "Ui/MouseCursor.h"
#include "stage/ScenarioStage.h"
#include "world/GameWorld.h"

#include "platform/Encoding.h"

C_StageShowcase::C_StageShowcase() : stage(C_ScenarioStage::GetInstance()) {}

C_StageShowcase::~C_StageShowcase()
{
    // The pointer came from GetInstance, but this state ends the stage's life.
    delete stage;
}

void C_StageShowcase::Update()
{
    C_MouseCursor::GetInstance()->SetShape(C_MouseCursor::kArrow);
    stage->Update();
    if (!stage->IsReady()) return;
    // The counter moves on with each ready frame, so a step is issued once; after step 3 the
    // default case leaves the scene standing.
    switch (step++) {
    case 0:
        stage->ShowBackground(10);
        stage->ShowPortrait(2001, 0, 0, 0); // slides in from the left to stand spot 0
        break;
    case 1:
        stage->ShowPortrait(1003, 1, 1, 2); // from the right to stand spot 2, smiling
        break;
    case 2: {
        const C_Character* speaker = C_GameWorld::GetInstance()->FindCharacter(1003);
        // Face 2: the sample world's girls' face.
        stage->Say(2, speaker ? speaker->fullName : "", plat::Utf8ToCp950("今天天氣真好，我們去公園走走吧！"),
                   3.0f, false);
        break;
    }
    case 3:
        stage->AskChoice(3, plat::Utf8ToCp950("好啊，一起去吧~l;今天想在家休息~l;先去商店買點東西~l;"));
        break;
    default:
        break;
    }
}

void C_StageShowcase::Draw()
{
    stage->Draw();
    C_MouseCursor::GetInstance()->Draw();
}
