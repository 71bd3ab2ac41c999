#pragma once
// A scripted backend for the mini-games' tests: the game clock and the timer's counter are plain
// fields, keys and mouse buttons are set per frame (a press or a release turns into held or up
// after the frame, as the controller's codes do), every piece of music and sound is recorded as
// one line ("play sound 6001.wav"), and every draw as one line ("G_1_014.txt 6 500,300").
#include "engine/ScanCodes.h"
#include "minigames/SmallGame.h"
#include "minigames/SmallGameBackend.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FakeGameBackend : public C_SmallGameBackend
{
public:
    FakeGameBackend() { Install(this); }
    ~FakeGameBackend() override { Install(nullptr); }
    FakeGameBackend(const FakeGameBackend&) = delete;
    FakeGameBackend& operator=(const FakeGameBackend&) = delete;

    double seconds = 0;
    int64_t counter = 12345;
    int mouseX = 400;
    int mouseY = 300;
    int buttons[3] = {1, 1, 1};
    std::map<int, int> keys;
    // Frame size of every sprite unless `frameSizes` names its key.
    int frameWidth = 1;
    int frameHeight = 1;
    std::map<std::string, std::pair<int, int>> frameSizes;
    // What a text box answers for (text, start time); by default "shown whole" once 0.5 s passed.
    std::function<bool(const std::string&, float)> textBoxDone = [this](const std::string&, float start) {
        return start < 0 || seconds - start >= 0.5;
    };

    std::vector<std::string> audio;
    std::vector<std::string> draws;
    std::vector<std::string> mouseSets;

    // ---- input helpers: the state this frame, turning into held or up after it ----
    void KeyDown(int code) { keys[code] = 3; }
    void KeyUp(int code) { keys[code] = 2; }
    void ButtonDown(int b) { buttons[b] = 3; }
    void ButtonUp(int b) { buttons[b] = 2; }
    void AfterFrame()
    {
        for (auto& [code, state] : keys) state = Settle(state);
        for (int& b : buttons) b = Settle(b);
    }
    // Advances the clock, runs one update and one draw of `game`, then settles the input.
    void Frame(C_SmallGame& game, double step = 1.0 / 16)
    {
        seconds += step;
        game.Update();
        game.Render();
        AfterFrame();
    }
    // Frames until `until` returns true (at most `most` frames); false when it never did.
    bool RunUntil(C_SmallGame& game, const std::function<bool()>& until, int most = 10000,
                  double step = 1.0 / 16)
    {
        for (int i = 0; i < most; ++i) {
            if (until()) return true;
            Frame(game, step);
        }
        return until();
    }
    // Presses and releases the "go on" key (Enter) in two frames.
    void Press(C_SmallGame& game)
    {
        KeyDown(kKeyEnter);
        Frame(game);
        KeyUp(kKeyEnter);
        Frame(game);
    }

    int Count(const std::vector<std::string>& lines, const std::string& line) const
    {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }
    int Played(const std::string& sound) const { return Count(audio, "play sound " + sound); }
    // The draws starting with `prefix` since the log was last cleared.
    std::vector<std::string> DrawsOf(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& d : draws)
            if (d.compare(0, prefix.size(), prefix) == 0) out.push_back(d);
        return out;
    }

    // ---- the backend ----
    double GetGameSeconds() override { return seconds; }
    int64_t GetLastCounter() override { return counter; }
    int GetKeyState(int code) override
    {
        const auto it = keys.find(code);
        return it == keys.end() ? 1 : it->second;
    }
    int GetMouseButtonState(int b) override { return buttons[b]; }
    int GetMouseX() override { return mouseX; }
    int GetMouseY() override { return mouseY; }
    void SetMousePosition(int x, int y) override
    {
        mouseX = x;
        mouseY = y;
        mouseSets.push_back(Point(x, y));
    }
    void LoadMusic(const std::string& n, bool loop) override
    {
        audio.push_back("load music " + n + (loop ? " loop" : ""));
    }
    void PlayMusic(const std::string& n) override { audio.push_back("play music " + n); }
    void StopAllMusic() override { audio.push_back("stop all music"); }
    void UnloadMusic(const std::string& n) override { audio.push_back("unload music " + n); }
    void LoadSound(const std::string& n) override { audio.push_back("load sound " + n); }
    void PlaySound(const std::string& n) override { audio.push_back("play sound " + n); }
    void StopSound(const std::string& n) override { audio.push_back("stop sound " + n); }

    class Sprite : public C_SmallGameSprite
    {
    public:
        Sprite(FakeGameBackend& b, std::string k) : owner(b), key(std::move(k)) {}
        void SetAnimation(unsigned a) override { animation = a; }
        unsigned GetAnimation() const override { return animation; }
        void Advance() override { ++steps; }
        void Draw(double x, double y) override
        {
            owner.draws.push_back(key + " " + std::to_string(animation) + " " + Point(x, y));
        }
        void DrawEx(double x, double y, double cx, double cy, double angle, double sx, double sy,
                    uint32_t colour) override
        {
            std::string line = key + " " + std::to_string(animation) + " " + Point(x, y) + " x" +
                               Point(sx, sy) + " #" + Hex(colour);
            if (angle != 0) line += " r" + Num(angle) + "@" + Point(cx, cy);
            owner.draws.push_back(line);
        }
        int GetFrameWidth() const override { return Size().first; }
        int GetFrameHeight() const override { return Size().second; }
        std::pair<int, int> Size() const
        {
            const auto it = owner.frameSizes.find(key);
            return it == owner.frameSizes.end() ? std::pair{owner.frameWidth, owner.frameHeight} : it->second;
        }
        FakeGameBackend& owner;
        std::string key;
        unsigned animation = 0;
        int steps = 0;
    };
    std::unique_ptr<C_SmallGameSprite> MakeSprite(const std::string& key) override
    {
        return std::make_unique<Sprite>(*this, key);
    }

    void DrawString(double x, double y, const std::string& text, uint32_t colour) override
    {
        draws.push_back("string " + text + " " + Point(x, y) + " #" + Hex(colour));
    }
    bool DrawTextBox(double x, double y, double w, double h, const std::string& text, uint32_t colour,
                     float start, float speed) override
    {
        draws.push_back("textbox " + text + " " + Point(x, y) + " " + Point(w, h) + " #" + Hex(colour) +
                        " from " + Num(start) + " at " + Num(speed));
        return textBoxDone(text, start);
    }
    void ShowLoading() override { audio.push_back("show loading"); }
    void HideLoading() override { audio.push_back("hide loading"); }

    static std::string Num(double v)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v);
        return b;
    }
    static std::string Point(double x, double y) { return Num(x) + "," + Num(y); }
    static std::string Hex(uint32_t c)
    {
        char b[16];
        std::snprintf(b, sizeof b, "%08X", c);
        return b;
    }

private:
    static int Settle(int state) { return state == 3 ? 0 : state == 2 ? 1 : state; }
};

// The game's generator, written out again so that the tests predict its values independently.
struct ReferenceRand
{
    uint32_t x;
    explicit ReferenceRand(uint32_t seed) : x(seed) {}
    int Next()
    {
        x = x * 214013u + 2531011u;
        return int((x >> 16) & 0x7FFF);
    }
    int Int(int a, int b)
    {
        const int64_t n = int64_t(b) - a + 1;
        return a + int(double(int64_t(Next()) * n) / 32768.0);
    }
};
