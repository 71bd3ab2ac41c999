#include "InputScript.h"

#include "platform/Window.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
bool ParseInt(const std::string& text, long& out)
{
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0';
}
} // namespace

bool InputScript::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input script " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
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
    if (frameWord.empty() || frameWord[0] == '#') return true;
    if (kind != "text") {
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        words.clear();
        words.str(line);
        words >> frameWord >> kind;
    }
    long frame = 0;
    if (!ParseInt(frameWord, frame) || frame < 1) {
        error = "bad frame number '" + frameWord + "' (frames start at 1)";
        return false;
    }
    Event event{};
    if (kind == "char") {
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
        const size_t at = line.find("text");
        std::string text = line.substr(at + 4);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        if (text.empty()) {
            error = "a text event needs its text";
            return false;
        }
        event.kind = Event::Kind::Text;
        event.text = text;
    } else {
        error = "unknown event '" + kind + "'";
        return false;
    }
    events[static_cast<int>(frame)].push_back(event);
    return true;
}

void InputScript::Deliver(int frame) const
{
    auto it = events.find(frame);
    if (it == events.end()) return;
    for (const Event& event : it->second) {
        if (event.kind == Event::Kind::Text) {
            plat::PostTypedText(event.text);
            continue;
        }
        plat::Message message;
        message.kind = plat::MessageKind::Char;
        message.ch = event.code;
        message.synthetic = event.synthetic;
        plat::PostMessage(message);
    }
}
