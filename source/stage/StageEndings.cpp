/*
 * Turns the party's choices into two scene lists, the choice scenes and the endings, without
 * touching the world. Candidates are numbered from 1, so each table or array access subtracts an
 * offset after a range check. BuildChoiceScenes needs only the choices, while DecideEndings also
 * weighs stats and affections through QualifiesForEnding and CandidateAffection. Its result, one
 * scene per slot with 0 for none, is what NextEndingStep walks, with the caller holding the step
 * counter between calls.
 */
#include "stage/StageEndings.h"

#include <cstddef>

namespace {

constexpr int kCandidates = 12;

// What each candidate asks: the affection (by partner index) and one stat (-1: no stat).
struct C_EndingTest
{
    int affection;
    int minAffection;
    int stat;
    int minStat;
};

// Row n - 1 belongs to candidate n, and both minimums are inclusive. Candidate 1 asks for
// affection 45 or more for partner 0 and 75 or more in stat 1; candidate 11 asks for no stat.
constexpr C_EndingTest kEndingTests[kCandidates] = {
    {0, 45, 1, 75}, {1, 35, 1, 50}, {2, 48, 3, 85}, {3, 50, 2, 75}, {4, 42, 0, 60}, {5, 55, 4, 45},
    {0, 42, 4, 70}, {1, 55, 2, 90}, {2, 40, 0, 65}, {3, 50, 1, 85}, {4, 35, -1, 0}, {5, 50, 4, 65},
};

bool IsCandidate(int n)
{
    return n >= 1 && n <= kCandidates;
}

// Summed in a long long so that five large int stats can't overflow.
long long StatSum(const C_EndingMember& member)
{
    long long sum = 0;
    for (int s : member.stats) sum += s;
    return sum;
}

// The second, third and fourth chooser of a candidate: 3614, 3616, 3618 for candidates 1-6 and
// 3613, 3615, 3617 for 7-12.
int LaterChooserScene(int n, int k)
{
    return 3612 + 2 * k + (n <= 6 ? 0 : -1);
}

} // namespace

// Both halves of the candidates share the six affection entries: candidates 2 and 8 both read
// affections[1].
int CandidateAffection(const C_EndingMember& member, int n)
{
    if (!IsCandidate(n)) return 0;
    return member.affections[n <= 6 ? n - 1 : n - 7];
}

bool QualifiesForEnding(const C_EndingMember& member, int n)
{
    if (!IsCandidate(n)) return false;
    const C_EndingTest& test = kEndingTests[n - 1];
    if (member.affections[test.affection] < test.minAffection) return false;
    return test.stat < 0 || member.stats[test.stat] >= test.minStat;
}

std::vector<C_SceneStep> BuildChoiceScenes(const std::vector<int>& choices)
{
    std::vector<C_SceneStep> scenes;
    const int last = static_cast<int>(choices.size()) - 1;
    for (int n = 1; n <= kCandidates; ++n) {
        int k = 0;
        // k counts the choosers of n found so far. The first gets a scene of its own number, the
        // next three get the later scenes, and a fifth or further one gets none, though the
        // closing scene still follows.
        for (int s = 0; s <= last; ++s) {
            if (choices[static_cast<size_t>(s)] != n) continue;
            if (k == 0)
                scenes.push_back({kSceneFirstChooser + n, s});
            else if (k <= 3)
                scenes.push_back({LaterChooserScene(n, k), s});
            ++k;
        }
        if (k > 0) scenes.push_back({kSceneClosing + n, last});
    }
    return scenes;
}

// Works candidate by candidate in two passes: the first gives those who fail the test their scene,
// the second shares out the rest. A slot still at 0 in the second pass has therefore passed.
std::vector<int> DecideEndings(const std::vector<C_EndingMember>& party)
{
    std::vector<int> endings(party.size(), 0);
    for (int n = 1; n <= kCandidates; ++n) {
        int passed = 0;
        int chosen = 0;
        for (size_t s = 0; s < party.size(); ++s) {
            if (party[s].choice != n) continue;
            ++chosen;
            if (QualifiesForEnding(party[s], n))
                ++passed;
            else
                endings[s] = StatSum(party[s]) >= 150 ? kSceneFailedStrong : kSceneFailedWeak;
        }
        // With nobody passed, every chooser already has a failure scene and there is no rival to
        // settle.
        if (chosen == 0 || passed == 0) continue;
        // The highest affection among all who chose n, passed or not; a tie keeps the lower slot,
        // and nobody above 0 leaves no winner.
        int best = 0;
        int winner = -1;
        for (size_t s = 0; s < party.size(); ++s) {
            if (party[s].choice != n) continue;
            const int affection = CandidateAffection(party[s], n);
            if (affection > best) {
                best = affection;
                winner = static_cast<int>(s);
            }
        }
        // A winner who failed the test keeps the failure scene, and those who passed still lose.
        // For candidate 1, affection 60 with stat 1 at 70 fails but beats affection 50 with stat 1
        // at 80, so the second member gets kSceneLostToRival.
        for (size_t s = 0; s < party.size(); ++s)
            if (party[s].choice == n && endings[s] == 0)
                endings[s] = static_cast<int>(s) == winner ? kSceneEndingWith + n : kSceneLostToRival;
    }
    return endings;
}

// Even steps are openings and odd steps endings, two per slot. With endings {3641, 0} the calls
// give 1900 and 3641 for slot 0, 1900 for slot 1, then -1, because step 3 finds scene 0 and is
// passed over. Once past the end, further calls keep giving -1.
C_SceneStep NextEndingStep(uint32_t& step, const std::vector<int>& endings)
{
    const uint32_t steps = 2u * static_cast<uint32_t>(endings.size());
    while (step < steps) {
        const uint32_t at = step++;
        const int slot = static_cast<int>(at / 2);
        if (at % 2 == 0) return {kSceneEndingOpening, slot};
        const int scene = endings[static_cast<size_t>(slot)];
        if (scene != 0) return {scene, slot};
    }
    return {-1, 0};
}
