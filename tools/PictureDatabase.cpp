/*
 * Turns a list of picture requests into a fresh "orv" record database. Each request is settled in
 * a fixed order: bytes already encoded win, then given pixels, then a drawn placeholder. The
 * results pass through a staging folder named after the process, from which the archive packs
 * them. The old database files go only after every picture has been written, so a failed write
 * leaves them in place, while a failed pack does not.
 */
#include "PictureDatabase.h"

#include "PictureWriters.h"
#include "Placeholder.h"
#include "TemplateWriter.h"
#include "packages/ResourceArchive.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qvtools {

std::vector<PictureRequest> EnginePictures()
{
    return {{"loadinganimation-12-2-6.tga", 64, 64, "LOAD", {}, {}}, {"pointer.png", 32, 32, "PTR", {}, {}}};
}

std::string WritePictureDatabase(const std::string& dir, const std::vector<PictureRequest>& pictures)
{
    // Draw every picture into a staging folder, then pack it into a fresh database.
    // The staging folder goes on every way out, a failed write included.
    struct Staging
    {
        fs::path path = fs::temp_directory_path() / ("qv-pictures-" + std::to_string(::getpid()));
        // Leftovers of an earlier process with the same id would otherwise be packed along with
        // the new pictures.
        Staging() { Remove(); }
        ~Staging() { Remove(); }
        void Remove() const
        {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } const stagingDir;
    const fs::path& staging = stagingDir.path;
    std::error_code ec;
    for (const PictureRequest& p : pictures) {
        const std::string path = (staging / p.name).string();
        if (!p.file.empty()) {
            if (!WriteBytes(path, p.file)) return "could not write " + p.name;
            continue;
        }
        const std::string label = p.label.empty() ? fs::path(p.name).stem().string() : p.label;
        // Given pixels are encoded where they lie; only placeholders are drawn here.
        const plat::Image drawn =
            p.image.width > 0 ? plat::Image{}
                              : MakePlaceholder(label, p.frameWidth, p.frameHeight, GridOfName(p.name));
        if (!WriteBytes(path, EncodeByName(p.image.width > 0 ? p.image : drawn, p.name)))
            return "could not write " + p.name;
    }
    fs::create_directories(dir, ec);
    for (const char* ext : {".hst", ".dat", ".lock"})
        fs::remove(fs::path(dir) / (std::string("orv") + ext), ec);
    std::string why;
    // Stays negative when the archive does not open, so both failures end in the same error
    // return. The block below destroys the archive before the function returns.
    int stored = -1;
    {
        C_ResourceArchive archive((fs::path(dir) / "orv").string(), 3);
        if (!archive.IsOpen())
            why = "could not create the record database in " + dir;
        else
            stored = archive.PackImages(staging.string(), &why);
    }
    return stored < 0 ? "packing the pictures: " + why : std::string();
}

} // namespace qvtools
