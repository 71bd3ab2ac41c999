#pragma once
// A working folder of its own for a test program, with a record database of generated pictures
// (packed by the archive's own packer), made once per process and entered with chdir.
#include "PictureWriters.h"
#include "TempDir.h"
#include "packages/ResourceArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testworld {

inline plat::Image FlatFrames(int fw, int fh, int columns, int rows)
{
    plat::Image img{fw * columns, fh * rows, {}};
    img.pixels.resize(size_t(img.width) * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const int n = (y / fh) * columns + x / fw;
            img.pixels[size_t(y) * img.width + x] =
                0xFF000000u | uint32_t(0x101010 * (n + 1)) | uint32_t(x % fw);
        }
    return img;
}

// The folder Enter made; Leave removes it.
inline std::unique_ptr<EnteredTempDir>& Folder()
{
    static std::unique_ptr<EnteredTempDir> folder;
    return folder;
}

// Writes `pictures` (name, bytes) into a fresh folder, packs them as "orv" there and enters it.
inline void Enter(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& pictures)
{
    namespace fs = std::filesystem;
    Folder() = std::make_unique<EnteredTempDir>();
    ASSERT_FALSE(Folder()->Path().empty());
    const fs::path root = Folder()->Path();
    fs::create_directories(root / "src");
    for (const auto& [name, bytes] : pictures) {
        fs::create_directories((root / "src" / name).parent_path());
        std::ofstream(root / "src" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::string why;
    C_ResourceArchive packer("orv", 3);
    ASSERT_TRUE(packer.IsOpen());
    ASSERT_GT(packer.PackImages((root / "src").string(), &why), 0) << why;
}

// Goes back to where the process was and removes the folder of Enter.
inline void Leave()
{
    Folder().reset();
}

} // namespace testworld
