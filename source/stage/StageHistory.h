#pragma once
// The history of the lines over the stage: the lines of the run (C_LineHistory), the newest at
// the bottom, for the reader to read back while the scene waits. Opened with the wheel turned up,
// Page Up (the controller's left trigger); scrolled with the wheel, the arrow keys (the d-pad),
// Page Up and Page Down, or either stick; closed with Escape (B) or the right button.
#include "stage/LineHistory.h"

#include <memory>

class C_UiTemplateSprite;

class C_StageHistory
{
public:
    // Entries shown at once, and their pitch on the screen.
    static constexpr int kRows = 8;
    static constexpr int kPitch = 62;
    static constexpr int kTop = 64;

    explicit C_StageHistory(const C_LineHistory& lines);
    ~C_StageHistory();
    C_StageHistory(const C_StageHistory&) = delete;
    C_StageHistory& operator=(const C_StageHistory&) = delete;

    // This frame's input asks for the history (there is something in it).
    bool WantsOpen() const;
    // Shows the newest entries.
    void Open();
    // One frame of an open history: scrolling, and closing.
    void Update();
    void Draw();

    bool IsOpen() const { return open; }
    // The oldest entry shown.
    size_t GetFirst() const { return first; }

private:
    size_t LastFirst() const;
    void Scroll(long rows);
    // The sticks pushed up or down past half: -1, 1, or 0.
    static int StickDirection();

    const C_LineHistory& lines;
    bool open = false;
    size_t first = 0;
    int stickFrames = 0; // frames the sticks have been held over
    std::unique_ptr<C_UiTemplateSprite> quad;
};
