#pragma once
// The developer console. Every part of the program writes its developer messages to it like an
// output stream:
//   if (C_Console* c = C_Console::GetInstance()) *c << "loaded " << n << " items" << C_Console::endl;
// C_Console::endl ends the line: it is kept in the line list (newest first) and traced as
// "console TEXT". One instance, made by C_Game; GetInstance is null when none exists.
#include <cstdint>
#include <deque>
#include <string>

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

    // Per frame, from the model: keeps the panel's last lines.
    void Update();

    // Lines, newest first.
    const std::deque<std::string>& GetLines() const { return lines; }

    // Whether the panel is open (the tab character toggles it).
    bool IsOpen() const { return open != 0; }
    void SetOpen(bool isOpen) { open = isOpen ? 1 : 0; }

private:
    void PushLine(const std::string& line);

    uint8_t open = 0;
    std::deque<std::string> lines;
    std::string pending;
};
