/*
 * Translates between script source text, ScriptSource values and the binary entries of a script
 * pack. AssembleScripts cuts the source into lines, tokenizes each one and collects commands,
 * strings and labels in a Pending, which Finish checks and copies out once per id. EncodeScript
 * and DecodeScript convert a ScriptSource to and from bytes, and DisassembleScript prints it in a
 * form the assembler reads back. String operands are indexes into the script's own table, so the
 * order of that table must survive each step.
 */
#include "world/ScriptAssembler.h"

#include "packwriters/ByteWriter.h"
#include "packwriters/ScriptPackWriter.h"
#include "platform/Encoding.h"
#include "world/DramaEntry.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

namespace qvtools {

namespace {

constexpr int32_t kLabel = 6008;
// Named labels are numbered upward from here, so the third distinct name in a script gets 10002.
constexpr int32_t kFirstNamedLabel = 10000;
// Bounds how many copies of a body one range can create: 1-5000 is accepted, 1-5001 is refused.
constexpr int kMaxRangeIds = 5000;

struct Token
{
    std::string text; // for a string: its CP950 bytes
    bool isString = false;
};

// Converts one run of UTF-8 source text; false when a character has no Big5 form.
bool ToCp950(const std::string& utf8, std::string& out)
{
    // Converting back and comparing exposes characters that the code page replaced or dropped. On
    // failure out is left as it was.
    const std::string cp = plat::Utf8ToCp950(utf8);
    if (plat::Cp950ToUtf8(cp) != utf8) return false;
    out += cp;
    return true;
}

// Splits a line into tokens; returns an empty text or why not.
std::string Tokenize(const std::string& line, std::vector<Token>& tokens)
{
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Skipping '\r' lets sources with CRLF line ends through, as the caller splits at '\n'
        // alone.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t;
            t.isString = true;
            std::string run;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d != '\\') {
                    run += d;
                    continue;
                }
                if (i >= line.size()) return "a \\ ends the line";
                const char e = line[i++];
                if (e == 'n') {
                    run += '\n';
                } else if (e == '"' || e == '\\') {
                    run += e;
                } else if (e == 'x') {
                    const std::string digits = line.substr(i, 2);
                    if (digits.size() != 2 || !std::isxdigit(static_cast<unsigned char>(digits[0])) ||
                        !std::isxdigit(static_cast<unsigned char>(digits[1])))
                        return "bad escape \\x" + digits + " (two hex digits)";
                    // A raw byte is already in the target encoding, so the UTF-8 gathered before
                    // it is converted first and the byte is appended after it. This keeps the
                    // order and keeps the raw byte out of the conversion.
                    if (!ToCp950(run, t.text)) return "text cannot be written in Big5";
                    run.clear();
                    t.text += static_cast<char>(std::strtol(digits.c_str(), nullptr, 16));
                    i += 2;
                } else {
                    return std::string("unknown escape \\") + e;
                }
            }
            if (!closed) return "text without its closing quote";
            if (!ToCp950(run, t.text)) return "text cannot be written in Big5";
            // Strings are NUL-terminated in the entry, so an embedded NUL, which \x00 can produce,
            // would cut the text short.
            if (t.text.find('\0') != std::string::npos) return "text holds a NUL";
            tokens.push_back(t);
        } else {
            Token t;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                t.text += line[i++];
            tokens.push_back(t);
        }
    }
    return {};
}

// Decimal, or hexadecimal after "0x"; a leading zero is only a zero.
bool ParseInt(const std::string& s, int32_t& out)
{
    const size_t digits = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    const bool hex =
        s.size() > digits + 2 && s[digits] == '0' && (s[digits + 1] == 'x' || s[digits + 1] == 'X');
    const size_t first = hex ? digits + 2 : digits;
    // strtoll would itself skip blanks and take a second sign; demanding a digit here refuses
    // input such as "--5". Letters that pass this test in decimal mode are caught below, because
    // parsing stops before the end.
    if (first >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[first]))) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str() + first, &end, hex ? 16 : 10);
    if (s[0] == '-') v = -v;
    // The range covers signed and unsigned 32-bit values, so 0xFFFFFFFF is accepted and stored as
    // -1.
    if (errno != 0 || *end != 0 || v < INT32_MIN || v > static_cast<long long>(UINT32_MAX)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
}

