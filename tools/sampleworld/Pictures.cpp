// The pictures of the sample world: generated placeholders packed into the record database, and
// the sprite templates.
#include "PictureDatabase.h"
#include "PictureWriters.h"
#include "SampleWorld.h"
#include "packwriters/SimplePackWriter.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<qvtools::PictureRequest>& Pictures()
{
    static std::vector<qvtools::PictureRequest> list;
    return list;
}

qvtools::TemplateSet& Templates()
{
    static qvtools::TemplateSet set;
    return set;
}

std::vector<PackEntry>& HitMaps()
{
    static std::vector<PackEntry> list;
    return list;
}

// What the engine itself draws: the loading animation and the pointer, as placeholders where no
// writer of the world drew them (the toolkit's writer draws the loading animation). The toolkit's
// templates ("MOUSE.txt", "SCN_SE_0001.txt", "C_0001.txt") come from its own writer.
void QueueEnginePictures()
{
    for (const qvtools::PictureRequest& p : qvtools::EnginePictures()) {
        const auto drawn = [&](const qvtools::PictureRequest& q) { return q.name == p.name; };
        if (std::none_of(Pictures().begin(), Pictures().end(), drawn)) Pictures().push_back(p);
    }
}

} // namespace

void AddSamplePicture(const std::string& name, int frameWidth, int frameHeight, const std::string& label)
{
    Pictures().push_back({name, frameWidth, frameHeight, label, {}, {}});
}

void AddSampleImage(const std::string& name, const plat::Image& image)
{
    // Encoded at once: the queue then holds files, not the pixels of every picture of the world.
    std::vector<uint8_t> file = qvtools::EncodeByName(image, name);
    if (file.empty()) throw std::runtime_error("could not encode picture " + name);
    Pictures().push_back({name, image.width, image.height, "", {}, std::move(file)});
}

void AddSampleTemplate(const qvtools::TemplateRecord& record)
{
    Templates().Add(record);
}

void AddSampleHitMap(const std::string& name, const std::string& pcx)
{
    HitMaps().push_back({name, pcx});
}

void WriteSampleWorldPictures(const std::string& dir)
{
    QueueEnginePictures();

    const std::string why = qvtools::WritePictureDatabase(dir, Pictures());
    if (!why.empty()) throw std::runtime_error(why);

    if (!qvtools::WriteBytes((fs::path(dir) / "data/template/template.bin").string(),
                             qvtools::EncodeTemplates(Templates().Records())))
        throw std::runtime_error("could not write data/template/template.bin");

    if (!HitMaps().empty() && !WriteSimplePack((fs::path(dir) / "chkhit.dat").string(), HitMaps()))
        throw std::runtime_error("could not write chkhit.dat");
}
