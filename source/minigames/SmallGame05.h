#pragma once
// Mini-game 5: compare two expressions of two numbers each. The player says whether the left one
// is greater than, equal to or less than the right one within 4 s. A right answer scores 10
// points; the operator turns from addition to subtraction after 12 right answers and to
// multiplication after 18. The result is the score.
#include "minigames/SmallGame.h"

#include "engine/GameObject2D.h"

#include <memory>

class C_SmallGame05 : public C_SmallGame
{
public:
    enum QuizState
    {
        kLeadIn = 0,
        kAnswering = 1,
        kFeedback = 2,
    };
    enum Operator
    {
        kAdd = 0,
        kSubtract = 1,
        kMultiply = 2,
    };
    static constexpr int kNoAnswer = 1000;

    // One question: a op b against c op d; answer 0 the left is greater, 1 equal, 2 the left is less.
    struct Question
    {
        int a = 0, b = 0, c = 0, d = 0;
        int op = kAdd;
        int answer = 0;
    };
    // The question made after `rightAnswers` right answers, from the generator as it stands.
    static Question MakeQuestion(int rightAnswers);

    C_SmallGame05();
    ~C_SmallGame05() override;
    const C_PadLayout& PadLayout() const override { return AnswerPadLayout(); }

    void Load();
    void NewQuestion(int rightAnswers);
    void HandleInput();
    void CheckAnswer();

    int GetQuizState() const { return quizState; }
    const Question& GetQuestion() const { return question; }
    int GetQuestionNumber() const { return questionNumber; }
    int GetRightAnswers() const { return rightAnswers; }
    int GetHighlighted() const { return highlighted; }
    bool WasLastAnswerRight() const { return lastAnswerRight != 0; }
    bool HasHitSoundPlayed() const { return hitSoundPlayed != 0; }
    const C_Vector2& GetFlyingPosition() const { return flyingPosition; }
    unsigned GetSignAnimation() const;

protected:
    void OnPlayStart() override;
    bool UpdatePlay() override;
    void RenderPlay() override;
    void RenderLast() override;

private:
    void Highlight(int k);
    void DrawNumber(int n, double xTens, double xUnits);

    uint8_t lastAnswerRight = 0;
    std::unique_ptr<C_SmallGameSprite> scoreDigits, piece007, timeDigits, rightSign, wrongSign, face, hitFace,
        glyphs, buttons[3], comparisonSign, numberDigits, flyingObject, hitEffect, mouseCursor;
    float flyingAngle = 0;
    uint8_t hitSoundPlayed = 0;
    C_Vector2 signPosition{345, 155};
    C_Vector2 facePosition{15, 180};
    C_Vector2 flyingPosition{800, 240};
    int32_t highlighted = 0;
    int32_t chosen = kNoAnswer;
    int32_t rightAnswers = 0;
    int32_t quizState = kLeadIn;
    float quizStateTime = 0;
    int32_t questionNumber = 0;
    Question question;
};