// One script being assembled (or several ids sharing the body).
struct Pending
{
    uint32_t firstId = 0, lastId = 0;
    ScriptSource body;
    std::map<std::string, int32_t> labels;  // named label -> number
    std::map<std::string, int> definedLine; // named label -> line of its definition
    std::map<std::string, int> usedLine;    // named label -> first line using it
    std::map<int32_t, int> numberedLine;    // numbered label -> line of its first definition
};

// Gives a name its number at first sight, whether that is a use or the definition. The map never
// shrinks while a script is open, so its size yields the next free number.
int32_t LabelNumber(Pending& p, const std::string& name)
{
    const auto it = p.labels.find(name);
    if (it != p.labels.end()) return it->second;
    const int32_t n = kFirstNamedLabel + static_cast<int32_t>(p.labels.size());
    p.labels.emplace(name, n);
    return n;
}

// Returns the lowest matching index, or -1. Duplicates can exist because "string" statements
// append without looking for an equal text.
int32_t FirstIndex(const ScriptSource& s, const std::string& text)
{
    for (size_t i = 0; i < s.strings.size(); ++i)
        if (s.strings[i] == text) return static_cast<int32_t>(i);
    return -1;
}

int32_t StringIndex(ScriptSource& s, const std::string& text)
{
    const int32_t i = FirstIndex(s, text);
    if (i >= 0) return i;
    s.strings.push_back(text);
    return static_cast<int32_t>(s.strings.size() - 1);
}

// The forms are tried in a fixed order: quoted text, @name, pair, integer. A lone "@" matches none
// of the first three and ends as a bad operand.
std::string Operand(Pending& p, const Token& t, int line, int32_t& out)
{
    if (t.isString) {
        out = StringIndex(p.body, t.text);
        return {};
    }
    if (t.text.size() > 1 && t.text[0] == '@') {
        out = LabelNumber(p, t.text.substr(1));
        p.usedLine.try_emplace(t.text.substr(1), line);
        return {};
    }
    const size_t colon = t.text.find(':');
    if (colon != std::string::npos) {
        int32_t lo = 0, hi = 0;
        if (!ParseInt(t.text.substr(0, colon), lo) || !ParseInt(t.text.substr(colon + 1), hi))
            return "bad pair " + t.text;
        // Masking the low half stops the sign bits of a negative x from spilling into y. For
        // example, 3:2 gives 3 + 2 * 65536 = 131075, and -1:2 gives 0x2FFFF.
        out = static_cast<int32_t>((static_cast<uint32_t>(lo) & 0xFFFF) | (static_cast<uint32_t>(hi) << 16));
        return {};
    }
    if (!ParseInt(t.text, out)) return "bad operand " + t.text;
    return {};
}

// "line N: " (built by appending: g++ 12 warns wrongly about a literal added in front of a number).
std::string LinePrefix(int line)
{
    std::string s = "line ";
    s += std::to_string(line);
    s += ": ";
    return s;
}

// Checks labels and sizes before copying anything to out, so a script that fails here adds no
// entry.
std::string Finish(Pending& p, std::vector<ScriptSource>& out)
{
    for (const auto& [name, line] : p.usedLine)
        if (!p.definedLine.count(name)) return LinePrefix(line) + "label @" + name + " never defined";
    // A named label's number must not be one that a numbered label of the script already uses.
    for (const auto& [name, number] : p.labels) {
        const auto numbered = p.numberedLine.find(number);
        if (numbered == p.numberedLine.end()) continue;
        const int line = std::max(numbered->second, p.definedLine.at(name));
        return LinePrefix(line) + "label " + std::to_string(number) + " is also the number of label @" + name;
    }
    // EncodeScript stores both counts in 16 bits.
    if (p.body.commands.size() > 32767 || p.body.strings.size() > 32767) return "script too long";
    for (uint32_t id = p.firstId;; ++id) {
        ScriptSource s = p.body;
        s.id = id;
        out.push_back(std::move(s));
        // Testing after the push makes the range inclusive and gives a single id exactly one copy.
        if (id == p.lastId) break;
    }
    return {};
}

} // namespace

