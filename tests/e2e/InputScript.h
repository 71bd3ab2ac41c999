#pragma once
// The input script of qvplay: one event a line, "FRAME kind ...", '#' starts a comment.
//   FRAME char CODE [synthetic]   one character (decimal code), from a key stroke unless "synthetic"
//   FRAME text TEXT               typed text or an input-method result (UTF-8; the rest of the line)
//   FRAME key DIK down|up         a key, by scan code (decimal, or hexadecimal after 0x)
//   FRAME mouse X Y               the mouse moved to (X, Y) of the 800 x 600 screen
//   FRAME button B down|up        mouse button B (0 left, 1 right, 2 middle, up to 7)
//   FRAME pad N plug|unplug       game controller N (from 0) plugged in or unplugged
//   FRAME wheel N                 the mouse wheel turned N notches (positive away from the user)
//   FRAME pad N BUTTON down|up    one of its buttons, by SDL's name (a, b, x, y, back, start,
//                                 leftstick, rightstick, leftshoulder, rightshoulder, dpup,
//                                 dpdown, dpleft, dpright)
//   FRAME pad N axis AXIS VALUE   one of its axes (leftx, lefty, rightx, righty, triggerleft,
//                                 triggerright), -32768 to 32767 (a trigger reads below 0 as 0)
//   FRAME close                   the window's close button (the window manager's close)
// The controllers are virtual ones of the window system's, so the game reads them as real ones.
// Events of frame F are queued, in file order, just before frame F runs, the way system events are.
// Frame numbers never go back: a line whose frame is smaller than the one before it is refused (a
// block of lines copied to the wrong place would otherwise deliver its events a second time).
#include <climits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

class InputScript
{
public:
    // The last frame the loop's frame counter reaches.
    static constexpr long kLastFrame = INT_MAX;

    // Reads the file; false with the reason (file and line) when it cannot be read or a line is bad.
    bool Load(const std::string& path, std::string& error);
    // Parses one line (without its line break); false with the reason when it is bad.
    bool AddLine(const std::string& line, std::string& error);
    // Queues the events of `frame` as system messages and window-system input events.
    void Deliver(int frame);

private:
    struct Event
    {
        enum class Kind
        {
            Char,
            Text,
            Key,
            Mouse,
            Button,
            Wheel,
            PadPlug,
            PadUnplug,
            PadButton,
            PadAxis,
            Close,
        } kind;
        unsigned char code = 0;
        bool synthetic = false;
        std::string text;
        int key = 0; // Key: scan code; Button: button number
        bool down = false;
        int x = 0, y = 0;
        int pad = 0; // Pad*: the controller; PadButton and PadAxis: `key` the button or axis, `x` the value
    };
    bool AddPadLine(std::istringstream& words, Event& event, std::string& error);
    void DeliverPad(const Event& event);

    std::map<int, std::vector<Event>> events;
    std::map<int, int> plugged; // a controller of the script: its virtual device
    long lastFrame = 1;         // the frame of the latest event line
};
