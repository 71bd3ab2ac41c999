#pragma once
// The developer console. Every part of the program writes its developer messages to it like an
// output stream:
//   if (C_Console* c = C_Console::GetInstance()) *c << "loaded " << n << " items" << C_Console::endl;
// C_Console::endl ends the line: it is kept in the line list (newest first) and traced as
// "console TEXT". One instance, made by C_Game; GetInstance is null when none exists.
//
// The panel of the last 15 lines slides down from the top of the screen while it is open (the tab
// character toggles it); typed lines run as commands that switch debug displays, pause the game,
// seed the random generator or log the lines to "console-log.txt".
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

class C_Font;
class C_Sprite;
class C_TextFile;

class C_Console
{
public:
    C_Console();
    ~C_Console();
    C_Console(const C_Console&) = delete;
    C_Console& operator=(const C_Console&) = delete;

    static C_Console* GetInstance();

    // Stream output: appends to the pending text until the end of the line.
    C_Console& operator<<(const char* text);
    C_Console& operator<<(const std::string& text);
    C_Console& operator<<(int value);
    C_Console& operator<<(unsigned value);
    C_Console& operator<<(long value);
    C_Console& operator<<(double value);
    C_Console& operator<<(C_Console& (*manipulator)(C_Console&));

    // The end-of-line manipulator.
    static C_Console& endl(C_Console& console);

    void AppendText(const std::string& text);
    void AppendInt(int value);
    // Turns the pending text into lines: each newline ends one, and the rest (even empty) is the last.
    void Flush();

    // Per frame, from the controller's poll, while open: the characters typed this frame
    // (8 deletes, 13 runs the line, 27 empties it, anything else is typed).
    void HandleInput(std::string_view typed);
    // Per frame, from the model: keeps the panel's last lines, slides the panel, echoes the
    // frame rate while the game is not drawn.
    void Update();
    // Per drawn frame, inside the sprite pass.
    void Render();
    // Runs the input line as a command.
    void Execute();

    // Lines, newest first.
    const std::deque<std::string>& GetLines() const { return lines; }

    // Whether the panel is open (the tab character toggles it).
    bool IsOpen() const { return open != 0; }
    void SetOpen(bool isOpen) { open = isOpen ? 1 : 0; }

    // The debug switches, read by the model, the view and the input devices.
    bool ShowFps() const { return showFps != 0; }
    bool ShowMouse() const { return showMouse != 0; }
    bool ShowJoystick() const { return showJoystick != 0; }
    bool NoRender() const { return noRender != 0; }
    void SetNoRender(bool on) { noRender = on ? 1 : 0; }

    const std::string& GetInput() const { return input; }
    double GetSlide() const { return slide; }
    int GetPanelHeight() const { return panelHeight; }
    int GetEffect() const { return effect; }
    int GetAlpha() const { return alpha; }
    bool IsLogging() const { return log != nullptr; }

    // In the player's folder.
    static constexpr const char* kLogFileName = "console-log.txt";

private:
    void PushLine(const std::string& line);
    // Replaces the input by the command's reply and shows it as "> reply".
    void Reply(const std::string& reply);
    void RunCommand(const std::string& word, bool hasArgument, int argument);
    void CloseLog();
    // Steps that reach other parts of the game.
    void RequestQuit();
    // "run": through the runner the game's composition installs (engine/ConsoleScriptRunner.h).
    void RunScript(int id);
    void RenderGrid();
    static std::string FrameRateText();

    uint8_t open = 0;
    uint8_t showFps = 0;
    uint8_t showTest = 0;
    uint8_t showMouse = 0;
    uint8_t showJoystick = 0;
    uint8_t noRender = 0;
    std::unique_ptr<C_Font> font;
    std::unique_ptr<C_Sprite> grid; // made the first time the grid is drawn
    std::deque<std::string> lines;
    std::string input;
    int panelHeight = 0;
    double slide = 0.0;
    std::unique_ptr<C_TextFile> log;
    int alpha = 225;
    std::string pending;
    uint8_t showGrid = 0;
    uint8_t whiteGrid = 1;
    int rotateGrid = 0;
    int effect = 0;
};
