#include "Ui/FontDrawer.h"

#include "engine/Error.h"
#include "engine/Timer.h"

#include <cmath>

namespace {

C_FontDrawer* g_FontDrawer = nullptr;

// The result code reported when a font cannot be made (there is no device call to blame).
constexpr int kFontFailure = static_cast<int>(0x80004005); // E_FAIL

// The outline: eight black copies around the text, in this order, before the text itself.
constexpr int kOutline[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

} // namespace

const char* const C_FontDrawer::kDefaultFace = "\xBC\xD0\xB7\xA2\xC5\xE9"; // the Kai face
const char* const C_FontDrawer::kOtherFace = "\xB2\xD3\xA9\xFA\xC5\xE9";   // the Ming face

C_FontDrawer* C_FontDrawer::GetInstance()
{
    if (!g_FontDrawer) g_FontDrawer = new C_FontDrawer();
    return g_FontDrawer;
}

C_FontDrawer::C_FontDrawer()
    : m_Palette{0xFFFFFFFF, 0xFFFFF468, 0xFFF6AAB5, 0xFFF6AAB5, 0xFFA2D39C,
                0xFFC0D2F9, 0xFFFF0000, 0xFFFFB55B, 0xFF0000FF, 0xFFFF3700}
{
    m_TextRuns.reserve(32);
    m_Fonts.reserve(8);
    m_FontDescriptions.reserve(8);
    CreateDefaultFont();
    g_FontDrawer = this;
}

C_FontDrawer::~C_FontDrawer()
{
    if (g_FontDrawer == this) g_FontDrawer = nullptr;
}

int C_FontDrawer::AddFont(int height, const char* face)
{
    FontDescription description;
    description.height = height;
    description.width = height / 2;
    description.face = face;
    std::string reason;
    std::unique_ptr<plat::Font> font = plat::Font::Open(face, height, description.width, reason);
    if (!font) {
        Error error("Cant not create ID3DXFONT", __FILE__, __LINE__, kFontFailure);
        // A face that is not installed is the player's to mend; the reason goes with the report.
        if (std::string words = plat::MissingFontWords(face); !words.empty())
            throw error.Saying(words, reason);
        ReportFailureReason(reason);
        throw error;
    }
    m_FontDescriptions.push_back(std::move(description));
    m_Fonts.push_back(std::move(font));
    return static_cast<int>(m_Fonts.size()) - 1;
}

void C_FontDrawer::CreateDefaultFont()
{
    AddFont(m_DefaultHeight, kDefaultFace);
}

int C_FontDrawer::GetFontIndex(int height)
{
    if (height == 0) return 0;
    for (size_t i = 0; i < m_FontDescriptions.size(); ++i) {
        if (m_FontDescriptions[i].height == height) return static_cast<int>(i);
    }
    return AddFont(height, kOtherFace);
}

void C_FontDrawer::Update()
{
    if (C_Timer* timer = C_Timer::Get()) m_Clock = static_cast<float>(timer->GetGameSeconds());
}

void C_FontDrawer::SetTextSpeed(int level)
{
    m_TextSpeedLevel = level;
    // Worked out in double and only then stored: in float the levels land a step off the table.
    if (level >= 1 && level <= 10) m_SecondsPerCharacter = static_cast<float>(0.15 - 0.01 * level);
}

int C_FontDrawer::GetRasterisedGlyphs() const
{
    int total = 0;
    for (const auto& font : m_Fonts) total += font->RasterisedGlyphs();
    return total;
}

void C_FontDrawer::DrawLine(int fontIndex, int x, int y, std::string_view text, uint32_t colour)
{
    plat::Font& font = *m_Fonts[fontIndex];
    // Each copy is clipped to its own corner plus (1024, 768), which only ever cuts the far side.
    if (m_Outline) {
        for (const auto& offset : kOutline) {
            const int ox = x + offset[0];
            const int oy = y + offset[1];
            font.Draw(text, ox, oy, {ox, oy, ox + 1024, oy + 768}, 0xFF000000);
        }
    }
    font.Draw(text, x, y, {x, y, x + 1024, y + 768}, colour);
}

void C_FontDrawer::DrawString(const C_Vector2* position, int height, const std::string& text, uint32_t colour,
                              int count)
{
    const int index = GetFontIndex(height);
    std::string_view shown = text;
    if (count >= 0 && static_cast<size_t>(count) < shown.size()) {
        size_t end = static_cast<size_t>(count);
        // Never cut a double-byte character in half.
        size_t i = 0;
        while (i < end) i += plat::IsLeadByte(static_cast<uint8_t>(shown[i])) ? 2 : 1;
        shown = shown.substr(0, std::min(i, shown.size()));
    }
    DrawLine(index, static_cast<int>(position->x), static_cast<int>(position->y), shown, colour);
}

bool C_FontDrawer::DrawTextBox(C_Vector2 position, C_Vector2 size, int fontHeight, const std::string& text,
                               uint32_t colour, float startTime, float /*unused*/)
{
    return LayOutAndDraw(position, size, fontHeight, text, colour, startTime, m_SecondsPerCharacter);
}

bool C_FontDrawer::DrawTextBoxAtSpeed(C_Vector2 position, C_Vector2 size, int fontHeight,
                                      const std::string& text, uint32_t colour, float startTime,
                                      float secondsPerCharacter)
{
    return LayOutAndDraw(position, size, fontHeight, text, colour, startTime, secondsPerCharacter);
}

bool C_FontDrawer::LayOutAndDraw(C_Vector2 position, C_Vector2 size, int fontHeight, const std::string& text,
                                 uint32_t colour, float startTime, float secondsPerCharacter)
{
    const int fontIndex = GetFontIndex(fontHeight);
    const FontDescription& font = m_FontDescriptions[fontIndex];
    m_DrawingRect = {static_cast<int>(position.x), static_cast<int>(position.y),
                     static_cast<int>(position.x + size.x), static_cast<int>(position.y + size.y)};
    m_LineGap = font.height / 3;
    const int pitch = font.height + m_LineGap;
    const double columnsValue = size.x / font.width - 1;
    m_TextRuns.clear(); // keeps its storage: a text box redrawn every frame allocates nothing

    // A box without a single column holds nothing.
    if (!(columnsValue >= 1)) return false;
    const int columns = static_cast<int>(std::min(columnsValue, 1.0e6));

    // How many characters are shown. A start later than the clock shows nothing yet, and a
    // speed of zero shows everything at once.
    const size_t length = text.size();
    size_t limit = length;
    if (startTime >= 0) {
        const float elapsed = m_Clock - startTime;
        if (!(elapsed > 0)) return false;
        const double characters = secondsPerCharacter > 0
                                      ? std::trunc(static_cast<double>(elapsed / secondsPerCharacter))
                                      : length + 1.0;
        limit = static_cast<size_t>(std::min(characters, length + 1.0));
    }
    if (limit == 0) return false;

    const char* bytes = text.data();
    size_t runStart = 0;
    size_t runLength = 0;
    int runColumn = 0;
    int line = 0;
    int linesBegun = 1;
    uint32_t current = colour;
    size_t revealed = 0;
    bool complete = false;
    auto closeRun = [&](size_t bytesInRun) {
        m_TextRuns.push_back({std::string_view(bytes + runStart, bytesInRun), current, runColumn, line});
    };
    auto newLine = [&](size_t nextStart) {
        runStart = nextStart;
        runLength = 0;
        runColumn = 0;
        ++line;
        ++linesBegun;
    };

    size_t i = 0;
    while (i < length) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        if (b == '~') {
            // A code is "~", its character and one more; a text cut inside a code ends there.
            if (i + 2 >= length) {
                if (revealed < limit) {
                    closeRun(runLength);
                    complete = true;
                }
                break;
            }
            const char code = bytes[i + 1];
            closeRun(runLength);
            if (code >= '0' && code <= '9') {
                current = m_Palette[code - '0'];
                runColumn += static_cast<int>(runLength);
                runStart = i + 3;
                runLength = 0;
            } else if (code == 'l' || code == 'L') {
                newLine(i + 3);
            } else {
                // An unknown code shows nothing and changes nothing.
                runColumn += static_cast<int>(runLength);
                runStart = i + 3;
                runLength = 0;
            }
            i += 3;
        } else {
            const size_t characterLength = plat::IsLeadByte(b) && i + 1 < length ? 2 : 1;
            ++revealed;
            runLength += characterLength;
            i += characterLength;
            const size_t end = static_cast<size_t>(runColumn) + runLength;
            if (end == static_cast<size_t>(columns)) {
                closeRun(runLength);
                newLine(i);
            } else if (end > static_cast<size_t>(columns)) {
                // A double-byte character that would straddle the edge begins the next line.
                closeRun(runLength - characterLength);
                newLine(i - characterLength);
                runLength = characterLength;
            }
        }
        if (i >= length && revealed < limit) {
            closeRun(runLength);
            complete = true;
            break;
        }
        if (revealed >= limit) {
            closeRun(runLength);
            break;
        }
        if (linesBegun * pitch > size.y) break;
    }

    for (const TextRun& run : m_TextRuns) {
        const double x = position.x + static_cast<double>(font.width) * run.column;
        const double y = position.y + static_cast<double>(pitch) * run.line;
        DrawLine(fontIndex, static_cast<int>(x), static_cast<int>(y), run.text, run.colour);
    }
    return complete;
}
