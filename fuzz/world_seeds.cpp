// Writes the starting corpus of a world or text fuzz target: the sample world's own files, written
// by its data writer, and a few smaller ones of the record writers.
//   qv_world_fuzz_seeds KIND DIR
//   (KIND: items, npc, names, texts, settings, drama, textbox, readlines)
#include "packages/CmbLnkPack.h"
#include "platform/Encoding.h"
#include "sampleworld/SampleWorldData.h"
#include "world/ReadLines.h"
#include "world/RecordFiles.h"
#include "world/RecordWriters.h"
#include "world/TextTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Big5(const char* utf8)
{
    return plat::Utf8ToCp950(utf8);
}

std::string WorldDir()
{
    return (fs::temp_directory_path() / ("qv-world-seeds-" + std::to_string(::getpid()))).string();
}

// The sample world's data folder, written once into a folder of its own.
const std::string& SampleWorld()
{
    static const std::string dir = [] {
        fs::create_directories(WorldDir());
        WriteSampleWorldData(WorldDir());
        return WorldDir();
    }();
    return dir;
}

std::string Built(std::string (*build)(const std::vector<qvtools::TextRecord>&, std::string&),
                  const std::vector<qvtools::TextRecord>& records)
{
    std::string out;
    build(records, out);
    return out;
}

std::string Settings(const std::vector<std::string>& records)
{
    const std::string path = SampleWorld() + "/seed.ini";
    qvtools::WriteSettingsFile(path, records);
    return Slurp(path);
}

std::vector<std::string> Seeds(const std::string& kind)
{
    const std::string world = SampleWorld();
    const std::vector<qvtools::TextRecord> few = {{1, "a"}, {2, ""}, {70000, Big5("中文的名字")}};
    std::vector<qvtools::TextRecord> many; // texts of every length up to the longest a record holds
    for (uint32_t i = 0; i < 24; ++i)
        many.emplace_back(3000 + i, std::string(i * 21 + (i == 23 ? 28 : 0), 'a' + i));
    const std::vector<qvtools::TextRecord> names = {
        {2001, "abc"}, {2002, Big5("陳美玲")}, {1001, "12345678901"}};
    if (kind == "items") {
        std::vector<qvtools::ItemDef> items(2);
        items[0].id = 1;
        items[0].name = "x";
        items[1].id = 2;
        items[1].name = Big5("卡片");
        items[1].text = std::string(127, 't');
        std::string two;
        qvtools::BuildItemFile(items, two);
        for (int i = 0; i < 10; ++i) {
            qvtools::ItemDef item;
            item.id = 1001 + i;
            item.page = 1 + i % 3;
            item.price = i * 100 - 50;
            item.name = std::string(static_cast<size_t>(i + 5), 'n');
            item.bonuses[i % 6] = i;
            items.push_back(item);
        }
        std::string twelve;
        qvtools::BuildItemFile(items, twelve);
        return {Slurp(world + "/item.dat"), two, twelve};
    }
    if (kind == "npc")
        return {Slurp(world + "/npc.dat"), Built(qvtools::BuildNpcFile, few),
                Built(qvtools::BuildNpcFile, names)};
    if (kind == "names")
        return {Slurp(world + "/pcevent.dat"), Built(qvtools::BuildTextFile, few),
                Built(qvtools::BuildTextFile, names)};
    if (kind == "texts")
        return {Slurp(world + "/resource.dat"), Built(qvtools::BuildTextFile, few),
                Built(qvtools::BuildTextFile, many)};
    if (kind == "settings")
        return {Slurp(world + "/Tevrin.ini"), Settings({"walkspeed=10"}),
                Settings({"Player2=" + Big5("林 小明 阿明") + " *", "Player4=ab", "Player1=a b c d"}),
                Settings({"LastSavePos=-5", "TextSpeed= 12abc", "MusicVolumn=99999999999", "SoundVolumn="}),
                Settings({"no equals", "=x", "Player5=a b c", "PLAYER3=x y z"})};
    if (kind == "drama") {
        // Scripts of every size the sample world has: its entries, evenly picked.
        C_CmbLnkPack pack;
        std::vector<std::string> out;
        if (!pack.Load(world + "/Flags.dat")) return out;
        const int32_t step = pack.Count() > 24 ? pack.Count() / 24 : 1;
        for (int32_t i = 0; i < pack.Count(); i += step)
            if (const uint8_t* e = pack.GetEntryData(i))
                out.emplace_back(reinterpret_cast<const char*>(e), static_cast<size_t>(pack.GetEntrySize(i)));
        return out;
    }
    if (kind == "readlines") {
        // Nothing read; one line of a short script; scripts of several lengths, one of the most
        // records a script has, read here and there.
        const auto bytes = [](const C_ReadLines& lines) {
            const std::vector<uint8_t> b = lines.Bytes();
            return std::string(b.begin(), b.end());
        };
        C_ReadLines none, one, many;
        one.See(0, 2, 5);
        for (uint32_t id : {1u, 100u, 861u, 3601u, 70000u})
            for (int r = 0; r < static_cast<int>(id % 40 + 3); r += 3)
                many.See(id, r, static_cast<int>(id % 40 + 3));
        many.See(900, C_ReadLines::kMaxRecords - 1, C_ReadLines::kMaxRecords);
        return {bytes(none), bytes(one), bytes(many)};
    }
    if (kind == "userdirs")
        return {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n",
                "# comment\n  XDG_PICTURES_DIR=\"/srv/\\\"shots\\\\\\$x\"\n", "XDG_PICTURES_DIR=\"$HOME\"\n",
                "XDG_PICTURES_DIR=\"$HOMEx/a\nXDG_PICTURES_DIR=/no/quotes\n"};
    if (kind == "textbox") {
        // Two bytes choose the font and the box (see the target), the rest is a text of the game.
        const std::string head[] = {std::string("\xD8\x61", 2), std::string("\x1D\x40", 2),
                                    std::string("\x6A\xFF", 2)};
        std::vector<std::string> out;
        C_TextTable table;
        C_Notes notes;
        const std::string file = Slurp(world + "/resource.dat");
        ReadTextRecords(reinterpret_cast<const uint8_t*>(file.data()), file.size(), table, notes);
        // The table is looked up by id: the texts of the ids the world uses, a dozen spread over them.
        std::vector<std::string> texts;
        for (uint32_t id = 0; id < 10000; ++id)
            if (std::string text = table.Find(id); !text.empty()) texts.push_back(std::move(text));
        for (size_t i = 0; i < texts.size() && out.size() < 12; i += 1 + texts.size() / 12)
            out.push_back(head[i % 3] + texts[i]);
        out.push_back(head[0] + Big5("第一行~1;黃色~l;第二行~9;") + "abc~L;");
        out.push_back(head[1] + std::string(60, 'w') + Big5("字"));
        return out;
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv_world_fuzz_seeds KIND DIR\n");
        return 2;
    }
    int rc = 0;
    try {
        const std::vector<std::string> seeds = Seeds(argv[1]);
        if (seeds.empty()) {
            std::fprintf(stderr, "qv_world_fuzz_seeds: no seeds for %s\n", argv[1]);
            rc = 2;
        }
        for (size_t i = 0; rc == 0 && i < seeds.size(); ++i)
            if (!qvtools::WriteBytes(std::string(argv[2]) + "/seed-" + std::to_string(i), seeds[i]).empty())
                rc = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qv_world_fuzz_seeds: %s\n", e.what());
        rc = 1;
    }
    std::error_code ec;
    fs::remove_all(WorldDir(), ec);
    return rc;
}
