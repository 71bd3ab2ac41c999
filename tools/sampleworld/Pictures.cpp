// The pictures of the sample world: generated placeholders packed into the record database, and
// the sprite templates.
#include "PictureWriters.h"
#include "Placeholder.h"
#include "SampleWorld.h"

#include "packages/ResourceArchive.h"

#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct PictureRequest
{
    std::string name;
    int frameWidth;
    int frameHeight;
    std::string label;
    plat::Image image; // given pixels, used instead of a placeholder when not empty
};

std::vector<PictureRequest>& Pictures()
{
    static std::vector<PictureRequest> list;
    return list;
}

std::vector<qvtools::TemplateRecord>& Templates()
{
    static std::vector<qvtools::TemplateRecord> list;
    return list;
}

// What the engine itself draws: the loading animation, the pointer and the example templates.
void QueueEnginePictures()
{
    AddSamplePicture("loadinganimation-12-2-6.tga", 64, 64, "LOAD");
    AddSamplePicture("pointer.png", 32, 32, "PTR");
    AddSamplePicture("cursor/mouse-11-11-1.png", 32, 32, "CUR");
    AddSamplePicture("menu01/title-2-2-1.tga", 200, 60, "MNU_1_0");
    AddSamplePicture("scene/se0001-4-4-1.png", 96, 96, "SCN_SE_0001");
    AddSamplePicture("chara/c0001-2-2-1.tga", 120, 160, "C_0001");

    qvtools::TemplateRecord mouse{"MOUSE.txt", "cursor/mouse-11-11-1.png", 0, 0, {}};
    for (int shape = 0; shape < 11; ++shape) mouse.animations.push_back({shape, shape, 0.0f});
    AddSampleTemplate(mouse);
    AddSampleTemplate({"MNU_1_0.txt", "menu01/title-2-2-1.tga", 0, 0, {{0, 0, 0.0f}, {1, 1, 0.0f}}});
    AddSampleTemplate({"SCN_SE_0001.txt", "scene/se0001-4-4-1.png", -48, -48, {{0, 3, 0.1f}}});
    AddSampleTemplate({"C_0001.txt", "chara/c0001-2-2-1.tga", -60, -160, {{0, 1, 0.5f}}});
}

} // namespace

void AddSamplePicture(const std::string& name, int frameWidth, int frameHeight, const std::string& label)
{
    Pictures().push_back({name, frameWidth, frameHeight, label, {}});
}

void AddSampleImage(const std::string& name, const plat::Image& image)
{
    Pictures().push_back({name, image.width, image.height, "", image});
}

void AddSampleTemplate(const qvtools::TemplateRecord& record)
{
    Templates().push_back(record);
}

void WriteSampleWorldPictures(const std::string& dir)
{
    QueueEnginePictures();

    // Draw every picture into a staging folder, then pack it into a fresh database.
    const fs::path staging = fs::temp_directory_path() / ("qv-sampleworld-" + std::to_string(::getpid()));
    fs::remove_all(staging);
    for (const PictureRequest& p : Pictures()) {
        std::string label = p.label;
        if (label.empty()) label = fs::path(p.name).stem().string();
        const plat::Image img =
            p.image.width > 0 ? p.image
                              : qvtools::MakePlaceholder(label, p.frameWidth, p.frameHeight, qvtools::GridOfName(p.name));
        if (!qvtools::WriteBytes((staging / p.name).string(), qvtools::EncodeByName(img, p.name)))
            throw std::runtime_error("could not write picture " + p.name);
    }
    for (const char* ext : {".hst", ".dat", ".lock"}) fs::remove(fs::path(dir) / (std::string("orv") + ext));
    std::string why;
    int stored = -1;
    {
        C_ResourceArchive archive((fs::path(dir) / "orv").string(), 3);
        if (!archive.IsOpen())
            why = "could not create the record database in " + dir;
        else
            stored = archive.PackImages(staging.string(), &why);
    }
    fs::remove_all(staging);
    if (stored < 0) throw std::runtime_error("packing the pictures: " + why);

    if (!qvtools::WriteBytes((fs::path(dir) / "data/template/template.bin").string(),
                             qvtools::EncodeTemplates(Templates())))
        throw std::runtime_error("could not write data/template/template.bin");
}
