/*
 * Stands in for the toolkit's real backend: a test sets the input fields, runs toolkit code and
 * then compares the recorded lines. Pictures and template sprites made here hold a reference to
 * the backend and append to its list of draws, so it must outlive them. Draws of all kinds share
 * one list and so keep their order among each other, while sounds go to a list of their own.
 */
#pragma once
// A scripted backend for the toolkit's tests: input and the game clock are plain fields, every
// sound and draw is recorded as one line of text ("picture menu02/yes-3-3-1.tga 2 379,370 1x1
// FFFFFFFF"), and pictures take their frame size from the numbers of their name.
#include "Ui/UiBackend.h"
#include "engine/GameObject2D.h"

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

class FakeUiBackend : public C_UiBackend
{
public:
    // The destructor installs null rather than an earlier backend, so fakes are not meant to be
    // nested.
    FakeUiBackend() { Install(this); }
    ~FakeUiBackend() override { Install(nullptr); }

    int mouseX = 400;
    int mouseY = 300;
    // 1 is the state of a button at rest, the same code GetKeyState gives for a key that is up.
    int buttons[3] = {1, 1, 1};
    std::map<int, int> keys;
    int wheel = 0;
    bool padInUse = false;
    double gameSeconds = 0.0;
    // What DrawTextBox answers (true: the whole text is shown).
    bool textBoxDone = false;
    // Frame size of every picture: 72 x 30 unless the test sets it.
    int frameWidth = 72;
    int frameHeight = 30;

    std::vector<std::string> sounds;
    std::vector<std::string> draws;

    // Sets one key's state code for this frame (every other key is up).
    void Key(int code, int state) { keys[code] = state; }
    // Resets keys, buttons and wheel between frames; the mouse position, the pad flag and the
    // clock keep their values.
    void ClearInput()
    {
        keys.clear();
        buttons[0] = buttons[1] = buttons[2] = 1;
        wheel = 0;
    }

    int GetMouseX() override { return mouseX; }
    int GetMouseY() override { return mouseY; }
    // There is no range check: `button` must be 0 to 2.
    int GetMouseButtonState(int button) override { return buttons[button]; }
    int GetMouseWheel() override { return wheel; }
    bool IsPadInUse() override { return padInUse; }
    int GetKeyState(int code) override
    {
        const auto it = keys.find(code);
        // A key the test has not set answers 1, up, and is not added to the map.
        return it == keys.end() ? 1 : it->second;
    }
    bool IsMouseOver(const C_GameObject2D& o) override
    {
        const C_Vector2 p = o.GetPosition();
        // The left and top edges count as inside, the right and bottom ones do not: an object at x
        // 100, 72 wide at scale 1, is hit from 100 to 171 and not at 172.
        return p.x <= mouseX && mouseX < p.x + o.GetWidth() * o.GetScale().x && p.y <= mouseY &&
               mouseY < p.y + o.GetHeight() * o.GetScale().y;
    }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
    double GetGameSeconds() override { return gameSeconds; }
    void DrawString(double x, double y, int height, const std::string& text, uint32_t colour) override
    {
        // For example "string Yes 10,20 h16 FFFFFFFF": text, position, font height, colour.
        draws.push_back("string " + text + " " + Point(x, y) + " h" + std::to_string(height) + " " +
                        Hex(colour));
    }
    bool DrawTextBox(double x, double y, double w, double h, int fontHeight, const std::string& text,
                     uint32_t colour, float startTime) override
    {
        draws.push_back("textbox " + text + " " + Point(x, y) + " " + Size(w, h) + " h" +
                        std::to_string(fontHeight) + " " + Hex(colour) + " start " + Num(startTime));
        // The whole text is recorded on each call, however much would be shown by then; only the
        // test's flag decides when the box counts as done.
        return textBoxDone;
    }

    class Picture : public C_UiPicture
    {
    public:
        Picture(FakeUiBackend& b, std::string p) : owner(b), path(std::move(p)) {}
        // The size is read from the backend at each call, so a test that changes it also changes
        // pictures already made.
        int GetFrameWidth() const override { return owner.frameWidth; }
        int GetFrameHeight() const override { return owner.frameHeight; }
        void SetFrame(int f) override { frame = f; }
        void Render(double x, double y, double sx, double sy, uint32_t colour) override
        {
            owner.draws.push_back("picture " + path + " " + std::to_string(frame) + " " + Point(x, y) + " " +
                                  Size(sx, sy) + " " + Hex(colour));
        }
        FakeUiBackend& owner;
        std::string path;
        int frame = 0;
    };

    class Template : public C_UiTemplateSprite
    {
    public:
        Template(FakeUiBackend& b, std::string k) : owner(b), key(std::move(k)) {}
        void SetAnimation(unsigned a) override { animation = a; }
        // Steps are only counted, not recorded as a line, so a test reads them from the sprite
        // itself.
        void Advance() override { ++steps; }
        // Goes through DrawEx at scale 1 in opaque white, so both calls leave the same form of
        // line.
        void Draw(double x, double y) override { DrawEx(x, y, 1, 1, 0xFFFFFFFF); }
        void DrawEx(double x, double y, double sx, double sy, uint32_t colour) override
        {
            owner.draws.push_back("template " + key + " " + std::to_string(animation) + " " + Point(x, y) +
                                  " " + Size(sx, sy) + " " + Hex(colour));
        }
        FakeUiBackend& owner;
        std::string key;
        unsigned animation = 0;
        int steps = 0;
    };

    std::unique_ptr<C_UiPicture> MakePicture(const std::string& path) override
    {
        return std::make_unique<Picture>(*this, path);
    }
    // Keys no template has: asking for one is fatal, as in the game.
    std::set<std::string> missingTemplates;
    std::unique_ptr<C_UiTemplateSprite> MakeTemplateSprite(const std::string& key) override
    {
        // Code that may meet an unknown key has to ask HasTemplate first, which reads the same
        // set.
        if (missingTemplates.count(key)) throw std::runtime_error("no template " + key);
        return std::make_unique<Template>(*this, key);
    }
    bool HasTemplate(const std::string& key) override { return !missingTemplates.count(key); }

    static std::string Num(double v)
    {
        char b[32];
        // "%g" drops needless zeros, so 379.0 becomes "379" and 0.5 stays "0.5"; it keeps six
        // significant digits, so 1234567 becomes "1.23457e+06".
        std::snprintf(b, sizeof b, "%g", v);
        return b;
    }
    static std::string Point(double x, double y) { return Num(x) + "," + Num(y); }
    static std::string Size(double w, double h) { return Num(w) + "x" + Num(h); }
    static std::string Hex(uint32_t c)
    {
        char b[16];
        // Padded to eight digits, so 0xFF reads "000000FF" and the lines compare as plain text.
        std::snprintf(b, sizeof b, "%08X", c);
        return b;
    }
};
