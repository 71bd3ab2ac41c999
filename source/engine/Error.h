#pragma once
// The one exception type of the program. Thrown by value, caught by reference:
//   throw Error("C_X::Y(): text", __FILE__, __LINE__);
// Kinds: 0 message only; 1 with the source file and line; 2 with a platform result code as well.
#include <cstdint>
#include <exception>
#include <string>

// Writes the reason behind a failure (CP950) as a line of its own on stderr and, when the console
// exists, on the console: an Error keeps the failure's fixed text, and the reason is still seen.
void ReportFailureReason(const std::string& reason);

class Error : public std::exception
{
public:
    explicit Error(std::string message);
    Error(std::string message, const char* file, int line);
    Error(std::string message, const char* file, int line, int32_t result);

    // The message, so that an Error caught as a standard exception still says what failed.
    const char* what() const noexcept override;

    // The message; for kind 2 "\nDirectX Error String: " and the result's name; for kinds 1 and 2
    // "\n", the file, "\nLine " and the line.
    std::string GetReportText() const;

    // Words for the player (UTF-8, in the player's language: plat::PlayerWord) saying what is missing
    // and what to do, for a failure the player can mend; `detail` (CP950) is the reason behind it for
    // the developer's part. Returns the error, for `throw Error(...).Saying(...)`.
    Error& Saying(std::string playerWords, std::string detail = {});
    const std::string& GetPlayerWords() const { return playerWords; }

    // The report in a stop box (the system cursor is shown first); returns when it is closed. An
    // error with the player's words shows those instead, and the report follows them on stderr and
    // the console as the developer's part.
    void ShowFatal() const;

    // The report with "\nQuit Program?". No: returns. Yes: asks again whether to end at once; Yes
    // ends the process with code 1 without teardown, No posts the quit message for the normal end.
    void ShowNonFatal() const;

    int32_t GetKind() const { return kind; }
    const std::string& GetTitle() const { return title; }
    const std::string& GetMessage() const { return message; }
    const std::string& GetFile() const { return file; }
    int32_t GetLine() const { return line; }
    int32_t GetResult() const { return result; }

private:
    int32_t kind;
    std::string title;
    std::string message;
    std::string file;
    int32_t line;
    int32_t result;
    std::string playerWords;
    std::string detail;
};
