// qv-sampleworld [--update] [--only-data] DIR: writes the sample world into DIR (made if missing).
//
// What a player keeps in a world is never overwritten: the settings file "Tevrin.ini", the photo
// album "photo.dat" and the saves folder "Saves" of DIR stay as they are (names in any letter case);
// the writer's own versions of them go only into a world that has none. The world is written into a
// staging folder inside DIR first and moved into place when complete, so a failed write leaves the
// old world whole. Last, DIR/sampleworld.stamp records which build of the writer wrote it.
//
// --update writes only when DIR holds no stamp or the stamp of another build of the writer (an
// older one, as after an update of the project); otherwise it says that the world is up to date.
//
// The writer writes only into a folder that is missing, empty or holds a stamp of its own: any other
// folder (a player's own copy of the game's data, say) is refused with one line saying why, and
// nothing in it changes.
//
// --only-data (for the tests of the staging and the keeping above) writes only the data files and
// the album, through the same staging and moving, under a stamp of its own: such a world is not one
// to play, and --update writes the whole world over it.
#include "SampleWorld.h"
#include "SampleWorldBoard.h"
#include "SampleWorldComputer.h"
#include "SampleWorldData.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char kStampName[] = "sampleworld.stamp";
const char kStampPrefix[] = "qv-sampleworld ";
// The stamp while the new world is moved into place: the writer's own, but no build's, so that a
// move cut short is written again by the next --update.
const char kStampWhileMoving[] = "qv-sampleworld writing\n";
const char kStagingName[] = ".sampleworld-new";

std::string Lower(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// The player's files of a world, compared without regard to letter case as the game finds them.
bool IsPlayersOwn(const std::string& name)
{
    const std::string lower = Lower(name);
    return lower == "tevrin.ini" || lower == "photo.dat" || lower == "saves";
}

// This build of the writer: a digest of its own program file, so that any change to what it writes
// (the writers are linked into it) gives another stamp.
std::string Stamp()
{
    std::ifstream self("/proc/self/exe", std::ios::binary);
    uint64_t hash = 14695981039346656037ull;
    char buffer[1 << 16];
    bool read = false;
    while (self.read(buffer, sizeof buffer) || self.gcount() > 0) {
        read = true;
        for (std::streamsize i = 0; i < self.gcount(); ++i) {
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ull;
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("qv-sampleworld ") + (read ? text : "unknown") + "\n";
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Why DIR is not the writer's to write into; empty when it is missing, empty (but for the staging
// folder of a write cut short) or holds a stamp of the writer.
std::string WhyNotOurs(const fs::path& dir)
{
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (!fs::exists(status)) return {};
    if (!fs::is_directory(status)) return dir.string() + " is not a folder";
    if (fs::is_regular_file(dir / kStampName, ec) && ReadText(dir / kStampName).rfind(kStampPrefix, 0) == 0)
        return {};
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.path().filename() != kStagingName) names.insert(e.path().filename().string());
    if (names.empty()) return {};
    const std::string more = names.size() > 1 ? " and " + std::to_string(names.size() - 1) + " more" : "";
    return dir.string() + " holds " + *names.begin() + more + " but no " + kStampName +
           ": it is not a sample world written by this writer, so nothing is written into it "
           "(name a new or empty folder)";
}

// Enough of the world for the keeping to matter: the data (with the settings file) and the album,
// without the pictures and sounds, which take most of a whole write.
void WriteData(const std::string& dir)
{
    WriteSampleWorldData(dir);
    WriteSampleWorldAlbum(dir);
}

void WriteAll(const std::string& dir)
{
    // The other areas' writers come first; the pictures last, since they pack what the others queued.
    WriteSampleWorldText(dir);
    WriteSampleWorldMedia(dir);
    WriteSampleWorldSubScreens(dir); // before the data: it queues texts of the text table
    WriteSampleWorldPawns(dir);      // the same
    WriteSampleWorldData(dir);
    WriteSampleWorldToolkit(dir);
    WriteSampleWorldRules(dir);
    WriteSampleWorldStage(dir);
    WriteSampleWorldMenus(dir);
    WriteSampleWorldInGameMenus(dir);
    WriteSampleWorldMiniGames(dir);
    WriteSampleWorldBoard(dir);
    WriteSampleWorldComputer(dir);
    WriteSampleWorldPictures(dir);
}

// Moves every entry of STAGING into DIR in place of the old one, except the player's own files
// where DIR has them already.
void MoveIntoPlace(const fs::path& staging, const fs::path& dir)
{
    std::set<std::string> kept;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (IsPlayersOwn(e.path().filename().string())) kept.insert(Lower(e.path().filename().string()));
    for (const fs::directory_entry& e : fs::directory_iterator(staging)) {
        const std::string name = e.path().filename().string();
        if (kept.count(Lower(name))) continue;
        fs::remove_all(dir / name);
        fs::rename(e.path(), dir / name);
    }
}

} // namespace

int main(int argc, char** argv)
{
    bool update = false, onlyData = false;
    int i = 1;
    for (; i < argc - 1; ++i) {
        const std::string option = argv[i];
        if (option == "--update" && !update)
            update = true;
        else if (option == "--only-data" && !onlyData)
            onlyData = true;
        else
            break;
    }
    if (argc < 2 || i != argc - 1) {
        std::fprintf(stderr, "usage: qv-sampleworld [--update] [--only-data] DIR\n");
        return 2;
    }
    const fs::path dir = argv[argc - 1];
    const fs::path staging = dir / kStagingName;
    try {
        if (const std::string why = WhyNotOurs(dir); !why.empty()) {
            std::fprintf(stderr, "qv-sampleworld: %s\n", why.c_str());
            return 1;
        }
        std::string stamp = Stamp();
        if (onlyData) stamp.insert(stamp.size() - 1, " data only");
        if (update && ReadText(dir / kStampName) == stamp) {
            std::printf("qv-sampleworld: %s is up to date\n", dir.string().c_str());
            return 0;
        }
        fs::create_directories(dir);
        fs::remove_all(staging);
        fs::create_directories(staging);
        if (onlyData)
            WriteData(staging.string());
        else
            WriteAll(staging.string());
        {
            std::ofstream moving(dir / kStampName, std::ios::binary | std::ios::trunc);
            if (!(moving << kStampWhileMoving) || !moving.flush())
                throw std::runtime_error("cannot write " + (dir / kStampName).string());
        }
        MoveIntoPlace(staging, dir);
        fs::remove_all(staging);
        std::ofstream out(dir / kStampName, std::ios::binary);
        if (!(out << stamp) || !out.flush())
            throw std::runtime_error("cannot write " + (dir / kStampName).string());
    } catch (const std::exception& e) {
        std::error_code ec;
        fs::remove_all(staging, ec);
        std::fprintf(stderr, "qv-sampleworld: %s\n", e.what());
        return 1;
    }
    return 0;
}