// A script is completed when the next "script" line or the end of the source is reached. On an
// error, scripts completed earlier remain in out. A source without statements succeeds and adds
// nothing.
std::string AssembleScripts(const std::string& source, std::vector<ScriptSource>& out)
{
    Pending pending;
    bool open = false;
    int lineNumber = 0;
    size_t at = 0;
    // The <= gives an empty remainder one last pass as a blank line; at then moves past size() and
    // ends the loop.
    while (at <= source.size()) {
        size_t end = source.find('\n', at);
        if (end == std::string::npos) end = source.size();
        const std::string line = source.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const std::string where = LinePrefix(lineNumber);
        std::vector<Token> tokens;
        const std::string why = Tokenize(line, tokens);
        if (!why.empty()) return where + why;
        if (tokens.empty()) continue;
        const std::string& word = tokens[0].text;
        if (!tokens[0].isString && word == "script") {
            if (open) {
                const std::string f = Finish(pending, out);
                if (!f.empty()) return f;
            }
            // Starting afresh drops the previous strings and labels, so the same label name can be
            // used again in another script.
            pending = Pending();
            open = true;
            if (tokens.size() != 2) return where + "script needs one id or range";
            const std::string& ids = tokens[1].text;
            // Searching from index 1 leaves a leading minus to ParseInt, so "-5" is read as a
            // negative id and refused below rather than split as a range.
            const size_t dash = ids.find('-', 1);
            int32_t first = 0, last = 0;
            if (!ParseInt(ids.substr(0, dash), first)) return where + "bad script id " + ids;
            last = first;
            if (dash != std::string::npos && !ParseInt(ids.substr(dash + 1), last))
                return where + "bad range " + ids;
            // The first two tests ensure 0 <= first <= last, so the subtraction cannot overflow.
            // For 3601-3618 the difference is 17, which makes 18 ids.
            if (first < 0 || last < first || last - first >= kMaxRangeIds) return where + "bad range " + ids;
            pending.firstId = static_cast<uint32_t>(first);
            pending.lastId = static_cast<uint32_t>(last);
            continue;
        }
        if (!open) return where + "statement before the first script";
        if (!tokens[0].isString && word == "string") {
            if (tokens.size() != 2 || !tokens[1].isString) return where + "string needs one text";
            // Appends even when the text is already present, so that a listed table keeps its
            // exact indexes.
            pending.body.strings.push_back(tokens[1].text);
            continue;
        }
        if (tokens[0].isString) return where + "a line begins with a command, not a text";
        ScriptCommand c;
        // A number is taken as it is, without a look in the command table, so commands that have
        // no name can still be written.
        if (!ParseInt(word, c.command)) {
            c.command = ScriptCommandByName(word);
            if (c.command < 0) return where + "unknown command " + word;
        }
        if (tokens.size() > 4) return where + "more than three operands";
        // Operands left out keep their default of 0.
        int32_t* operands[3] = {&c.a1, &c.a2, &c.a3};
        for (size_t k = 1; k < tokens.size(); ++k) {
            const std::string w = Operand(pending, tokens[k], lineNumber, *operands[k - 1]);
            if (!w.empty()) return where + w;
        }
        // Operand has already given the name its number and noted a use; this adds the definition
        // that Finish looks for.
        if (c.command == kLabel && tokens.size() > 1 && tokens[1].text.size() > 1 &&
            tokens[1].text[0] == '@') {
            const std::string name = tokens[1].text.substr(1);
            if (pending.definedLine.count(name)) return where + "label @" + name + " defined twice";
            pending.definedLine.emplace(name, lineNumber);
        } else if (c.command == kLabel) {
            pending.numberedLine.try_emplace(c.a1, lineNumber);
        }
        pending.body.commands.push_back(c);
    }
    return open ? Finish(pending, out) : std::string();
}

