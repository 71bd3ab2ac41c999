// The quiz's question file: the input is the whole file, parsed directly and loaded from disk as
// the game does.

#include "FuzzTemp.h"
#include "engine/Error.h"
#include "minigames/QuizFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<C_SmallGame04_Question> questions;
    if (quizfile::Parse(data, size, questions).empty()) {
        size_t total = 0;
        for (const C_SmallGame04_Question& q : questions) total += q.question.size() + size_t(q.correct);
        (void)total;
    }
    const std::string path = FuzzDir() + "/G_4_025.bin";
    FuzzWrite(path, data, size);
    try {
        questions = quizfile::Load(path);
    } catch (const Error&) {
    }
    return 0;
}
