/*
 * Builds the page that tells the player which keys, mouse actions and controller buttons work on
 * the screen at hand. C_Game first asks ScreenAtHand for the kind of screen, then hands that kind
 * and the layout last polled to ControlsSheet. That picks a title, takes the kind's rows from
 * ControlsBindings and passes each through DeriveRow together with the layout. The rows here are
 * written by hand, apart from the duel's key codes, so a change to a screen's keys has to be
 * repeated in its table. A new kind of screen needs its case in the switches for rows and title,
 * and in the one for the layout unless the standard layout fits.
 */
#include "game/ControlsSheets.h"

#include "board/Scenario.h"
#include "engine/Controller.h"
#include "engine/Model.h"
#include "engine/ScanCodes.h"
#include "engine/StateIds.h"
#include "minigames/SmallGame.h"
#include "minigames/SmallGame06.h"
#include "platform/Words.h"

using plat::GameWord;

namespace {

// `mouse` is the text to show and `mouseButtons` the buttons by number, 0 for left and 1 for
// right. The two are independent: a row such as "its button" has a text but no number, because the
// action belongs to a place on the screen and not to the mouse button itself.
S_ControlsBinding Bind(std::string action, std::vector<int> keys, std::string mouse = {},
                       std::vector<int> mouseButtons = {})
{
    S_ControlsBinding b;
    b.action = std::move(action);
    b.keys = std::move(keys);
    b.mouse = std::move(mouse);
    b.mouseButtons = std::move(mouseButtons);
    return b;
}

// Works on its own copy of the row and returns it, so it can wrap a Bind call inside a list. The
// text is for controller input that is described in words, such as a stick or a held button.
S_ControlsBinding With(S_ControlsBinding b, std::string padExtra)
{
    b.padExtra = std::move(padExtra);
    return b;
}

// The pointer, on every screen it moves on.
S_ControlsBinding Pointer()
{
    return With(Bind(GameWord("move the pointer"), {}, GameWord("move it")), GameWord("left stick"));
}

S_ControlsBinding Click()
{
    return Bind(GameWord("click"), {}, GameWord("left button"), {0});
}

// Names the same two ways in that C_Game::OpenControlsPage tests: F1 pressed, or Back held on a
// controller.
S_ControlsBinding ThisPage()
{
    return With(Bind(GameWord("this page"), {kKeyF1}), GameWord("hold Back"));
}

// Appends its row, so a mini-game's case calls it before adding rows of its own to keep the start
// of the game at the top.
void AddMiniGameStart(std::vector<S_ControlsBinding>& rows)
{
    rows.push_back(Bind(GameWord("skip the instructions, the score"), {kKeySpace, kKeyEnter},
                        GameWord("left button"), {0}));
}

} // namespace

