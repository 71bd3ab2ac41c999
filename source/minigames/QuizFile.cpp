/*
 * Turns the bytes of the question file into checked question records. Load reads the file and
 * throws on failure, while Parse reports problems as text, with an empty text meaning success.
 * Parse draws on a small cursor-based Reader that tests the remaining length before it touches any
 * bytes.
 */
#include "minigames/QuizFile.h"

#include "engine/Error.h"
#include "engine/WholeFile.h"
#include "platform/Paths.h"

#include <cstring>

namespace quizfile {

namespace {

struct Reader
{
    const uint8_t* p;
    size_t size;
    size_t at = 0;

    bool U32(uint32_t& v)
    {
        // The cursor never passes size, so this subtraction cannot wrap around.
        if (size - at < 4) return false;
        v = uint32_t{p[at]} | uint32_t{p[at + 1]} << 8 | uint32_t{p[at + 2]} << 16 |
            uint32_t{p[at + 3]} << 24;
        at += 4;
        return true;
    }

    // Reads a count and then that many bytes, the closing NUL included. The text stops at the
    // first NUL but the cursor moves by the full count: 5 bytes holding "ab", NUL, "x", NUL give
    // "ab" and still advance 5.
    std::string String(std::string& out)
    {
        uint32_t n = 0;
        if (!U32(n)) return "the file ends inside a string's count";
        if (n == 0 || n > kMaxString) return "a string of " + std::to_string(n) + " bytes";
        if (size - at < n) return "a string runs past the end of the file";
        if (p[at + n - 1] != 0) return "a string without its closing NUL";
        const char* text = reinterpret_cast<const char*>(p + at);
        out.assign(text, strnlen(text, n));
        at += n;
        return {};
    }
};

} // namespace

std::string Parse(const uint8_t* bytes, size_t size, std::vector<C_SmallGame04_Question>& out)
{
    out.clear();
    Reader r{bytes, size};
    std::vector<C_SmallGame04_Question> questions;
    questions.reserve(kQuestions);
    for (int i = 0; i < kQuestions; ++i) {
        C_SmallGame04_Question q;
        std::string why = r.String(q.question);
        // The first failure ends the loop and skips the later checks, so its message is the one
        // reported.
        for (int k = 0; k < 4 && why.empty(); ++k) why = r.String(q.answers[k]);
        uint32_t correct = 0;
        if (why.empty() && !r.U32(correct)) why = "the file ends inside a correct answer";
        if (why.empty() && (correct < 1 || correct > 4))
            why = "correct answer " + std::to_string(int32_t(correct));
        if (!why.empty()) return "question " + std::to_string(i + 1) + ": " + why;
        q.correct = int32_t(correct);
        questions.push_back(std::move(q));
    }
    // Filled only once every record has passed; on an error the caller's vector stays empty, as it
    // was cleared at the start.
    out = std::move(questions);
    return {};
}

std::vector<C_SmallGame04_Question> Load(const std::string& path)
{
    std::vector<uint8_t> bytes;
    std::string unreadable;
    if (!ReadWholeFile(plat::ResolvePath(path), bytes, &unreadable))
        throw Error("quizfile::Load(): cannot open " + path + (unreadable.empty() ? "" : ": " + unreadable),
                    __FILE__, __LINE__);
    std::vector<C_SmallGame04_Question> questions;
    const std::string why = Parse(bytes.data(), bytes.size(), questions);
    if (!why.empty()) throw Error("quizfile::Load(): " + path + " is damaged: " + why, __FILE__, __LINE__);
    return questions;
}

} // namespace quizfile
