/*
 * Turns a text script into input events stored by frame number, and later feeds each frame's
 * events to the platform layer. Loading passes the lines one by one to the line parser, which
 * fills a single event and stores it only once the whole line has proved valid; controller lines
 * are finished by a helper that reads on from the same word stream. Delivery looks up one frame
 * and sends its events on in file order, as injected input or posted messages. Controller events
 * go through a map from script numbers to virtual devices, so a controller has to be plugged in
 * before its buttons and axes have an effect.
 */
#include "InputScript.h"

#include "platform/Input.h"
#include "platform/Pad.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// The whole word must be a number: "12x" leaves `end` on the x and fails. Empty text needs its own
// test, since strtol would stop at once on the closing zero. A number too big for a long comes
// back clamped, so range checks are left to the callers, and `out` is written even on failure.
bool ParseInt(const std::string& text, long& out)
{
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0';
}

// A scan code: decimal, or hexadecimal after "0x".
bool ParseScanCode(const std::string& text, long& out)
{
    if (text.size() > 2 && (text.compare(0, 2, "0x") == 0 || text.compare(0, 2, "0X") == 0)) {
        char* end = nullptr;
        out = std::strtol(text.c_str() + 2, &end, 16);
        // Testing the first digit refuses what strtol would let through after the prefix, such as
        // the sign in "0x-5". The cast is needed because isxdigit takes no negative values. A bare
        // "0x" is too short for this branch and fails as a decimal.
        return end && *end == '\0' && std::isxdigit(static_cast<unsigned char>(text[2]));
    }
    return ParseInt(text, out);
}

bool ParseUpDown(const std::string& text, bool& down)
{
    // Any word other than "down" leaves `down` false, so only the return value tells "up" from a
    // bad word.
    down = text == "down";
    return down || text == "up";
}

// The buttons and axes a script names, as SDL names them.
constexpr std::pair<const char*, plat::PadButton> kPadButtons[] = {
    {"a", plat::PadButton::A},
    {"b", plat::PadButton::B},
    {"x", plat::PadButton::X},
    {"y", plat::PadButton::Y},
    {"back", plat::PadButton::Back},
    {"start", plat::PadButton::Start},
    {"leftstick", plat::PadButton::LeftStick},
    {"rightstick", plat::PadButton::RightStick},
    {"leftshoulder", plat::PadButton::LeftShoulder},
    {"rightshoulder", plat::PadButton::RightShoulder},
    {"dpup", plat::PadButton::DpadUp},
    {"dpdown", plat::PadButton::DpadDown},
    {"dpleft", plat::PadButton::DpadLeft},
    {"dpright", plat::PadButton::DpadRight},
};
constexpr std::pair<const char*, plat::PadAxis> kPadAxes[] = {
    {"leftx", plat::PadAxis::LeftX},
    {"lefty", plat::PadAxis::LeftY},
    {"rightx", plat::PadAxis::RightX},
    {"righty", plat::PadAxis::RightY},
    {"triggerleft", plat::PadAxis::TriggerLeft},
    {"triggerright", plat::PadAxis::TriggerRight},
};
// Controllers a script may name: more than the game's slots, so that a fifth one can be plugged
// in to see it wait.
constexpr long kScriptPads = 8;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
} // namespace

bool InputScript::Load(const std::string& path, std::string& error)
{
    // With the error code a missing path gives false here instead of throwing, and the open below
    // reports it. Folders are caught first because some platforms open one as a stream and then
    // read nothing, which would pass for an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "the input script " + path + " is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input script " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The file is opened in binary, so a line ending in CR LF still carries its CR. Left in
        // place, it would become part of a typed text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Loading stops at the first bad line, and the events of the lines before it stay stored.
        if (!AddLine(line, error)) {
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
    }
    return true;
}

