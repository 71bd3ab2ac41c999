#pragma once
// The question file of the quiz, "data/g4/G_4_025.bin": no header, 74 records one after another,
// each five strings (the question, answers 1 to 4) and the number of the correct answer (a
// little-endian i32, 1 to 4). A string is a u32 byte count (1 to 512) and that many bytes, the last
// of them a NUL. The texts are Big5; the question may hold the font drawer's "~" codes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct C_SmallGame04_Question
{
    std::string question;
    std::string answers[4];
    int32_t correct = 0;
};

namespace quizfile {

inline constexpr const char* kPath = "data/g4/G_4_025.bin";
inline constexpr int kQuestions = 74;
inline constexpr uint32_t kMaxString = 512;

// Reads the first kQuestions records of `bytes`. Returns an empty text, or why the bytes are not a
// question file (the records read so far are dropped).
std::string Parse(const uint8_t* bytes, size_t size, std::vector<C_SmallGame04_Question>& out);

// Reads and checks the file at `path`; throws Error naming it when it is missing or damaged.
std::vector<C_SmallGame04_Question> Load(const std::string& path = kPath);

} // namespace quizfile