// Both counts must fit in 16 bits, which Finish ensures for assembled scripts. One command and the
// string "Hi" take 4 + 2 + 2 + 16 + 3 = 27 bytes.
std::string EncodeScript(const ScriptSource& script)
{
    std::string out;
    PutU32(out, script.id);
    PutU16(out, static_cast<uint16_t>(script.commands.size()));
    PutU16(out, static_cast<uint16_t>(script.strings.size()));
    for (const ScriptCommand& c : script.commands)
        for (int32_t v : {c.command, c.a1, c.a2, c.a3}) PutI32(out, v);
    for (const std::string& s : script.strings) PutZString(out, s);
    return out;
}

// Clears out first, then lets the reader's callbacks append commands and strings in the order they
// are delivered. When damage is reported, out may already be partly filled and should not be used.
std::string DecodeScript(const uint8_t* data, size_t size, ScriptSource& out)
{
    out = ScriptSource();
    C_DramaEntryHead head;
    const std::string damage = ReadDramaEntry(
        data, size, head,
        [&out](int32_t command, int32_t a1, int32_t a2, int32_t a3) {
            out.commands.push_back({command, a1, a2, a3});
        },
        [&out](const char* text, size_t length) { out.strings.emplace_back(text, length); });
    out.id = head.id;
    return damage;
}

namespace {

// Prefers readable UTF-8, but falls back to \xNN escapes when the bytes do not survive the trip to
// UTF-8 and back. Tokenize undoes either form.
std::string Quote(const std::string& cp950)
{
    std::string body = plat::Cp950ToUtf8(cp950);
    const bool lossless = plat::Utf8ToCp950(body) == cp950;
    std::string out = "\"";
    if (lossless) {
        for (char c : body) {
            if (c == '"' || c == '\\') out += '\\';
            // A real line break would split the statement, because the assembler cuts lines before
            // it looks at quotes.
            if (c == '\n') {
                out += "\\n";
                continue;
            }
            out += c;
        }
    } else {
        static const char* hex = "0123456789abcdef";
        for (char c : cp950) {
            const auto u = static_cast<uint8_t>(c);
            // Tokenize reads exactly two digits after \x, so a plain character that follows is not
            // swallowed: byte 0xFF and then "A" become \xffA.
            if (u >= 0x80 || u < 0x20 || c == '"' || c == '\\') {
                out += "\\x";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace

// Lists the whole string table before the commands, so reassembly gives each text its old index.
// Labels come out by number, since names are not kept in a ScriptSource.
std::string DisassembleScript(const ScriptSource& script)
{
    std::string out = "script ";
    out += std::to_string(script.id) + "\n";
    for (const std::string& s : script.strings) out += "string " + Quote(s) + "\n";
    for (const ScriptCommand& c : script.commands) {
        const char* name = ScriptCommandName(c.command);
        out += name ? name : std::to_string(c.command);
        const int strings = ScriptStringOperands(c.command);
        const int32_t values[3] = {c.a1, c.a2, c.a3};
        // Drops trailing zeros, which the assembler fills in again: values 3, 0, 0 print as just
        // "3". A string operand stays even when 0, because 0 is the index of the first text.
        int last = 2;
        while (last >= 0 && values[last] == 0 && !(strings >> last & 1)) --last;
        for (int k = 0; k <= last; ++k) {
            const int32_t v = values[k];
            // Quoted text reassembles to its first index, so it is used only where that equals v.
            // With the table "a", "b", "a", operand 2 is printed as a number, as is an index
            // outside the table.
            const bool literal = (strings >> k & 1) && v >= 0 &&
                                 static_cast<size_t>(v) < script.strings.size() &&
                                 FirstIndex(script, script.strings[static_cast<size_t>(v)]) == v;
            out += ' ';
            out += literal ? Quote(script.strings[static_cast<size_t>(v)]) : std::to_string(v);
        }
        out += "\n";
    }
    return out;
}

std::string WriteScripts(const std::string& path, const std::vector<ScriptSource>& scripts)
{
    if (scripts.size() > 32767) return "more scripts than a pack holds";
    std::vector<std::string> entries;
    for (const ScriptSource& s : scripts) entries.push_back(EncodeScript(s));
    // The leading :: names the function in the global namespace, outside qvtools.
    return ::WriteScriptPack(path, entries) ? std::string() : "cannot write " + path;
}

} // namespace qvtools
