/*
 * Shows the ending pictures held in the photo album. The constructor loads the album and works out
 * once which entries are obtained and how many each tab has. Input turns the region under the
 * mouse into a change of tab or page, an opened picture or the way back. Input and Draw both go
 * through EntryAt, so a thumbnail and its click area stand for the same entry. An open picture
 * takes over both input and drawing.
 */
#include "menus/MenuOfGallery.h"

#include "Ui/MenuHost.h"

#include "Ui/ScreenOverlays.h"
#include "world/GameWorld.h"

#include <cstdio>

using namespace menu;

namespace {
// Tab 0's pictures 27 to 32 have other numbers.
constexpr int kRenumbered[6] = {30, 33, 34, 35, 36, 38};
constexpr int kPlaces = 20;
} // namespace

C_MenuOfGallery::C_MenuOfGallery()
    : backdrop(MakeSheet("MNU_16_0.txt")), thumbnails(MakeSheet("MNU_16_1.txt")),
      digits(MakeSheet("MNU_16_2.txt")), backButton(MakeSheet("MNU_16_3.txt")),
      pageToggle(MakeSheet("MNU_16_4.txt")), tabStrip(MakeSheet("MNU_16_5.txt"))
{
    LoadHitMap(hitMap, 16, "testhit");
    tabStrip->SetAnimation(0);
    // The background is shared, so the destructor has to hide it again.
    C_PatternBackground::GetInstance()->SetVisible(true);
    // Without a world each entry stays locked and both counts stay 0.
    if (C_GameWorld* world = World()) {
        world->LoadPhotoAlbum();
        for (int e = 0; e < kEntries; ++e)
            obtained[e] = world->photoAlbum[e] != 0 && C_MenuHost::Get().HasTemplate(PictureKey(e));
    }
    for (int e = 0; e < kEntries; ++e)
        if (obtained[e]) ++(e < kTab0Entries ? seen0 : seen1);
}

C_MenuOfGallery::~C_MenuOfGallery()
{
    C_PatternBackground::GetInstance()->SetVisible(false);
}

int C_MenuOfGallery::PictureNumber(int entry)
{
    // Tab 1's numbers run on from 1001: entry 32 gives 1001, entry 45 gives 1014.
    if (entry >= kTab0Entries) return entry + 969;
    const int n = entry + 1;
    // Entry 28 is picture 29 by count, which is kRenumbered[2] = 34.
    return (n >= 27 && n <= 32) ? kRenumbered[n - 27] : n;
}

std::string C_MenuOfGallery::PictureKey(int entry)
{
    char key[32];
    std::snprintf(key, sizeof key, "SCN_ED_%04d.txt", PictureNumber(entry));
    return key;
}

int C_MenuOfGallery::EntryAt(int k) const
{
    if (k < 0 || k >= kPlaces) return -1;
    // On page 1 of tab 0, place 11 is entry 31, the last; place 12 would be entry 32 of the other
    // tab and gives -1. Tab 1 ignores page, so tab 0 comes back on the page it was left on.
    const int entry = tab == 0 ? kPlaces * page + k : kTab0Entries + k;
    const int last = tab == 0 ? kTab0Entries - 1 : kEntries - 1;
    return entry <= last ? entry : -1;
}

void C_MenuOfGallery::SetTab(int t)
{
    if (t == tab) return;
    tab = t;
    tabStrip->SetAnimation(static_cast<unsigned>(t));
}

void C_MenuOfGallery::ShowPicture(int number)
{
    char key[32];
    std::snprintf(key, sizeof key, "SCN_ED_%04d.txt", number);
    picture = MakeSheet(key);
}

int C_MenuOfGallery::Update()
{
    SetCursor(0);
    Input();
    return result;
}

void C_MenuOfGallery::Input()
{
    if (picture) {
        // Returning after this keeps the closing click from also hitting the thumbnail underneath.
        if (Pressed()) picture.reset();
        return;
    }
    backButton->SetAnimation(0);
    pageToggle->SetAnimation(0);
    OfferPadTargets(hitMap, 0, 0);
    const int region = hitMap.GetRegion(Ui().GetMouseX(), Ui().GetMouseY());
    if (region >= 5) {
        // Regions from 5 up are the thumbnail places; EntryAt turns down numbers past the last
        // one.
        const int entry = EntryAt(region - 5);
        if (entry < 0) return;
        if (obtained[entry]) SetCursor(1);
        if (Pressed()) {
            Play(kPick);
            // A locked thumbnail makes the click sound but opens nothing.
            if (obtained[entry]) ShowPicture(PictureNumber(entry));
        }
    } else if (region == 4) {
        SetCursor(1);
        backButton->SetAnimation(1);
        if (Pressed()) {
            Play(kBack);
            result = -1;
        }
    } else if (region == 1 || region == 2) {
        SetCursor(1);
        if (Pressed()) {
            Play(kStep);
            SetTab(region - 1);
        }
    } else if (region == 3 && tab == 0) {
        SetCursor(1);
        pageToggle->SetAnimation(1);
        if (Pressed()) {
            Play(kScroll);
            // Flips between pages 0 and 1; tab 1 has a single page and never gets here.
            page ^= 1;
        }
    }
}

void C_MenuOfGallery::DrawNumber(int value, double x, double y)
{
    menu::DrawNumber(*digits, value, x, y, 20);
}

void C_MenuOfGallery::Draw()
{
    if (picture) {
        picture->Draw(0, 0);
        return;
    }
    C_PatternBackground::GetInstance()->Draw();
    backdrop->Draw(0, 0);
    backButton->Draw(0, 0);
    pageToggle->Draw(0, 0);
    tabStrip->Draw(0, 0);
    for (int k = 0; k < kPlaces; ++k) {
        const int entry = EntryAt(k);
        // Entries follow each other without gaps, so the first missing one ends the page.
        if (entry < 0) break;
        thumbnails->SetAnimation(static_cast<unsigned>(obtained[entry] ? entry : kLockedFrame));
        thumbnails->Draw(80 + 110 * (k % 5), 191 + 75 * (k / 5));
    }
    DrawNumber(tab == 0 ? seen0 : seen1, 578, 127);
    DrawNumber(tab == 0 ? kTab0Entries : kEntries - kTab0Entries, 638, 127);
}
