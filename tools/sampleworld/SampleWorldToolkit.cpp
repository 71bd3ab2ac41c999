// The toolkit's part of the sample world: the pictures and templates of the buttons, the yes/no
// box and board, the dialogue window, the overlays and the drawn cursor, and the two menu sounds
// the yes/no box plays.
#include "SampleWorld.h"

#include "media/WaveWriter.h"

#include <filesystem>
#include <stdexcept>

namespace {

void QueueTemplate(const std::string& key, const std::string& picture, int offsetX, int offsetY,
                   int animations)
{
    qvtools::TemplateRecord record{key, picture, offsetX, offsetY, {}};
    for (int i = 0; i < animations; ++i) record.animations.push_back({i, i, 0.0f});
    AddSampleTemplate(record);
}

plat::Image Plain(int width, int height, plat::Argb colour)
{
    return {width, height, std::vector<plat::Argb>(static_cast<size_t>(width) * height, colour)};
}

} // namespace

void WriteSampleWorldToolkit(const std::string& dir)
{
    // Buttons: three cells (normal, hover, pressed), at most 72 pixels wide so yes and no never overlap.
    AddSamplePicture("menu02/yes-3-3-1.tga", 72, 32, "YES");
    AddSamplePicture("menu02/no-3-3-1.tga", 72, 32, "NO");

    // The question box, drawn at (0, 0): its offset puts it around the text (287, 304) and the
    // buttons at y 370.
    AddSamplePicture("menu02/yesnobox.png", 270, 150, "MNU_2_5");
    QueueTemplate("MNU_2_5.txt", "menu02/yesnobox.png", 265, 290, 1);
    // The shared board, drawn at its position; the buttons sit at (127, 130) and (200, 130) on it.
    AddSamplePicture("scene/ynboard.png", 300, 175, "SD_YNBOARD");
    QueueTemplate("SD_YNBOARD.txt", "scene/ynboard.png", 0, 0, 1);

    // One white pixel, stretched and tinted by the highlight bar, the fade and the tooltip.
    AddSampleImage("gui/white.png", Plain(1, 1, 0xFFFFFFFF));
    QueueTemplate("C_0001.txt", "gui/white.png", 0, 0, 1);

    // Faces of the dialogue window, drawn at the window's corner (0, 360): one animation each,
    // the picture just above the speaker's name.
    AddSamplePicture("gui/face-8-4-2.png", 120, 120, "FACE");
    QueueTemplate("GUI_0001.txt", "gui/face-8-4-2.png", 20, -40, 8);
    // The general window's own pictures (loaded by every dialogue window, shown by none).
    AddSampleImage("gui/white_pixel.png", Plain(1, 1, 0xFFFFFFFF));
    AddSamplePicture("gui/frame-9-3-3.tga", 16, 16, "F");
    AddSamplePicture("gui/title.tga", 120, 24, "TITLE");
    AddSamplePicture("gui/icon-9-3-3.tga", 16, 16, "I");

    // The pattern background: a full-screen back layer and four tile pictures.
    AddSamplePicture("scene/patternback.png", 800, 600, "SCN_SE_0001");
    QueueTemplate("SCN_SE_0001.txt", "scene/patternback.png", 0, 0, 1);
    AddSamplePicture("scene/patterntile-4-4-1.png", 40, 40, "T");
    QueueTemplate("SCN_SE_0002.txt", "scene/patterntile-4-4-1.png", 0, 0, 4);

    // The drawn cursor: one animation per shape, each frame large enough for the scroll arrows.
    AddSamplePicture("gui/mouse-11-11-1.png", 64, 64, "M");
    QueueTemplate("MOUSE.txt", "gui/mouse-11-11-1.png", 0, 0, 11);

    // Confirm and back: two short tones.
    namespace fs = std::filesystem;
    const fs::path sounds = fs::path(dir) / "sounds" / "Sound";
    struct Tone
    {
        const char* name;
        double hz;
    } tones[] = {{"8001.wav", 880.0}, {"8002.wav", 440.0}};
    for (const Tone& t : tones) {
        qvtools::WaveDef layout;
        layout.data = qvtools::SinePcm(2205, t.hz, 6000);
        if (!qvtools::WriteBytes((sounds / t.name).string(), qvtools::MakeWave(layout)))
            throw std::runtime_error(std::string("could not write sound ") + t.name);
    }
}
