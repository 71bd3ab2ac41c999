/*
 * Builds the program's exception and reports it to the player and the developer. The constructor
 * used fixes kind, by which GetReportText decides whether to append the result, file and line;
 * both Show methods start from that text. Saying adds the player's words afterwards, and whether
 * they are empty decides which of ShowFatal's two paths runs.
 */
#include "engine/Error.h"

#include "engine/Console.h"

#include "platform/Cursor.h"
#include "platform/Encoding.h"
#include "platform/Exit.h"
#include "platform/MessageBox.h"
#include "platform/ResultName.h"
#include "platform/Window.h"
#include "platform/Words.h"

#include <cstdio>
#include <utility>

namespace {
const char kTitle[] = "Engine Exception";
} // namespace

void ReportFailureReason(const std::string& reason)
{
    std::fprintf(stderr, "%s\n", plat::Cp950ToUtf8(reason).c_str());
    if (C_Console* console = C_Console::GetInstance()) *console << reason << C_Console::endl;
}

Error::Error(std::string message) : kind(0), title(kTitle), message(std::move(message)), line(0), result(0) {}

// A null file becomes an empty string, since a std::string must not be built from a null pointer.
Error::Error(std::string message, const char* file, int line)
    : kind(1), title(kTitle), message(std::move(message)), file(file ? file : ""), line(line), result(0)
{
}

Error::Error(std::string message, const char* file, int line, int32_t result)
    : kind(2), title(kTitle), message(std::move(message)), file(file ? file : ""), line(line), result(result)
{
}

// The pointer leads into message, so it is valid only while this Error exists.
const char* Error::what() const noexcept
{
    return message.c_str();
}

std::string Error::GetReportText() const
{
    std::string text = message;
    if (kind == 2) text += "\nDirectX Error String: " + plat::ResultName(result);
    if (kind == 1 || kind == 2) text += "\n" + file + "\nLine " + std::to_string(line);
    return text;
}

// The result is a reference to this object; throwing it copies the finished error, so a temporary
// Error may end afterwards.
Error& Error::Saying(std::string words, std::string reason)
{
    playerWords = std::move(words);
    detail = std::move(reason);
    return *this;
}

void Error::ShowFatal() const
{
    const std::string text = GetReportText();
    plat::ShowSystemCursor(true); // the game hides it
    if (playerWords.empty()) {
        plat::ShowMessageBox(text, title, plat::BoxStyle::StopOk);
        return;
    }
    // The player is told in plain words; the file and line are for whoever mends the program.
    plat::ShowMessageBox(plat::Utf8ToCp950(playerWords), "Quorvane", plat::BoxStyle::StopOk);
    ReportFailureReason(plat::Utf8ToCp950(plat::PlayerWord("Developer's report:")) + "\n" +
                        (detail.empty() ? "" : detail + "\n") + title + ": " + text);
}

void Error::ShowNonFatal() const
{
    const std::string text = GetReportText() + "\nQuit Program?";
    plat::ShowSystemCursor(true);
    // Any answer but Yes lets the program go on.
    if (plat::ShowMessageBox(text, title, plat::BoxStyle::StopYesNo) != plat::BoxAnswer::Yes) return;
    if (plat::ShowMessageBox("Terminate now (exit(1)) ?", "Eject! Eject!", plat::BoxStyle::QuestionYesNo) ==
        plat::BoxAnswer::Yes)
        plat::Exit(1);
    // Reached when the second box is not answered with Yes.
    plat::PostQuit();
}
