#pragma once
// The title's gallery of the ending pictures reached in any play-through (menu 16): two tabs of
// thumbnails from the photo album, tab 0 with 32 pictures on two pages of 20, tab 1 with 14; a
// click on an obtained thumbnail shows its picture full screen until the next click.
#include "stage/MenuKit.h"

#include <cstdint>
#include <string>

class C_MenuOfGallery
{
public:
    static constexpr int kTab0Entries = 32;
    static constexpr int kEntries = 46;
    static constexpr int kLockedFrame = 46;

    C_MenuOfGallery();
    ~C_MenuOfGallery();
    C_MenuOfGallery(const C_MenuOfGallery&) = delete;
    C_MenuOfGallery& operator=(const C_MenuOfGallery&) = delete;

    void SetTab(int t);
    void ShowPicture(int number);
    // 0 while open, -1 back.
    int Update();
    void Draw();
    void DrawNumber(int value, double x, double y);

    // The number of album entry `entry`'s picture, and its template key ("SCN_ED_0030.txt").
    static int PictureNumber(int entry);
    static std::string PictureKey(int entry);
    // The album entry of thumbnail place k (0-19) on the shown tab and page, -1 past the last one.
    int EntryAt(int k) const;

    int GetTab() const { return tab; }
    int GetPage() const { return page; }
    int GetSeen(int t) const { return t == 0 ? seen0 : seen1; }
    bool IsPictureOpen() const { return picture != nullptr; }
    bool IsObtained(int entry) const { return entry >= 0 && entry < kEntries && obtained[entry]; }

private:
    void Input();

    int32_t page = 0;
    int32_t result = 0;
    int32_t tab = 0;
    int32_t seen0 = 0;
    int32_t seen1 = 0;
    C_HitMap hitMap;
    menu::Sheet backdrop;
    menu::Sheet thumbnails;
    menu::Sheet digits;
    menu::Sheet backButton;
    menu::Sheet pageToggle;
    menu::Sheet tabStrip;
    menu::Sheet picture;
    // An album entry counts only when its picture's template exists as well.
    bool obtained[kEntries] = {};
};