// The rows come back in the order they are listed here. Each case leaves the switch by break and
// not by return, because the row for this page is added after it for every kind of screen.
std::vector<S_ControlsBinding> ControlsBindings(E_ControlsScreen screen)
{
    std::vector<S_ControlsBinding> rows;
    switch (screen) {
    case E_ControlsScreen::Board:
        rows = {Pointer(),
                Click(),
                Bind(GameWord("roll the step egg; Yes on the board"), {kKeySpace}, GameWord("Roll button")),
                Bind(GameWord("system menu"), {kKeyF}, GameWord("its button")),
                Bind(GameWord("status pages"), {kKeyS}, GameWord("its button")),
                Bind(GameWord("item bag"), {kKeyA}, GameWord("its button")),
                Bind(GameWord("town map"), {kKeyD}, GameWord("its button")),
                Bind(GameWord("let the view go, bring it back"), {}, GameWord("right button"), {1}),
                Bind(GameWord("computers' turns fast (held)"), {kKeyLeftControl, kKeyRightControl})};
        break;
    case E_ControlsScreen::Walk: {
        S_ControlsBinding walk =
            Bind(GameWord("walk"), {kKeyUp, kKeyRight, kKeyDown, kKeyLeft}, GameWord("click an arrow"));
        // The row has a key text of its own because it names keypad digits beside the arrows; the
        // four key codes stay in it as well.
        walk.keysText = GameWord("keypad 9 3 1 7, arrows");
        rows = {walk, Bind(GameWord("take the last choice back"), {kKeyPadBack}, GameWord("the back arrow")),
                Bind(GameWord("steps used: stop here"), {kKeySpace}, GameWord("Yes")),
                Bind(GameWord("steps used: take back"), {kKeyEscape}, GameWord("No")),
                Bind(GameWord("let the view go, bring it back"), {}, GameWord("right button"), {1})};
        break;
    }
    case E_ControlsScreen::Stage: {
        S_ControlsBinding unread =
            Bind(GameWord("fast past lines not read yet (held)"), {kKeyLeftControl, kKeyLeftShift});
        // Marks the two keys as held together. Without it the row would read like its neighbours,
        // where several keys are alternatives: either Control key will do for lines already read.
        // It must be set before the row is copied into the list.
        unread.chord = true;
        rows = {Bind(GameWord("show the whole line, go on"), {kKeyEnter}, GameWord("left button"), {0}),
                Bind(GameWord("move in a choice"), {kKeyUp, kKeyDown}, GameWord("point at a row")),
                Bind(GameWord("take the lit row"), {kKeyEnter, kKeyPadYes}, GameWord("click a row")),
                Bind(GameWord("fast through lines read (held)"), {kKeyLeftControl, kKeyRightControl}),
                unread,
                Bind(GameWord("lines go on by themselves"), {kKeyF2}),
                Bind(GameWord("lines wait for the reader"), {kKeyF3}),
                Bind(GameWord("history of the lines"), {kKeyPageUp}, GameWord("wheel up")),
                Bind(GameWord("close the history"), {kKeyEscape}, GameWord("right button"), {1})};
        break;
    }
    case E_ControlsScreen::Menus:
        rows = {
            Pointer(), Click(), Bind(GameWord("Yes or OK in a box"), {kKeyPadYes}, GameWord("the button")),
            Bind(GameWord("back, No, close"), {kKeyEscape, kKeyPadNo}),
            Bind(GameWord("turn the page"), {kKeyPadPrevPage, kKeyPadNextPage}, GameWord("arrows and tabs"))};
        break;
    case E_ControlsScreen::Catching:
        AddMiniGameStart(rows);
        // Keys and mouse buttons run in the same order, left and then right.
        rows.push_back(Bind(GameWord("walk left, right"), {kKeyLeft, kKeyRight},
                            GameWord("left, right button"), {0, 1}));
        break;
    case E_ControlsScreen::HiddenItems:
    case E_ControlsScreen::Differences:
        AddMiniGameStart(rows);
        rows.push_back(Pointer());
        rows.push_back(Bind(GameWord("pick a place"), {}, GameWord("left button"), {0}));
        break;
    case E_ControlsScreen::Quiz:
    case E_ControlsScreen::Sums: {
        // The two games share their rows but not their shape: the quiz moves in four directions
        // among the answers 1 to 4, the sums only left and right among 1 to 3.
        const bool quiz = screen == E_ControlsScreen::Quiz;
        AddMiniGameStart(rows);
        rows.push_back(Bind(GameWord("move"),
                            quiz ? std::vector<int>{kKeyUp, kKeyDown, kKeyLeft, kKeyRight}
                                 : std::vector<int>{kKeyLeft, kKeyRight},
                            GameWord("point")));
        rows.push_back(Bind(GameWord("answer"), {kKeyEnter}, GameWord("left button"), {0}));
        // This row has no key codes at all, only the text set on the next line.
        S_ControlsBinding digits = Bind(GameWord("answer by number"), {});
        digits.keysText = quiz ? "1 2 3 4" : "1 2 3";
        rows.push_back(digits);
        break;
    }
    case E_ControlsScreen::Duel:
        AddMiniGameStart(rows);
        // Adds three rows for each player, six in all, with the first player's three before the
        // second's.
        for (int pad = 0; pad < 2; ++pad) {
            const std::string who = pad == 0 ? "1P " : "2P ";
            // The codes come from the duel's own tables, so the page follows a change made there.
            // Binding to an array of exactly three makes a table of another length fail to compile
            // instead of being read short or past its end.
            const int(&hands)[3] = C_SmallGame06::kHandKeys[pad];
            S_ControlsBinding hand = Bind(who + GameWord("hand"), {hands[0], hands[1], hands[2]});
            S_ControlsBinding hit = Bind(who + GameWord("hit"), {C_SmallGame06::kHitKeys[pad]});
            S_ControlsBinding block = Bind(who + GameWord("block"), {C_SmallGame06::kBlockKeys[pad]});
            // The index that picked the keys also numbers the controller, so that a row's keys and
            // its pad belong to the same player.
            hand.pad = hit.pad = block.pad = pad;
            rows.push_back(hand);
            rows.push_back(hit);
            rows.push_back(block);
        }
        break;
    }
    rows.push_back(ThisPage());
    return rows;
}

