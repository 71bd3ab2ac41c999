// The commands that drive the scenario stage, its sub-screens and scene steps, the choice, and the
// audio. Without a stage every stage operation is left out and the stage counts as ready.
#include "world/DramaRunner.h"

#include "engine/Random.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Counts bytes, not characters. A Big5 character takes two, so at most 63 of them fit, with one
// byte to spare.
constexpr size_t kOptionBytes = 127;

// Takes the characters before the first zero byte, or the whole array when there is none, so a
// field filled to its last byte is not read past its end.
template <size_t N> std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

bool IsBlank(char c)
{
    // The cast is needed because isspace is undefined for negative values, which the high bytes of
    // Big5 text become where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// One option of a choice, "label text": the label, and the text as one word of at most 127 bytes
// (cut before a Big5 character that does not fit whole). No number gives label 0 and no text.
int32_t ParseOption(const std::string& s, std::string& text)
{
    // Emptied before anything is parsed, so that the early return for a missing number also leaves
    // no old text behind.
    text.clear();
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return 0;
    // Grows in 64 bits and stops at 2147483648, one above INT32_MAX, so that a negative label can
    // still reach INT32_MIN. The digits 99999999999 give 2147483647, and -2147483648 with a minus
    // sign in front.
    int64_t label = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
        label = std::min<int64_t>(label * 10 + (s[i] - '0'), int64_t{INT32_MAX} + 1);
    label = negative ? -label : std::min<int64_t>(label, INT32_MAX);
    while (i < s.size() && IsBlank(s[i])) ++i;
    // The word ends at a blank that is not the trail byte of a Big5 character.
    size_t end = i;
    while (end < s.size() && !IsBlank(s[end])) end += plat::IsLeadByte(static_cast<uint8_t>(s[end])) ? 2 : 1;
    // A lead byte at the very end of the string moves end one past its size, hence the min. Text
    // after the first word is dropped: "12 Go home" gives label 12 and the text "Go".
    const std::string_view word = std::string_view(s).substr(i, std::min(end, s.size()) - i);
    text = word.substr(0, plat::Big5FitLength(word, kOptionBytes));
    return static_cast<int32_t>(label);
}

} // namespace

