#pragma once
// A fresh folder below the system's temporary folder, removed with everything in it at the end.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string operator/(const std::string& name) const { return path + "/" + name; }
    const std::string& Path() const { return path; }

private:
    std::string path;
};

// A TempDir that is also the working folder while it exists: the process goes back to the folder it
// was in before the folder is removed. For test programs whose every test works in one folder.
class EnteredTempDir : public TempDir
{
public:
    EnteredTempDir()
    {
        std::error_code ec;
        previous = std::filesystem::current_path(ec);
        if (!Path().empty()) std::filesystem::current_path(Path(), ec);
    }
    ~EnteredTempDir()
    {
        std::error_code ec;
        std::filesystem::current_path(previous.empty() ? std::filesystem::temp_directory_path() : previous,
                                      ec);
    }

private:
    std::filesystem::path previous;
};

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Overwrites bytes of PATH at OFFSET.
inline void PatchFile(const std::string& path, long offset, const std::string& bytes)
{
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string U32Bytes(uint32_t v)
{
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}
