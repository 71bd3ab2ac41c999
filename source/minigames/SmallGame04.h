#pragma once
// Mini-game 4: a quiz. Questions drawn at random without repetition are typed out one after
// another for 56 s; the player has 8 s to choose one of four answers with the mouse, the arrow keys
// and Enter, or the keys 1 to 4. A right answer scores 10 points. The result is the score.
#include "minigames/QuizFile.h"
#include "minigames/SmallGame.h"

#include "engine/GameObject2D.h"

#include <memory>
#include <vector>

class C_SmallGame04 : public C_SmallGame
{
public:
    enum QuizState
    {
        kLeadIn = 0,
        kAnswering = 1,
        kFeedback = 2,
    };
    static constexpr int kNoAnswer = 1000;
    static constexpr float kSecondsPerCharacter = 0.02f;

    C_SmallGame04();
    ~C_SmallGame04() override;
    const C_PadLayout& PadLayout() const override { return AnswerPadLayout(); }

    void Load();
    // Takes one of the questions not yet asked; when every one has been asked, the others go back
    // into the pool.
    int PickQuestion();
    void HandleInput();
    void CheckAnswer();

    int GetQuizState() const { return quizState; }
    float GetQuizStateTime() const { return quizStateTime; }
    int GetCurrentQuestion() const { return currentQuestion; }
    const C_SmallGame04_Question& GetQuestion(int i) const { return questions[size_t(i)]; }
    const std::vector<int>& GetRemaining() const { return remaining; }
    int GetHighlighted() const { return highlighted; }
    float GetCurrentAngle() const { return currentAngle; }
    float GetCountdownScale() const { return countdownScale; }
    int GetCountdownAlpha() const { return countdownAlpha; }
    int GetCountdownFrame() const { return countdownFrame; }
    const C_Vector2& GetCountdownPosition() const { return countdownPosition; }
    const C_Vector2& GetSignPosition() const { return signPosition; }
    bool WasLastAnswerRight() const { return lastAnswerRight != 0; }

protected:
    void OnPlayStart() override;
    bool UpdatePlay() override;
    void RenderPlay() override;
    void RenderLast() override;

private:
    void SetHighlight(int k, unsigned animation);
    void DrawQuestionAndAnswers();

    uint8_t lastAnswerRight = 0;
    std::unique_ptr<C_SmallGameSprite> piece005, scoreDigits, piece007, timeDigits, piece019, figure,
        piece021, piece022, countdownDigit, highlight, rightSign, wrongSign, mouseCursor;
    // Before any answer the sign stands where a time-out puts it.
    C_Vector2 signPosition{340, 440};
    float swingAngle = 0;
    float restAngle = 0;
    float currentAngle = 0;
    int32_t highlighted = 0;
    int32_t chosen = kNoAnswer;
    int32_t quizState = kLeadIn;
    std::vector<C_SmallGame04_Question> questions;
    float quizStateTime = 0;
    int32_t currentQuestion = 0;
    std::vector<int> remaining;
    float countdownScale = 2.0f;
    int32_t countdownAlpha = 0;
    int32_t countdownFrame = 5;
    C_Vector2 countdownPosition{310, 15};
};
