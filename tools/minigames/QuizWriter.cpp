/*
 * Encodes quiz records back to back and saves them. The format has no record count, so
 * WriteQuizFile is where the number of records is checked.
 */
#include "minigames/QuizWriter.h"

#include "minigames/QuizFile.h"

#include "TemplateWriter.h"

namespace qvtools {

namespace {
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void PutString(std::vector<uint8_t>& out, const std::string& text)
{
    // The count includes the closing NUL, so an empty answer is stored as a count of 1 and one
    // zero byte.
    PutU32(out, uint32_t(text.size() + 1));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}
} // namespace

std::vector<uint8_t> EncodeQuiz(const std::vector<QuizRecord>& records)
{
    std::vector<uint8_t> out;
    for (const QuizRecord& r : records) {
        PutString(out, r.question);
        for (const std::string& a : r.answers) PutString(out, a);
        PutU32(out, uint32_t(r.correct));
    }
    return out;
}

bool WriteQuizFile(const std::string& path, const std::vector<QuizRecord>& records)
{
    // Checked before anything is written, so a list of the wrong length leaves an existing file as
    // it was.
    if (records.size() != size_t{quizfile::kQuestions}) return false;
    return WriteBytes(path, EncodeQuiz(records));
}

} // namespace qvtools
