#pragma once
// Modal message boxes owned by the main window (when it exists). Texts are CP950 bytes; they are
// converted to UTF-8 where they leave the program. Every box is traced as "box TEXT" first.
// Without a display (headless, or when SDL cannot show a box) the caption and text go to stderr and
// the default answer is given: Ok for StopOk, No for the yes/no styles.
#include <string>

namespace plat {

enum class BoxStyle
{
    StopOk,        // stop icon, one OK button
    StopYesNo,     // stop icon, Yes and No
    QuestionYesNo, // question icon, Yes and No
};

enum class BoxAnswer
{
    Ok,
    Yes,
    No
};

BoxAnswer ShowMessageBox(const std::string& text, const std::string& caption, BoxStyle style);

} // namespace plat
