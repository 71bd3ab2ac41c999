/*
 * Stands in for the stage so that world code can be tested by comparing text lines. Commands pass
 * through Record, directly or by way of Picture, which turns name and arguments into a line in
 * calls; queries answer from the fields and leave no line.
 */
#pragma once
// A scenario stage that records every call as one line ("Say 0|Ann|Hello|5") and answers its
// queries from fields a test sets. With `busyOnCommand` each command operation clears the ready
// flag, as the real stage does while an effect plays; a test sets `ready` again to finish it.
#include "world/WorldLinks.h"

#include <sstream>
#include <string>
#include <vector>

struct FakeStage : C_StageLink
{
    bool ready = true;
    bool busyOnCommand = false;
    // The answers are fixed values: no Open or Ask command changes them, so a test sets them
    // before the code under test reads them.
    int result = -1;
    int choice = 1;
    int roulette = 0;
    std::string resultsText;
    std::vector<std::string> calls;
    std::vector<bool> reads; // the read mark of each Say, in order

    // Takes values of any type that can be streamed. Bools come out as 1 or 0 and whole floats
    // without a decimal point, so ShowEventPicture(7, true) is logged as "ShowEventPicture 7|1"
    // and 5.0f as "5".
    template <class... T> void Record(const char* name, const T&... values)
    {
        std::ostringstream line;
        line << name;
        // The fold below writes a space before the first value, then switches to a bar for the
        // rest: Fade(0, 0, 0, 255, 500) becomes "Fade 0|0|0|255|500". Without values the fold is
        // empty and the line is the bare name, which leaves the separator unused.
        [[maybe_unused]] const char* separator = " ";
        ((line << separator << values, separator = "|"), ...);
        calls.push_back(line.str());
        // The flag drops only after the line is stored, and nothing here raises it again.
        if (busyOnCommand) ready = false;
    }

    // What the picture operations answer: the key of a picture that has no template, or nothing.
    std::string missingPicture;
    // The call is logged, and ready cleared if asked for, even when the answer names a missing
    // picture. The same answer goes to every picture operation until a test changes
    // missingPicture.
    template <class... T> std::string Picture(const char* name, const T&... values)
    {
        Record(name, values...);
        return missingPicture;
    }

    bool IsReady() const override { return ready; }
    int GetResult() const override { return result; }
    int GetChoice() const override { return choice; }
    int GetRouletteResult() const override { return roulette; }
    std::string GetResultsText() const override { return resultsText; }
    // Partner choices are neither stored nor logged: the getter answers 0 whatever was set.
    void SetPartnerChoice(int, int) override {}
    int GetPartnerChoice(int) const override { return 0; }

    void SetBackgroundTint(int r, int g, int b, int a) override { Record("Tint", r, g, b, a); }
    void Fade(int r, int g, int b, int a, int ms) override { Record("Fade", r, g, b, a, ms); }
    std::string ShowBackground(int n) override { return Picture("ShowBackground", n); }
    void HideBackground() override { Record("HideBackground"); }
    void ShowPatternBackground(bool on) override { Record("ShowPatternBackground", on); }
    void Shake(int strength) override { Record("Shake", strength); }
    std::string ShowEventPicture(int n, bool on) override { return Picture("ShowEventPicture", n, on); }
    std::string ShowEndingPicture(int n, bool on) override { return Picture("ShowEndingPicture", n, on); }
    std::string FadeEndingPicture(int n, bool in) override { return Picture("FadeEndingPicture", n, in); }
    void ShowCaption(float x, float y, int ms, const std::string& text) override
    {
        Record("ShowCaption", x, y, ms, text);
    }
    void Say(int face, const std::string& speaker, const std::string& text, float seconds, bool read) override
    {
        // The read mark is left out of the line and goes to reads, whose entry i belongs to the
        // i-th Say, not to the i-th line of calls.
        Record("Say", face, speaker, text, seconds);
        reads.push_back(read);
    }
    void AskChoice(int n, const std::string& text) override { Record("AskChoice", n, text); }
    void SetDialogInputLocked(bool on) override { Record("SetDialogInputLocked", on); }
    void ShowPortrait(int id, int animation, int motion, int spot) override
    {
        Record("ShowPortrait", id, animation, motion, spot);
    }
    void HidePortrait(int id, int motion) override { Record("HidePortrait", id, motion); }
    void MovePortrait(int id, int spot) override { Record("MovePortrait", id, spot); }
    void SetPortraitAnimation(int id, int animation) override
    {
        Record("SetPortraitAnimation", id, animation);
    }

    // Opening a screen only logs it; with busyOnCommand the world then sees a busy stage until the
    // test sets ready, as if the player had closed the screen.
    void OpenRoulette() override { Record("OpenRoulette"); }
    void OpenBonus() override { Record("OpenBonus"); }
    void OpenResultsVariant0() override { Record("OpenResultsVariant0"); }
    void OpenResultsVariant1() override { Record("OpenResultsVariant1"); }
    void OpenResultsVariant2() override { Record("OpenResultsVariant2"); }
    void OpenGift(int id) override { Record("OpenGift", id); }
    void OpenShop() override { Record("OpenShop"); }
    void OpenPartnerChoice() override { Record("OpenPartnerChoice"); }
    void OpenProfile() override { Record("OpenProfile"); }
    void OpenHairstyle() override { Record("OpenHairstyle"); }
    void NextChoiceScene() override { Record("NextChoiceScene"); }
    void NextEndingScene() override { Record("NextEndingScene"); }
};
