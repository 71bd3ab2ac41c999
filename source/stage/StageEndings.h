#pragma once
// The rules of the last evening: who chose whom (the choice scenes) and who ends the play-through
// with whom (the endings). Plain functions over a small view of the party, so that the rules are
// tested without the stage; the stage reads the view from the world and hands out one scene a call.
#include <cstdint>
#include <vector>

// Scene numbers; each is also the id of the script that plays it.
inline constexpr int kSceneFirstChooser = 3600;  // + n: the first player who chose candidate n
inline constexpr int kSceneClosing = 3620;       // + n: the closing scene of candidate n's choosers
inline constexpr int kSceneEndingWith = 3640;    // + n: the ending with candidate n
inline constexpr int kSceneFailedStrong = 3653;  // the test failed, stats 0-4 add up to 150 or more
inline constexpr int kSceneFailedWeak = 3654;    // the test failed, stats 0-4 add up to less than 150
inline constexpr int kSceneLostToRival = 3655;   // passed, but another chooser had the higher affection
inline constexpr int kSceneEndingOpening = 1900; // the opening of each player's ending

// One party slot as the rules see it.
struct C_EndingMember
{
    int choice = 0;         // the chosen candidate 1-12, 0 none
    int stats[5] = {};      // stats 0-4 with the outfit's bonus
    int affections[6] = {}; // affection for partner 0-5
};

struct C_SceneStep
{
    int scene = 0; // -1: the sequence is over
    int slot = 0;
};

// The affection that belongs to candidate n: candidates 1-6 are the partners 0-5 of a member of
// kind 0, candidates 7-12 those of a member of kind 1. 0 outside 1-12.
int CandidateAffection(const C_EndingMember& member, int n);

// True when the member qualifies for the ending with candidate n; n outside 1-12 never does.
bool QualifiesForEnding(const C_EndingMember& member, int n);

// The choice scenes in the order they play: by candidate, each candidate's choosers in slot order,
// then that candidate's closing scene, made about the last party slot. `choices` holds one
// candidate (0 none) per party slot.
std::vector<C_SceneStep> BuildChoiceScenes(const std::vector<int>& choices);

// The ending scene of each party slot (0 for a slot that chose no candidate).
std::vector<int> DecideEndings(const std::vector<C_EndingMember>& party);

// The next step of the ending sequence: for each slot in turn its opening (1900), then its ending
// scene. A slot without an ending scene gets no second step (scene 0 would raise flag 0, which
// queues the opening script of a play-through). Advances `step`; scene -1 once the sequence is over.
C_SceneStep NextEndingStep(uint32_t& step, const std::vector<int>& endings);