// The default covers the board, the stage, catching, hidden items and differences. A new kind of
// screen falls there too, without a word from the code.
const C_PadLayout& ControlsLayout(E_ControlsScreen screen)
{
    switch (screen) {
    case E_ControlsScreen::Walk:
        return C_PadLayout::Walk();
    case E_ControlsScreen::Menus:
        return C_PadLayout::Menus();
    case E_ControlsScreen::Quiz:
    case E_ControlsScreen::Sums:
        return C_SmallGame::AnswerPadLayout();
    case E_ControlsScreen::Duel:
        return C_SmallGame06::DuelLayout();
    default:
        return C_PadLayout::Standard();
    }
}

// The controller's side of the rows comes from the layout passed in, not from
// ControlsLayout(screen). C_Game passes the polled one, so the page tells what the buttons do at
// that moment, even where a screen has claimed a layout that differs from the usual one for its
// kind.
S_ControlsSheet ControlsSheet(E_ControlsScreen screen, const C_PadLayout& layout)
{
    S_ControlsSheet sheet;
    switch (screen) {
    case E_ControlsScreen::Board:
        sheet.title = GameWord("Controls: the board");
        break;
    case E_ControlsScreen::Walk:
        sheet.title = GameWord("Controls: a walk");
        break;
    case E_ControlsScreen::Stage:
        sheet.title = GameWord("Controls: a scene");
        break;
    case E_ControlsScreen::Menus:
        sheet.title = GameWord("Controls: menus and boxes");
        break;
    case E_ControlsScreen::Catching:
        sheet.title = GameWord("Controls: catching");
        break;
    case E_ControlsScreen::HiddenItems:
        sheet.title = GameWord("Controls: hidden items");
        break;
    case E_ControlsScreen::Differences:
        sheet.title = GameWord("Controls: differences");
        break;
    case E_ControlsScreen::Quiz:
        sheet.title = GameWord("Controls: quiz");
        break;
    case E_ControlsScreen::Sums:
        sheet.title = GameWord("Controls: comparing sums");
        break;
    case E_ControlsScreen::Duel:
        sheet.title = GameWord("Controls: the duel");
        break;
    }
    for (const S_ControlsBinding& binding : ControlsBindings(screen))
        sheet.rows.push_back(DeriveRow(binding, layout));
    // The slant is taken from the walk's layout for the board as well, whatever layout was passed
    // in, so both pages carry the same one.
    if (screen == E_ControlsScreen::Board || screen == E_ControlsScreen::Walk)
        sheet.slant = ControlsSlant(ControlsLayout(E_ControlsScreen::Walk));
    return sheet;
}

// Goes from the general to the particular: the title and setup states count as menus outright, any
// state but the board's has no page, and within the board the mode and the polled layout decide.
// When it returns false, `screen` is left as it was.
bool ScreenAtHand(E_ControlsScreen& screen)
{
    const C_Model* model = C_Model::GetInstance();
    const int state = model ? model->GetCurrentStateId() : 0;
    if (state == kStateTitle || state == kStateSetup) {
        screen = E_ControlsScreen::Menus;
        return true;
    }
    const C_Scenario* scenario = C_Scenario::GetInstance();
    if (state != kStateBoard || !scenario) return false;
    // Indexed by the mini-game's number less one, so the order must stay that of the numbers: game
    // 4 takes entry 3, the quiz.
    static constexpr E_ControlsScreen kGames[] = {
        E_ControlsScreen::Catching, E_ControlsScreen::HiddenItems, E_ControlsScreen::Differences,
        E_ControlsScreen::Quiz,     E_ControlsScreen::Sums,        E_ControlsScreen::Duel};
    const C_Controller* controller = C_Controller::GetInstance();
    // Without a controller object the standard layout stands in, and the tests below then rest on
    // the scenario's mode.
    const C_PadLayout& polled = controller ? controller->PolledLayout() : C_PadLayout::Standard();
    // The order of these tests matters. A mini-game is known by its number, and the check for 1 to
    // 6 also guards the table; any other number falls through to the later tests. The menu layout
    // is asked about before the walk and the script, so a screen that claims it gets the menu page
    // even in script mode. Comparing with >= relies on the order of the modes: kCardRoulette and
    // every mode valued above it count as menus. The board is what remains.
    if (scenario->GetMode() == C_Scenario::kMiniGame && scenario->GetMiniGame() >= 1 &&
        scenario->GetMiniGame() <= 6)
        screen = kGames[scenario->GetMiniGame() - 1];
    else if (polled == C_PadLayout::Menus() || scenario->GetMode() >= C_Scenario::kCardRoulette)
        screen = E_ControlsScreen::Menus;
    else if (polled.ArrowsWalk())
        screen = E_ControlsScreen::Walk;
    else if (scenario->GetMode() == C_Scenario::kScript)
        screen = E_ControlsScreen::Stage;
    else
        screen = E_ControlsScreen::Board;
    return true;
}
