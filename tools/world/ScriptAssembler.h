#pragma once
// The script assembler: compiles a readable source into the compiled event scripts of
// "Flags.dat" (one entry per script: id, record count, string count, 16-byte command records,
// NUL-terminated strings), and the disassembler that turns an entry back into source.
//
// Source, one statement a line ("#" outside a string starts a comment):
//   script 100            begins script 100; "script 3601-3618" gives each id of the range the
//                         same body
//   string "text"         appends a text to the script's string table
//   label 10              a label record (command 6008); "label @name" numbers it itself
//   say 0 5 "Hello #1"    a command by name or number, then up to three operands:
//                         an integer (decimal or 0x hex, may be negative), x:y (x in the low and
//                         y in the high 16 bits), @name (a label's number) or "text" (the index
//                         of that text in the string table, added when new)
// Strings are UTF-8 in the source and Big5 (CP950) in the script; "\xNN" puts a raw byte,
// "\"", "\\" and "\n" their characters.
#include <cstdint>
#include <string>
#include <vector>

namespace qvtools {

struct ScriptCommand
{
    int32_t command = 0;
    int32_t a1 = 0;
    int32_t a2 = 0;
    int32_t a3 = 0;
    bool operator==(const ScriptCommand&) const = default;
};

struct ScriptSource
{
    uint32_t id = 0;
    std::vector<ScriptCommand> commands;
    std::vector<std::string> strings; // CP950
    bool operator==(const ScriptSource&) const = default;
};

// Returns an empty text, or "line N: why" for the first fault.
std::string AssembleScripts(const std::string& source, std::vector<ScriptSource>& out);

std::string EncodeScript(const ScriptSource& script);
// Returns an empty text, or why the entry is not a well-formed script.
std::string DecodeScript(const uint8_t* data, size_t size, ScriptSource& out);
std::string DisassembleScript(const ScriptSource& script);

// Writes the scripts as the entries of a script pack.
std::string WriteScripts(const std::string& path, const std::vector<ScriptSource>& scripts);

// The command's name in the source ("say" for 3001), null when it has none; and back (-1 when unknown).
const char* ScriptCommandName(int32_t command);
int32_t ScriptCommandByName(const std::string& name);
// Bit k (0-2) set when operand k + 1 of the command is a string index.
int ScriptStringOperands(int32_t command);

} // namespace qvtools
