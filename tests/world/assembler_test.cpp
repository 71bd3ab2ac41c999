/*
 * Checks the script text format in both directions. AssembleScripts turns source into ScriptSource
 * values and returns an empty string or a fault with its line; EncodeScript and DecodeScript go to
 * the bytes of an entry and back, and DisassembleScript returns to text. The tests compare whole
 * values, which pins label numbers, string indexes and the packing of operands.
 */
#include "world/ScriptAssembler.h"

#include <gtest/gtest.h>

using namespace qvtools;

TEST(AssemblerTest, CommandsOperandsAndStrings)
{
    const char* source = R"(# a comment
script 42
  label @top            # named labels get their own numbers
  say 1001 5 "你好 #1"
  choice "10 Yes" "20 No" "" # three strings
  portrait 1001 1 2:3
  6999
  ifflag 8100 @top
  loop @top 0x10
  fade 0xFF8040 -1 300
  say 0 2 "你好 #1"       # the same text: the same index
  end
)";
    std::vector<ScriptSource> scripts;
    ASSERT_EQ(AssembleScripts(source, scripts), "");
    ASSERT_EQ(scripts.size(), 1u);
    const ScriptSource& s = scripts[0];
    EXPECT_EQ(s.id, 42u);
    // The first named label, @top, gets 10000. The pair 2:3 becomes 2 | 3 << 16 = 196610, 0x10
    // becomes 16, and operands left out are 0. A text becomes its index: the greeting is 0, so the
    // choice holds 1, 2 and 3.
    const std::vector<ScriptCommand> expected = {
        {6008, 10000, 0, 0}, {3001, 1001, 5, 0},     {3005, 1, 2, 3},      {3007, 1001, 1, 2 | 3 << 16},
        {6999, 0, 0, 0},     {6014, 8100, 10000, 0}, {6010, 10000, 16, 0}, {1002, 0xFF8040, -1, 300},
        {3001, 0, 2, 0},     {6003, 0, 0, 0}};
    EXPECT_EQ(s.commands, expected);
    // Five quoted texts leave four strings, as the greeting is stored once. The empty text keeps a
    // place because the choice refers to it as index 3.
    ASSERT_EQ(s.strings.size(), 4u);
    EXPECT_EQ(s.strings[0], "\xA7\x41\xA6\x6E #1"); // Big5 of the two characters
    EXPECT_EQ(s.strings[3], "");
}

TEST(AssemblerTest, RoundTripThroughTheDisassembler)
{
    const char* source = "script 7\nstring \"raw \\xff\\x80 bytes\"\nsay 0 1 \"q\\\"uote\\\\\"\n"
                         "sound 0 \"8001.wav\"\n6999 1 2 3\nlabel 5\ngoto 5\n"
                         "script 3601-3603\ncaption 100:200 1500 \"~2;end\"\nendingscene\n";
    std::vector<ScriptSource> first;
    ASSERT_EQ(AssembleScripts(source, first), "");
    // The range 3601-3603 makes one script for each id, which with script 7 gives four.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3].id, 3603u);
    std::string text;
    for (const ScriptSource& s : first) {
        const auto bytes = EncodeScript(s);
        ScriptSource decoded;
        ASSERT_EQ(DecodeScript(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), decoded), "");
        EXPECT_EQ(decoded, s);
        // The texts are joined, so the second assembly also has to find where each script begins.
        text += DisassembleScript(decoded);
    }
    std::vector<ScriptSource> second;
    ASSERT_EQ(AssembleScripts(text, second), "") << text;
    EXPECT_EQ(second, first) << text;
    // Could also show a field that the comparison of ScriptSource passes over.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(EncodeScript(second[i]), EncodeScript(first[i]));
}

