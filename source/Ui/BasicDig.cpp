/*
 * Keeps a movable, resizable window and draws it from four pictures. Init stores the geometry and
 * switches, then loads the pictures, whose frame sizes serve both the hit test and the drawing.
 * Update reads the mouse into members; unless the window is fixed, a press picks the zone under
 * the mouse and later held updates move or resize by it. Draw lays out the parts from the same
 * position and size, then puts the text inside the frame.
 */
#include "BasicDig.h"

#include "engine/InputState.h"

C_BasicDig::C_BasicDig()
{
    // Loads pictures at once, so the UI backend must be usable before a window is constructed.
    Init(0, 0, 200, 100, true, true, true, true, "gui/");
}

C_BasicDig::~C_BasicDig() = default;

void C_BasicDig::Init(double left, double top, int w, int h, bool background, bool frame, bool title,
                      bool icons, const std::string& imageFolder)
{
    x = left;
    y = top;
    width = w;
    height = h;
    showBackground = background;
    showFrame = frame;
    showTitle = title;
    showIcons = icons;
    folder = imageFolder;
    frameAlpha = titleAlpha = 255;
    backA = backR = backG = backB = 255;
    backColour = 0xFFFFFFFF;
    fixed = 0;
    zone = -1;
    C_UiBackend& ui = C_UiBackend::Get();
    // Both positions start equal, so no movement is pending before the first press.
    mouseX = lastMouseX = ui.GetMouseX();
    mouseY = lastMouseY = ui.GetMouseY();
    active = 1;
    // Must come after folder is set, since the picture paths are built from it.
    LoadImages();
}

void C_BasicDig::LoadImages()
{
    C_UiBackend& ui = C_UiBackend::Get();
    sprites[kWhitePixel] = ui.MakePicture(folder + "white_pixel.png");
    sprites[kFrame] = ui.MakePicture(folder + "frame-9-3-3.tga");
    sprites[kTitle] = ui.MakePicture(folder + "title.tga");
    sprites[kIcons] = ui.MakePicture(folder + "icon-9-3-3.tga");
    // The sizes are those of one frame, not of the whole picture. DrawParts divides by the pixel
    // and cell sizes, so they must not be zero.
    pixelWidth = sprites[kWhitePixel]->GetFrameWidth();
    pixelHeight = sprites[kWhitePixel]->GetFrameHeight();
    cellWidth = sprites[kFrame]->GetFrameWidth();
    cellHeight = sprites[kFrame]->GetFrameHeight();
    titleWidth = sprites[kTitle]->GetFrameWidth();
    titleHeight = sprites[kTitle]->GetFrameHeight();
    iconWidth = sprites[kIcons]->GetFrameWidth();
    iconHeight = sprites[kIcons]->GetFrameHeight();
}

namespace {
// 0, 1 or 2 for the first cell, the middle and the last cell along one axis; -1 on a border line
// between them or outside. The comparisons are strict on purpose.
int Band(int m, double start, int length, int cell)
{
    // With start 0, length 200 and cell 10, 5 gives 0, 100 gives 1 and 195 gives 2, while 10 and
    // 190 give -1.
    if (start < m && m < start + cell) return 0;
    if (start + cell < m && m < start + length - cell) return 1;
    if (start + length - cell < m && m < start + length) return 2;
    return -1;
}
} // namespace

int C_BasicDig::HitZone(int mx, int my) const
{
    const int column = Band(mx, x, width, cellWidth);
    const int row = Band(my, y, height, cellHeight);
    if (column < 0 || row < 0) return -1;
    // Rows count from the top: 0 to 2 are the top row, 4 is the middle and 8 is the bottom right
    // corner. The switch in UpdateDrag depends on this numbering.
    return 3 * row + column;
}

void C_BasicDig::TrackDrag()
{
    if (leftButton == kInputPressed) {
        // The zone is chosen at the press and kept while the button is held, so a fast mouse that
        // leaves the cell still drags the same part.
        zone = HitZone(mouseX, mouseY);
        lastMouseX = mouseX;
        lastMouseY = mouseY;
    }
}