// A number without a case here gives NotMine. A handled command returns the same Yield or Continue
// with a stage as without one, so the script takes the same course either way.
C_DramaRunner::Step C_DramaRunner::RunStageCommand(const C_DramaRecord& r)
{
    C_StageLink* stage = Stage();
    // The colour is packed with red in the lowest byte: 0xFF8040 gives red 64, green 128 and blue
    // 255. Only commands 1001 to 1003 use it; for the others a1 means something else.
    const int red = r.a1 & 0xFF, green = r.a1 >> 8 & 0xFF, blue = r.a1 >> 16 & 0xFF;
    switch (r.command) {
    case 1001:
        if (stage) stage->SetBackgroundTint(red, green, blue, r.a2);
        return Yield;
    case 1002:
    case 1003:
        if (stage) stage->Fade(red, green, blue, r.a2, r.a3);
        return Yield;
    case 2001:
        if (stage) NoteMissingPicture(r, stage->ShowBackground(r.a1));
        return Continue;
    case 2002:
        if (stage) stage->Shake(r.a1);
        return Continue;
    case 2003:
        if (stage) stage->ShowPatternBackground(r.a1 != 0);
        return Continue;
    case 2010:
        if (stage) stage->HideBackground();
        return Continue;
    case 2011:
    case 2012:
        // Without a stage the message stays for the board to show.
        if (stage) {
            Say(*stage, 0, "", world.composedMessage, 20.0f);
            // Emptied once shown, because other code adds to the end of this message and the old
            // text would appear again in front of the new.
            world.composedMessage.clear();
        }
        return Yield;
    case 3001:
    case 3002:
    case 3003:
    case 3004: {
        const C_Character* speaker = world.FindCharacter(r.a1);
        // An unknown speaker drops the whole line, and the script goes on without yielding.
        if (!speaker) return Continue;
        std::string line = Text(r.a3);
        if (const C_Character* member = Member()) SubstituteNames(line, *member);
        // Commands 3001 to 3003 pass 1 to 3 as the second argument. 3004 passes 0, as the composed
        // message above does, but still with the speaker's name.
        if (stage)
            Say(*stage, r.command == 3004 ? 0 : r.command - 3000, FieldText(speaker->fullName), line,
                static_cast<float>(r.a2));
        return Yield;
    }
    case 3007:
    case 3008:
    case 3009:
    case 3010:
        // Tested before the stage, so an unknown character gives Continue in both cases.
        if (!world.FindCharacter(r.a1)) return Continue;
        if (!stage) return Yield;
        if (r.command == 3007)
            stage->ShowPortrait(r.a1, r.a2, DramaLow16(r.a3), DramaHigh16(r.a3));
        else if (r.command == 3008)
            stage->HidePortrait(r.a1, r.a2);
        else if (r.command == 3009)
            stage->MovePortrait(r.a1, r.a2);
        else
            stage->SetPortraitAnimation(r.a1, r.a2);
        return Yield;
    case 6001:
        // The lock is kept in the world as well as on the stage, so it holds without a stage too.
        // A later 6001 with a1 zero does not take the extra bit away; 6002 clears both bits
        // whichever were set.
        world.scriptLock |= kDramaDialogLockBit;
        if (stage) stage->SetDialogInputLocked(true);
        if (r.a1 != 0) world.scriptLock |= kDramaDialogLockExtraBit;
        return Continue;
    case 6002:
        world.scriptLock &= ~kDramaDialogLockBit;
        if (stage) stage->SetDialogInputLocked(false);
        world.scriptLock &= ~kDramaDialogLockExtraBit;
        return Continue;
    case 6050:
        if (stage) NoteMissingPicture(r, stage->ShowEventPicture(r.a1, r.a2 != 0));
        return Continue;
    case 6051:
        if (stage) NoteMissingPicture(r, stage->ShowEndingPicture(r.a1, r.a2 != 0));
        return Continue;
    case 6052:
        if (stage)
            stage->ShowCaption(static_cast<float>(DramaLow16(r.a1)), static_cast<float>(DramaHigh16(r.a1)),
                               r.a2, Text(r.a3));
        return Continue;
    case 6053:
        // The video "anm\NAME" is only recorded as asked for, until a 6999 record resumes.
        if (SafeFileName(Text(r.a1), "video")) world.scriptLock |= kDramaVideoLockBit;
        return Continue;
    case 6065:
        if (stage) NoteMissingPicture(r, stage->FadeEndingPicture(r.a1, r.a2 != 0));
        // Unlike 6050 and 6051 this picture command yields, even when its template is missing.
        return Yield;
    default:
        return NotMine;
    }
}

// The callers hand over the result of the stage call directly: an empty key means the picture was
// found, any other key names the missing template. The warning does not stop the script.
void C_DramaRunner::NoteMissingPicture(const C_DramaRecord& r, const std::string& key) const
{
    if (!key.empty())
        world.WarnScript("Script " + std::to_string(drama.id) + ": no template " + key + " (command " +
                         std::to_string(r.command) + "); nothing is drawn");
}

// Commands 2005, 3006 and 6005 ask a player for input, so they test for a computer player before
// the stage and go on at once. The other screens open whoever is current.
C_DramaRunner::Step C_DramaRunner::RunSubScreenCommand(const C_DramaRecord& r)
{
    C_StageLink* stage = Stage();
    switch (r.command) {
    case 2004:
        if (stage) stage->OpenRoulette();
        return Yield;
    case 2005:
        if (Computer()) {
            // A computer player takes its bonus in the stat its profile favours.
            static constexpr int kStatOfProfile[5] = {-1, 0, 1, 3, 2};
            const int controller = world.GetMemberController(-1);
            C_Character* member = Member();
            // The range test keeps the -1 of entry 0, and anything beyond the table, from being
            // used as an index. Controllers 1 and 2 raise stats 0 and 1; 3 and 4 raise stats 3 and
            // 2.
            if (member && controller >= 1 && controller <= 4) {
                int32_t& stat = member->stats[kStatOfProfile[controller]];
                stat = static_cast<int32_t>(std::min<int64_t>(int64_t{stat} + 9, INT32_MAX));
            }
            return Continue;
        }
        if (stage) stage->OpenBonus();
        return Yield;
    case 2006:
    case 2007:
    case 2008:
        if (stage) {
            if (r.command == 2006)
                stage->OpenResultsVariant0();
            else if (r.command == 2007)
                stage->OpenResultsVariant1();
            else
                stage->OpenResultsVariant2();
        }
        return Yield;
    case 2009:
        if (stage) stage->OpenPartnerChoice();
        return Yield;
    case 2013:
        if (stage) stage->NextChoiceScene();
        return Yield;
    case 2014:
        if (stage) stage->NextEndingScene();
        return Yield;
    case 2016:
        if (stage) stage->OpenProfile();
        return Yield;
    case 2017:
        if (stage) stage->OpenHairstyle();
        return Yield;
    case 3006:
        if (Computer()) return Continue;
        if (stage) stage->OpenShop();
        return Yield;
    case 6005:
        if (Computer()) return Continue;
        // Stored even without a stage, but not for a computer player. ReadOptions writes the same
        // scratch slots, so a later choice replaces this value.
        drama.scratch[0] = r.a1;
        if (stage) stage->OpenGift(r.a1);
        return Yield;
    default:
        return NotMine;
    }
}