bool InputScript::AddLine(const std::string& rawLine, std::string& error)
{
    std::string line = rawLine;
    // A text event keeps its '#' characters; elsewhere '#' starts a comment.
    std::istringstream words(line);
    std::string frameWord, kind;
    words >> frameWord >> kind;
    // Blank lines and whole-line comments are accepted without storing an event.
    if (frameWord.empty() || frameWord[0] == '#') return true;
    // The kind has to be read from the uncut line to know whether '#' belongs to a text. For the
    // other kinds the line is cut and read again from its start; the stream's state is cleared
    // first, because reading may already have reached the end.
    if (kind != "text") {
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        words.clear();
        words.str(line);
        words >> frameWord >> kind;
    }
    long frame = 0;
    // The upper limit also makes the later cast of the frame to int lossless.
    if (!ParseInt(frameWord, frame) || frame < 1 || frame > kLastFrame) {
        error = "bad frame number '" + frameWord + "' (frames start at 1 and end at " +
                std::to_string(kLastFrame) + ")";
        return false;
    }
    // Equal frames pass, so several events can share a frame.
    if (frame < lastFrame) {
        error = "frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame) +
                ": the frames of an input script never go back";
        return false;
    }
    Event event{};
    if (kind == "char") {
        // A word the line lacks stays empty, so the checks below catch missing words as well as
        // wrong ones. `extra` catches a word too many.
        std::string codeWord, flag, extra;
        words >> codeWord >> flag >> extra;
        long code = 0;
        if (!ParseInt(codeWord, code) || code < 0 || code > 255) {
            error = "bad character code '" + codeWord + "'";
            return false;
        }
        if ((!flag.empty() && flag != "synthetic") || !extra.empty()) {
            error = "unexpected '" + flag + extra + "' after the character code";
            return false;
        }
        event.kind = Event::Kind::Char;
        event.code = static_cast<unsigned char>(code);
        event.synthetic = flag == "synthetic";
    } else if (kind == "text") {
        // The frame word has already passed as a number, so the first "text" in the line is the
        // kind itself, even if the typed text contains the word again. Only one space is dropped
        // after it: two spaces before "hi" type " hi".
        const size_t at = line.find("text");
        std::string text = line.substr(at + 4);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        if (text.empty()) {
            error = "a text event needs its text";
            return false;
        }
        event.kind = Event::Kind::Text;
        event.text = text;
    } else if (kind == "key" || kind == "button") {
        std::string codeWord, stateWord, extra;
        words >> codeWord >> stateWord >> extra;
        long code = 0;
        // Keys and mouse buttons share the layout of code and state, and both store their code in
        // `key`. Only the check of the code differs.
        if (kind == "key") {
            if (!ParseScanCode(codeWord, code) || !plat::IsKeyCode(static_cast<int>(code))) {
                error = "no key gives the scan code '" + codeWord + "'";
                return false;
            }
        } else if (!ParseInt(codeWord, code) || code < 0 || code > 7) {
            error = "bad mouse button '" + codeWord + "' (0 to 7)";
            return false;
        }
        if (!ParseUpDown(stateWord, event.down) || !extra.empty()) {
            error = "a " + kind + " event ends in down or up, not '" + stateWord + extra + "'";
            return false;
        }
        event.kind = kind == "key" ? Event::Kind::Key : Event::Kind::Button;
        event.key = static_cast<int>(code);
    } else if (kind == "mouse") {
        std::string xWord, yWord, extra;
        words >> xWord >> yWord >> extra;
        long x = 0, y = 0;
        // Both ends are included, so 800 and 600 are accepted. The message below spells the screen
        // size out and has to change along with the constants.
        if (!ParseInt(xWord, x) || !ParseInt(yWord, y) || x < 0 || x > kScreenWidth || y < 0 ||
            y > kScreenHeight || !extra.empty()) {
            error = "a mouse event needs a point of the 800 x 600 screen, not '" + xWord + " " + yWord +
                    extra + "'";
            return false;
        }
        event.kind = Event::Kind::Mouse;
        event.x = static_cast<int>(x);
        event.y = static_cast<int>(y);
    } else if (kind == "wheel") {
        std::string notchWord, extra;
        words >> notchWord >> extra;
        long notches = 0;
        if (!ParseInt(notchWord, notches) || notches == 0 || notches < -100 || notches > 100 ||
            !extra.empty()) {
            error =
                "a wheel event takes notches of -100 to 100 other than 0, not '" + notchWord + extra + "'";
            return false;
        }
        // The notch count travels in `x`, with its sign.
        event.kind = Event::Kind::Wheel;
        event.x = static_cast<int>(notches);
    } else if (kind == "pad") {
        // The stream stands just after the word "pad", and the helper sets both the event and any
        // error text.
        if (!AddPadLine(words, event, error)) return false;
    } else if (kind == "close") {
        std::string extra;
        words >> extra;
        if (!extra.empty()) {
            error = "unexpected '" + extra + "' after close";
            return false;
        }
        event.kind = Event::Kind::Close;
    } else {
        error = "unknown event '" + kind + "'";
        return false;
    }
    // Reached only when every check has passed, so a refused line changes neither the stored
    // events nor the frame that later lines are measured against.
    events[static_cast<int>(frame)].push_back(event);
    lastFrame = frame;
    return true;
}

