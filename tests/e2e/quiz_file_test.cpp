// The sample world's question file as the quiz reads it: the quiz's own reader takes every question
// the world's writer wrote, and nothing is left behind the last record it reads.
#include "TempDir.h"

#include "minigames/QuizFile.h"
#include "minigames/QuizWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(SampleQuizFileTest, TheQuizReadsEveryQuestionOfTheWorld)
{
    TempDir dir;
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + dir / "world" + " > /dev/null").c_str()), 0);
    const std::string path = dir / "world/" + quizfile::kPath;
    const std::vector<C_SmallGame04_Question> read = quizfile::Load(path);
    ASSERT_EQ(read.size(), size_t{quizfile::kQuestions});

    // Written again, the questions read are the whole file: no question lies past them.
    std::vector<qvtools::QuizRecord> again;
    std::set<std::string> questions;
    for (const C_SmallGame04_Question& q : read) {
        qvtools::QuizRecord r;
        r.question = q.question;
        for (int k = 0; k < 4; ++k) r.answers[k] = q.answers[k];
        r.correct = q.correct;
        again.push_back(r);
        questions.insert(q.question);
    }
    const std::vector<uint8_t> encoded = qvtools::EncodeQuiz(again);
    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(bytes.size(), encoded.size()) << "bytes the quiz never reads behind its last question";
    EXPECT_EQ(bytes.substr(0, encoded.size()), std::string(encoded.begin(), encoded.end()));
    // And each of them is a question of its own, so that a play can ask any of them.
    EXPECT_EQ(questions.size(), read.size());
}

} // namespace
