#pragma once
// Writer of the quiz's question file (data/g4/G_4_025.bin): records one after another, each five
// strings (the question, answers 1 to 4; a u32 byte count with the closing NUL, then the bytes)
// and the correct answer's number as a little-endian i32.
#include <cstdint>
#include <string>
#include <vector>

namespace qvtools {

struct QuizRecord
{
    std::string question; // CP950, may hold "~" codes
    std::string answers[4];
    int32_t correct = 1;
};

std::vector<uint8_t> EncodeQuiz(const std::vector<QuizRecord>& records);
// Writes the records to `path`, creating its folders. False on failure, and for a list of any other
// length than the quiz reads (quizfile::kQuestions): it reads that many records and no more.
bool WriteQuizFile(const std::string& path, const std::vector<QuizRecord>& records);

} // namespace qvtools