// The second word decides what the later ones mean. In "pad 0 a down" it names a button and the
// third word is its state; in "pad 0 axis leftx -32768" the third word names the axis and the
// fourth is its value.
bool InputScript::AddPadLine(std::istringstream& words, Event& event, std::string& error)
{
    std::string padWord, what, valueWord, extra;
    words >> padWord >> what >> valueWord >> extra;
    long pad = 0;
    if (!ParseInt(padWord, pad) || pad < 0 || pad >= kScriptPads) {
        error = "bad controller '" + padWord + "' (0 to " + std::to_string(kScriptPads - 1) + ")";
        return false;
    }
    event.pad = static_cast<int>(pad);
    if (what == "plug" || what == "unplug") {
        // Testing the third word is enough here, because a fourth cannot be there without it.
        if (!valueWord.empty()) {
            error = "unexpected '" + valueWord + "' after " + what;
            return false;
        }
        event.kind = what == "plug" ? Event::Kind::PadPlug : Event::Kind::PadUnplug;
        return true;
    }
    if (what == "axis") {
        std::string axisWord = valueWord, value = extra, more;
        // An axis line uses all four words already read, so a fifth is read here to catch anything
        // left over.
        words >> more;
        long v = 0;
        const auto* axis = std::find_if(std::begin(kPadAxes), std::end(kPadAxes),
                                        [&](const auto& a) { return axisWord == a.first; });
        if (axis == std::end(kPadAxes)) {
            error = "no controller axis is called '" + axisWord + "'";
            return false;
        }
        if (!ParseInt(value, v) || v < -32768 || v > 32767 || !more.empty()) {
            error = "a controller axis takes a value of -32768 to 32767, not '" + value + more + "'";
            return false;
        }
        event.kind = Event::Kind::PadAxis;
        // The enum value is kept as a plain int and cast back on delivery; the button branch does
        // the same.
        event.key = static_cast<int>(axis->second);
        event.x = static_cast<int>(v);
        return true;
    }
    const auto* button = std::find_if(std::begin(kPadButtons), std::end(kPadButtons),
                                      [&](const auto& b) { return what == b.first; });
    if (button == std::end(kPadButtons)) {
        error = "no controller button is called '" + what + "'";
        return false;
    }
    if (!ParseUpDown(valueWord, event.down) || !extra.empty()) {
        error = "a controller button ends in down or up, not '" + valueWord + extra + "'";
        return false;
    }
    event.kind = Event::Kind::PadButton;
    event.key = static_cast<int>(button->second);
    return true;
}

void InputScript::DeliverPad(const Event& event)
{
    // A second plug of the same controller is ignored, and so are button, axis and unplug events
    // for one that is not plugged in. A failed attach gives a negative device and stores nothing,
    // so that controller's later events do nothing either until a plug succeeds.
    const auto it = plugged.find(event.pad);
    switch (event.kind) {
    case Event::Kind::PadPlug:
        if (it == plugged.end())
            if (const int device = plat::AttachVirtualPad(); device >= 0) plugged[event.pad] = device;
        return;
    case Event::Kind::PadUnplug:
        if (it == plugged.end()) return;
        // The device number is read from the entry before the erase, which makes the iterator
        // invalid. A later plug then attaches a new device.
        plat::DetachVirtualJoystick(it->second);
        plugged.erase(it);
        return;
    case Event::Kind::PadButton:
        if (it != plugged.end())
            plat::SetVirtualPadButton(it->second, plat::PadButton(event.key), event.down);
        return;
    case Event::Kind::PadAxis:
        if (it != plugged.end()) plat::SetVirtualPadAxis(it->second, plat::PadAxis(event.key), event.x);
        return;
    default:
        return;
    }
}

// The events stay stored after delivery, so calling this twice for one frame sends them twice.
// Frames without events are simply passed over.
void InputScript::Deliver(int frame)
{
    auto it = events.find(frame);
    if (it == events.end()) return;
    for (const Event& event : it->second) {
        // Each `continue` moves on to the next event. Only a character breaks out of the switch,
        // to reach the message built below it.
        switch (event.kind) {
        case Event::Kind::Text:
            plat::PostTypedText(event.text);
            continue;
        case Event::Kind::Key:
            plat::InjectKey(event.key, event.down);
            continue;
        case Event::Kind::Button:
            plat::InjectMouseButton(event.key, event.down);
            continue;
        case Event::Kind::Mouse:
            plat::InjectMousePosition(event.x, event.y);
            continue;
        case Event::Kind::Wheel:
            plat::InjectMouseWheel(event.x);
            continue;
        case Event::Kind::PadPlug:
        case Event::Kind::PadUnplug:
        case Event::Kind::PadButton:
        case Event::Kind::PadAxis:
            DeliverPad(event);
            continue;
        case Event::Kind::Close: {
            plat::Message close;
            close.kind = plat::MessageKind::Close;
            plat::PostMessage(close);
            continue;
        }
        case Event::Kind::Char:
            break;
        }
        plat::Message message;
        message.kind = plat::MessageKind::Char;
        message.ch = event.code;
        message.synthetic = event.synthetic;
        plat::PostMessage(message);
    }
}
