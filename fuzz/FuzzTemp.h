#pragma once
// A private working folder for one fuzzing process.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

inline const std::string& FuzzDir()
{
    static const std::string dir = [] {
        // A memory file system when there is one: every input is written to a file, and rewriting
        // a file on a disk file system waits for the disk.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "qv-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    // Registered after the name exists, so it runs before the name is destroyed.
    static const bool cleanup = std::atexit([] {
                                    std::error_code ignored;
                                    std::filesystem::remove_all(dir, ignored);
                                }) == 0;
    (void)cleanup;
    return dir;
}

inline void FuzzWrite(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
