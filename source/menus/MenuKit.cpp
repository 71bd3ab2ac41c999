/*
 * Shared helpers for the menu screens: short calls into the UI backend, the world and the cursor,
 * plus hit-map loading, digit drawing and a message box. The functions keep no state of their own.
 * The box owns its dialog from Open until an answer or Close destroys it.
 */
#include "menus/MenuKit.h"

#include "menus/MenuHost.h"

#include "Ui/MouseCursor.h"
#include "Ui/YesNoBox.h"
#include "world/GameWorld.h"

#include <cstdio>

namespace menu {

Sheet MakeSheet(const std::string& key)
{
    return C_UiBackend::Get().MakeTemplateSprite(key);
}

void LoadHitMap(C_HitMap& map, int menu, const std::string& name)
{
    char path[64];
    std::snprintf(path, sizeof path, "images/menu%02d/%s.pcx", menu, name.c_str());
    // A missing map is reported on the console and the screen carries on without it.
    if (!map.Load(path)) {
        map.Free();
        C_MenuHost::Get().ConsoleLine(std::string("no hit map ") + path + " in chkhit.dat");
    }
}

C_UiBackend& Ui()
{
    return C_UiBackend::Get();
}

C_GameWorld* World()
{
    return C_GameWorld::GetInstance();
}

bool Pressed(int button)
{
    return Ui().GetMouseButtonState(button) == 3;
}

void SetCursor(unsigned shape)
{
    C_MouseCursor::GetInstance()->SetShape(shape);
}

void Play(const char* sound)
{
    Ui().PlaySound(sound);
}

void DrawNumber(C_UiTemplateSprite& digits, long long value, double x, double y, double pitch)
{
    const std::string text = std::to_string(value);
    for (size_t i = 0; i < text.size(); ++i) {
        // A skipped sign still uses up its place: -5 draws only the 5, at x + pitch.
        if (text[i] < '0' || text[i] > '9') continue;
        digits.SetAnimation(static_cast<unsigned>(text[i] - '0'));
        digits.Draw(x + pitch * static_cast<double>(i), y);
    }
}

C_MessageBox::C_MessageBox() = default;
C_MessageBox::~C_MessageBox() = default;

void C_MessageBox::Open(int textId)
{
    const C_GameWorld* world = World();
    box = std::make_unique<C_YesNoBox>(world ? world->GetMessage(static_cast<uint32_t>(textId)) : "", true);
}

void C_MessageBox::Update()
{
    if (box && box->Update() != 0) box.reset();
}

void C_MessageBox::Draw()
{
    if (box) box->Draw();
}

void C_MessageBox::Close()
{
    box.reset();
}

// Returns true even in the frame the box closes, so a caller that stops on true does not handle
// the closing click again.
bool UpdateBox(C_MessageBox& box, int32_t& boxOpen)
{
    if (!boxOpen) return false;
    box.Update();
    if (!box.IsOpen()) boxOpen = 0;
    return true;
}

} // namespace menu