// Leaves the labels in drama.scratch[0] to [2], where they outlast this call, and the texts in the
// caller's array. The result is 1 to 3, since the first option counts even when it has no text.
int C_DramaRunner::ReadOptions(const C_DramaRecord& r, std::string texts[3])
{
    const int32_t strings[3] = {r.a1, r.a2, r.a3};
    for (int i = 0; i < 3; ++i) drama.scratch[i] = ParseOption(Text(strings[i]), texts[i]);
    return 1 + (texts[1].empty() ? 0 : 1) + (texts[2].empty() ? 0 : 1);
}

C_DramaRunner::Step C_DramaRunner::RunChoice(const C_DramaRecord& r)
{
    if (r.command != 3005) return NotMine;
    std::string texts[3];
    const int n = ReadOptions(r, texts);
    // A computer needs neither the texts nor a stage: the labels are already in scratch, so it
    // jumps to one of them at random and goes on.
    if (Computer()) {
        Jump(drama.scratch[plat::Rand() % n]);
        return Continue;
    }
    std::string shown;
    for (const std::string& text : texts) {
        if (text.empty()) continue;
        // Goes between options, not after the last: "Yes" and "No" become "Yes~l;No".
        if (!shown.empty()) shown += "~l;";
        shown += text;
    }
    // Runs after ParseOption has cut the texts, so an inserted name can make an option longer than
    // its 127 bytes.
    if (const C_Character* member = Member()) SubstituteNames(shown, *member);
    if (C_StageLink* stage = Stage()) stage->AskChoice(n, shown);
    return Yield;
}

C_DramaRunner::Step C_DramaRunner::RunAudioCommand(const C_DramaRecord& r)
{
    C_GameAudio* audio = world.p_AudioLink;
    switch (r.command) {
    case 4001:
        if (audio) {
            // The number is not padded: 12 gives "12.mp3", while EnterMapEvent names the music of
            // a place "0012.mp3". The two forms are different files to the audio manager.
            const std::string name = std::to_string(r.a1) + ".mp3";
            audio->StopMusic(name);
            audio->UnloadMusic(name);
        }
        return Continue;
    case 4002:
        if (audio) {
            // Sounds are stopped by number but started by name in 4005, so this reaches such a
            // sound only if it was named in the form "12.wav".
            const std::string name = std::to_string(r.a1) + ".wav";
            audio->StopSound(name);
            audio->UnloadSound(name);
        }
        return Continue;
    case 4005: {
        const std::string name = Text(r.a2);
        // The name is checked before the audio link, so SafeFileName sees a bad name even when
        // there is no audio.
        if (!name.empty() && SafeFileName(name, "sound") && audio) {
            audio->LoadSound(name);
            audio->PlaySound(name);
        }
        return Continue;
    }
    case 4008: {
        // The name stays for the whole run, as the music plays on after the script.
        static std::string s_Music;
        s_Music = std::to_string(r.a1) + ".mp3";
        if (audio) {
            // The old music stops before the new is loaded, so two pieces do not play together.
            audio->StopAllMusic();
            audio->LoadMusic(s_Music, true);
            audio->PlayMusic(s_Music);
        }
        return Continue;
    }
    default:
        return NotMine;
    }
}
