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
    const std::vector<ScriptCommand> expected = {
        {6008, 10000, 0, 0}, {3001, 1001, 5, 0},     {3005, 1, 2, 3},      {3007, 1001, 1, 2 | 3 << 16},
        {6999, 0, 0, 0},     {6014, 8100, 10000, 0}, {6010, 10000, 16, 0}, {1002, 0xFF8040, -1, 300},
        {3001, 0, 2, 0},     {6003, 0, 0, 0}};
    EXPECT_EQ(s.commands, expected);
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
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3].id, 3603u);
    std::string text;
    for (const ScriptSource& s : first) {
        const auto bytes = EncodeScript(s);
        ScriptSource decoded;
        ASSERT_EQ(DecodeScript(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), decoded), "");
        EXPECT_EQ(decoded, s);
        text += DisassembleScript(decoded);
    }
    std::vector<ScriptSource> second;
    ASSERT_EQ(AssembleScripts(text, second), "") << text;
    EXPECT_EQ(second, first) << text;
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(EncodeScript(second[i]), EncodeScript(first[i]));
}

TEST(AssemblerTest, FaultsNameTheirLine)
{
    struct Case
    {
        const char* source;
        const char* expected;
    };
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
    };
    for (const Case& k : cases) {
        std::vector<ScriptSource> out;
        EXPECT_EQ(AssembleScripts(k.source, out), k.expected) << k.source;
    }
}