TEST(AssemblerTest, FaultsNameTheirLine)
{
    struct Case
    {
        const char* source;
        const char* expected;
    };
    // Lines count from 1. A label that is never defined is reported at the goto that uses it, and
    // a clash between a written and a given label number at the later of the two labels.
    const Case cases[] = {
        {"say 0 1 2", "line 1: statement before the first script"},
        {"script 1\nfrobnicate", "line 2: unknown command frobnicate"},
        {"script 1\nsay 1 2 3 4", "line 2: more than three operands"},
        {"script 1\nsay 0 1 \"open", "line 2: text without its closing quote"},
        {"script 1\ngoto @nowhere", "line 2: label @nowhere never defined"},
        {"script 1\nlabel @a\nlabel @a", "line 3: label @a defined twice"},
        {"script 1\nsay 0 1 \"\xF0\x9F\x98\x80\"", "line 2: text cannot be written in Big5"},
        {"script 9-3", "line 1: bad range 9-3"},
        {"script 1\nsay 0 x1", "line 2: bad operand x1"},
        {"script 1\nlabel @a\nlabel 10000", "line 3: label 10000 is also the number of label @a"},
        {"script 1\nlabel 10000\ngoto @b\nlabel @b", "line 4: label 10000 is also the number of label @b"},
        {"script 1\nsay 0 1 \"a\\xg1\"", "line 2: bad escape \\xg1 (two hex digits)"},
        {"script 1\nsay 0 1 \"a\\x4\"", "line 2: bad escape \\x4\" (two hex digits)"},
        {"script 1\nsetflag 0x", "line 2: bad operand 0x"},
        {"script 1\nsetflag 99999999999", "line 2: bad operand 99999999999"},
    };
    for (const Case& k : cases) {
        std::vector<ScriptSource> out;
        EXPECT_EQ(AssembleScripts(k.source, out), k.expected) << k.source;
    }
}

TEST(AssemblerTest, NumbersAreDecimalOrHexNeverOctal)
{
    std::vector<ScriptSource> scripts;
    ASSERT_EQ(
        AssembleScripts("script 0100\nsetflag 0809\nsetflag -010 0x1F -0x10\nsetflag 0xFFFFFFFF", scripts),
        "");
    ASSERT_EQ(scripts.size(), 1u);
    // Read as octal, 0100 would be 64 and 0809 no number at all.
    EXPECT_EQ(scripts[0].id, 100u);
    EXPECT_EQ(scripts[0].commands[0], (ScriptCommand{6012, 809, 0, 0}));
    EXPECT_EQ(scripts[0].commands[1], (ScriptCommand{6012, -10, 31, -16}));
    // 0xFFFFFFFF fills all 32 bits, which the signed operand holds as -1.
    EXPECT_EQ(scripts[0].commands[2], (ScriptCommand{6012, -1, 0, 0}));
}

TEST(AssemblerTest, EveryCommandHasAName)
{
    std::vector<int32_t> commands = {1001, 1002, 1003, 4001, 4002, 4003, 4004, 4005, 4007, 4008, 6999};
    for (int32_t c = 2001; c <= 2017; ++c) commands.push_back(c);
    for (int32_t c = 3001; c <= 3010; ++c) commands.push_back(c);
    for (int32_t c = 5001; c <= 5005; ++c) commands.push_back(c);
    for (int32_t c = 6001; c <= 6065; ++c)
        if (c != 6055) commands.push_back(c);
    for (int32_t c = 7001; c <= 7004; ++c) commands.push_back(c);
    ScriptSource script;
    script.id = 1;
    for (const int32_t c : commands) {
        const char* name = ScriptCommandName(c);
        ASSERT_NE(name, nullptr) << c;
        // The way back from name to number fails if two commands share a name.
        EXPECT_EQ(ScriptCommandByName(name), c);
        script.commands.push_back({c, 1, 2, 3});
    }
    // The disassembler writes each by its name, and the text assembles back to the same script.
    const std::string text = DisassembleScript(script);
    // A line starting with 6 would be a command written as its number.
    EXPECT_EQ(text.find("\n6"), std::string::npos) << text;
    std::vector<ScriptSource> again;
    ASSERT_EQ(AssembleScripts(text, again), "") << text;
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].commands, script.commands);
}
