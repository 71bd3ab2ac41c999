// Writes the seed of the question-file fuzz target: a well-formed file of 74 questions, one of
// them with colour codes, into the corpus folder given on the command line.
#include "minigames/QuizWriter.h"

#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    std::vector<qvtools::QuizRecord> records(74);
    for (int i = 0; i < 74; ++i) {
        records[size_t(i)].question = "Q" + std::to_string(i) + (i == 3 ? " ~2;red~0; ~l;next" : "");
        for (int k = 0; k < 4; ++k) records[size_t(i)].answers[k] = "A" + std::to_string(k + 1);
        records[size_t(i)].correct = i % 4 + 1;
    }
    return qvtools::WriteQuizFile(std::string(argv[1]) + "/seed-74.bin", records) ? 0 : 1;
}
