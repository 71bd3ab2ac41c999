#pragma once
// The on-screen keyboard of a name field, for a player with a game controller only: pages of
// characters in a grid (the Latin capitals and digits, the small letters, then pages of the
// characters Chinese names are written with), the lit cell moved with the d-pad, taken with A,
// B deleting the last character, Start done, the shoulders turning the pages. The screen that
// shows it claims Layout() in every frame it is open, and types what it takes into its field as
// typed text.
#include "engine/PadLayout.h"

#include <memory>
#include <string>
#include <vector>

class C_UiTemplateSprite;

class C_ScreenKeyboard
{
public:
    static constexpr int kColumns = 10;
    static constexpr int kRows = 6;
    static constexpr int kCellsPerPage = kColumns * kRows;
    // The box, and the cells' pitch in it.
    static constexpr int kLeft = 100, kTop = 236, kWidth = 600, kHeight = 356;
    static constexpr int kCellWidth = 60, kCellHeight = 48, kGridTop = kTop + 40;

    enum class Action
    {
        None,
        Type,   // the lit cell's text, to be typed
        Delete, // the last character, to be taken back
        Done,
    };

    struct Page
    {
        std::string title; // CP950
        std::vector<std::string> cells;
    };

    C_ScreenKeyboard();
    ~C_ScreenKeyboard();
    C_ScreenKeyboard(const C_ScreenKeyboard&) = delete;
    C_ScreenKeyboard& operator=(const C_ScreenKeyboard&) = delete;

    // A: Enter (take), B: Delete (delete; Backspace types itself), Start: End (done), the shoulders Page Up
    // and Page Down, the d-pad the arrow keys; nothing on the mouse buttons, so that nothing under the
    // keyboard is clicked.
    static const C_PadLayout& Layout();

    // Opens on the first page's first cell; what is held at that moment is taken only once it
    // has been let go.
    void Open();
    void Close() { open = false; }
    bool IsOpen() const { return open; }

    // One frame of the keys of Layout() (the keyboard's own keys work the same; Escape and the
    // right button are done too). `typed` gets the cell's text for Action::Type.
    Action Update(std::string& typed);
    void Draw();

    // The moves: a step of the lit cell (wrapping round its row or column, never onto an empty
    // cell) and a turn of the page (wrapping round; the lit cell stays where the page has one).
    void Move(int dx, int dy);
    void TurnPage(int delta);

    const std::vector<Page>& GetPages() const { return pages; }
    int GetPage() const { return page; }
    int GetCell() const { return cell; }
    const std::string& GetCellText() const;

private:
    int CellCount() const;

    std::vector<Page> pages;
    int page = 0;
    int cell = 0;
    bool open = false;
    bool waitForRelease = false;
    std::unique_ptr<C_UiTemplateSprite> quad;
};
