#pragma once
// The input script of qvplay: one event a line, "FRAME kind ...", '#' starts a comment.
//   FRAME char CODE [synthetic]   one character (decimal code), from a key stroke unless "synthetic"
//   FRAME text TEXT               typed text or an input-method result (UTF-8; the rest of the line)
// Events of frame F are queued, in file order, just before frame F runs, the way system events are.
#include <map>
#include <string>
#include <vector>

class InputScript
{
public:
    // Reads the file; false with the reason (file and line) when it cannot be read or a line is bad.
    bool Load(const std::string& path, std::string& error);
    // Parses one line (without its line break); false with the reason when it is bad.
    bool AddLine(const std::string& line, std::string& error);
    // Queues the events of `frame` as system messages.
    void Deliver(int frame) const;

private:
    struct Event
    {
        enum class Kind
        {
            Char,
            Text
        } kind;
        unsigned char code = 0;
        bool synthetic = false;
        std::string text;
    };
    std::map<int, std::vector<Event>> events;
};
