// Texts come from the data files: any bytes laid out in a text box must stay inside the text.
// The first two bytes pick the font height and the box; the rest is the text.
#include "Ui/FontDrawer.h"

#include "platform/Headless.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static C_FontDrawer* drawer = [] {
        plat::SetHeadless(true);
        return C_FontDrawer::GetInstance();
    }();
    if (size < 2) return 0;
    const int heights[4] = {0, 16, 20, 24};
    const int height = heights[data[0] & 3];
    const double width = 20 + (data[0] >> 2) * 10;
    const double boxHeight = 20 + data[1];
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    drawer->SetClock(static_cast<float>(data[1]) / 16.0f);
    drawer->DrawTextBox({0, 0}, {width, boxHeight}, height, text, 0xFFFFFFFF, (data[1] & 1) ? -1.0f : 0.0f);
    drawer->DrawTextBoxAtSpeed({0, 0}, {width, boxHeight}, height, text, 0xFFFFFFFF, 0.0f, 0.01f);
    for (const auto& run : drawer->GetTextRuns()) {
        // Every run lies inside the text.
        if (run.text.data() < text.data() || run.text.data() + run.text.size() > text.data() + text.size())
            __builtin_trap();
    }
    return 0;
}
