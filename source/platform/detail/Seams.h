#pragma once
// The types of the seams tests install (declared in tests/support/PlatformHooks.h): what the
// renderer and the text drawer hand to a recorder (every clear, sprite draw, present and text draw,
// in call order) and the answerer of message boxes.
#include "platform/MessageBox.h"
#include "platform/Render.h"

#include <functional>
#include <string>

namespace plat {

// What one SpriteDraw asked for.
struct DrawRecord
{
    std::string texture; // the texture's name
    IntRect source;
    Transform2D transform;
    Vec2 position;
    Argb colour = 0;
};

// Tests install one to see every clear, draw and present, in call order. The device still draws
// when it is open; with a recorder and no open device the frame and pass calls succeed and only
// record (so drawing code is testable without any device).
class DrawRecorder
{
public:
    virtual ~DrawRecorder() = default;
    virtual void OnClear(const IntRect& /*rect*/, Argb /*colour*/) {}
    virtual void OnDraw(const DrawRecord& record) = 0;
    virtual void OnPresent() {}
};

// What one Font::Draw asked for.
struct TextRecord
{
    std::string face; // CP950, as asked for
    int cellHeight = 0;
    std::string text; // CP950
    int x = 0;
    int y = 0;
    IntRect clip;
    Argb colour = 0;
};

// Tests install one to see every text draw, in call order, before its glyphs are drawn.
class TextRecorder
{
public:
    virtual ~TextRecorder() = default;
    virtual void OnText(const TextRecord& record) = 0;
};

// Answers a box instead of showing it.
using BoxHandler =
    std::function<BoxAnswer(const std::string& text, const std::string& caption, BoxStyle style)>;

} // namespace plat