void C_BasicDig::UpdateDrag()
{
    if (leftButton == kInputHeld) {
        dx = mouseX - lastMouseX;
        dy = mouseY - lastMouseY;
        // Each step is measured from the previous update, not from the press, so the movement is
        // not added twice.
        lastMouseX = mouseX;
        lastMouseY = mouseY;
        switch (zone) {
        case 0:
        case 1:
        case 2:
            x += dx;
            y += dy;
            break;
        case 3:
            // The left edge follows the mouse while the right edge stays: x 100 and width 200 with
            // dx 10 become 110 and 190, still ending at 300.
            width -= dx;
            x += dx;
            break;
        case 5:
            width += dx;
            break;
        case 6:
            width -= dx;
            x += dx;
            height += dy;
            break;
        case 7:
            height += dy;
            break;
        case 8:
            width += dx;
            height += dy;
            break;
        default:
            break;
        }
    } else if (leftButton == kInputReleased) {
        if (zone > 0) zone = -1;
    }
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    // Keeps at least one unit between the border cells, so the middle band exists and the stretch
    // factors in DrawParts stay positive. With a cell of 10 the smallest width is 21.
    if (width <= 2 * cellWidth) width = 2 * cellWidth + 1;
    if (height <= 2 * cellHeight) height = 2 * cellHeight + 1;
}

void C_BasicDig::Update()
{
    if (!active) return;
    C_UiBackend& ui = C_UiBackend::Get();
    mouseX = ui.GetMouseX();
    mouseY = ui.GetMouseY();
    leftButton = ui.GetMouseButtonState(0);
    rightButton = ui.GetMouseButtonState(1);
    // A fixed window still gets fresh mouse values; it skips the drag and also the limits applied
    // in UpdateDrag.
    if (!fixed) {
        TrackDrag();
        UpdateDrag();
    }
}

void C_BasicDig::DrawParts()
{
    // Puts an alpha into the top byte over white, so the picture keeps its own colours: 128 gives
    // 0x80FFFFFF.
    const auto white = [](int alpha) { return (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu; };
    if (showBackground) {
        sprites[kWhitePixel]->SetFrame(0);
        sprites[kWhitePixel]->Render(x, y, static_cast<double>(width) / pixelWidth,
                                     static_cast<double>(height) / pixelHeight, backColour);
    }
    if (showFrame) {
        C_UiPicture& f = *sprites[kFrame];
        const uint32_t c = white(frameAlpha);
        // The edge cells are scaled to fill the gap between the corners: width 200 and cell 10
        // give 180 / 10 = 18.
        const double stretchX = static_cast<double>(width - 2 * cellWidth) / cellWidth;
        const double stretchY = static_cast<double>(height - 2 * cellHeight) / cellHeight;
        const double right = x + width - cellWidth;
        const double bottom = y + height - cellHeight;
        // Cell 4, the middle, is left out so that the background shows through there.
        const struct
        {
            int cell;
            double px, py, sx, sy;
        } cells[] = {
            {0, x, y, 1, 1},
            {1, x + cellWidth, y, stretchX, 1},
            {2, right, y, 1, 1},
            {3, x, y + cellHeight, 1, stretchY},
            {5, right, y + cellHeight, 1, stretchY},
            {6, x, bottom, 1, 1},
            {7, x + cellWidth, bottom, stretchX, 1},
            {8, right, bottom, 1, 1},
        };
        for (const auto& e : cells) {
            f.SetFrame(e.cell);
            f.Render(e.px, e.py, e.sx, e.sy, c);
        }
    }
    if (showTitle) {
        sprites[kTitle]->SetFrame(0);
        sprites[kTitle]->Render(x, y - titleHeight, 1, 1, white(titleAlpha));
    }
    if (showIcons) {
        C_UiPicture& icons = *sprites[kIcons];
        for (int i = 0; i < 3; ++i) {
            icons.SetFrame(i);
            // The icons are aligned to the right edge: with width 200 and icons 16 wide they start
            // at 152, 168 and 184 from x. They sit above y, outside the area HitZone tests.
            icons.Render(x + width - (3 - i) * iconWidth, y - iconHeight, 1, 1, white(titleAlpha));
        }
    }
}

void C_BasicDig::Draw()
{
    if (!active) return;
    DrawParts();
    if (!text.empty())
        C_UiBackend::Get().DrawTextBox(x + cellWidth + 5, y + cellHeight + 5, width - 2 * cellWidth - 5,
                                       height - 2 * cellHeight - 5, 0, text, 0xFFFFFFFF, textStart);
}
