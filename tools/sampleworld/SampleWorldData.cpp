// The sample world's data: characters, items, texts, script names, the compiled scripts
// assembled from SampleScripts.qvs, and the settings file.
#include "sampleworld/SampleWorldData.h"
#include "sampleworld/SampleCast.h"
#include "sampleworld/SampleInGameLayout.h"

#include "platform/Encoding.h"
#include "sampleworld/SampleTown.h"
#include "world/RecordWriters.h"
#include "world/ScriptAssembler.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// The script source, kept beside this file and built in as a text.
const char* const kSampleScripts =
#include "SampleScripts.inc"
    ;

using qvtools::ItemDef;
using qvtools::TextRecord;

std::string Big5(const char* utf8)
{
    return plat::Utf8ToCp950(utf8);
}

void Check(const std::string& why, const char* file)
{
    if (!why.empty()) throw std::runtime_error(std::string("sample world: ") + file + ": " + why);
}

std::vector<TextRecord> Characters()
{
    std::vector<TextRecord> characters;
    for (const samplecast::Character& c : samplecast::kCharacters)
        characters.emplace_back(static_cast<uint32_t>(c.id), Big5(c.name));
    return characters;
}

ItemDef Item(int id, int page, int price, const char* name, const char* text)
{
    ItemDef item;
    item.id = id;
    item.page = page;
    item.price = price;
    item.name = Big5(name);
    item.text = Big5(text);
    return item;
}

std::vector<TextRecord>& QueuedTexts()
{
    static std::vector<TextRecord> texts;
    return texts;
}

// The cards (what each does is the board's), the gifts (their value is how much a partner's
// affection grows when given one: the gifts' events, GiftScripts) and the outfits (their bonuses
// count towards the endings' stats; each computer profile wants one of them, 3103, 3104, 3209,
// 3208, and wears it once bought).
std::vector<ItemDef> Items()
{
    std::vector<ItemDef> items;
    const struct
    {
        int id;
        const char* name;
        const char* text;
    } cards[] = {{1001, "一步卡", "下一次擲骰一定是 1。"},
                 {1002, "二步卡", "下一次擲骰一定是 2。"},
                 {1003, "三步卡", "下一次擲骰一定是 3。"},
                 {1004, "四步卡", "下一次擲骰一定是 4。"},
                 {1005, "五步卡", "下一次擲骰一定是 5。"},
                 {1006, "六步卡", "下一次擲骰一定是 6。"},
                 {1008, "雙骰卡", "下一次擲兩顆骰子。"},
                 {1009, "三骰卡", "下一次擲三顆骰子。"},
                 {1010, "四骰卡", "下一次擲四顆骰子。"},
                 {1011, "傳送卡", "把一位玩家送到隨機的地方。"},
                 {1017, "攻擊卡", "讓一位玩家失去三分之一的體力。"},
                 {1018, "重擊卡", "讓一位玩家失去三分之二的體力。"},
                 {1021, "搶錢卡", "搶走一位玩家一半的金錢。"},
                 {1023, "偷竊卡", "從一位玩家那裡偷走兩張卡片。"},
                 {1024, "護盾卡", "擋下一張對自己使用的卡片。"},
                 {1026, "約會卡", "約一位認識的人見面。"},
                 {1027, "治療卡", "恢復一半的體力。"},
                 {1028, "復活卡", "體力全部恢復。"},
                 {1030, "還債卡", "欠的錢一筆勾銷。"}};
    for (const auto& c : cards) {
        ItemDef item = Item(c.id, 1, 105 + c.id % 100 * 10, c.name, c.text);
        item.targetKind =
            (c.id == 1011 || c.id == 1017 || c.id == 1018 || c.id == 1021 || c.id == 1023) ? 2 : 0;
        // A shield works by being carried.
        if (c.id == 1024) item.bagKind = 5;
        items.push_back(item);
    }
    const struct
    {
        int id;
        int price;
        int worth;
        const char* name;
        const char* text;
    } gifts[] = {{2001, 301, 10, "花束", "送給重要的人。"}, {2005, 155, 6, "巧克力", "甜甜的禮物。"},
                 {2008, 87, 4, "手帕", "繡著花的手帕。"},   {2011, 451, 14, "音樂盒", "會唱歌的盒子。"},
                 {2013, 620, 18, "香水", "淡淡的花香。"},   {2019, 980, 25, "項鍊", "閃閃發亮的項鍊。"},
                 {2023, 99, 4, "書籤", "夾在書裡的書籤。"}};
    for (const auto& g : gifts) {
        ItemDef item = Item(g.id, 2, g.price, g.name, g.text);
        item.value = g.worth;
        items.push_back(item);
    }
    const struct
    {
        int id;
        const char* name;
        int stat;
        int bonus;
    } outfits[] = {{3103, "運動服", 0, 12}, {3104, "西裝", 1, 12}, {3110, "制服", 3, 3},
                   {3208, "洋裝", 2, 12},   {3209, "禮服", 3, 12}, {3210, "水手服", 1, 3}};
    for (const auto& o : outfits) {
        // Bag kind 0: clicked in the bag, an outfit is worn (kind 5 would leave it only carried).
        ItemDef item = Item(o.id, 3, 600 + o.bonus * 100, o.name, "換上新衣服。");
        item.bonuses[o.stat] = o.bonus;
        items.push_back(item);
    }
    return items;
}

std::vector<TextRecord> Texts()
{
    std::vector<TextRecord> texts;
    const auto add = [&texts](uint32_t id, const char* utf8) { texts.emplace_back(id, Big5(utf8)); };
    const char* statNames[8] = {"體力", "智力", "魅力", "氣質", "運氣", "才藝", "生命", "金錢"};
    for (int i = 0; i < 8; ++i) add(static_cast<uint32_t>(1 + i), statNames[i]);
    add(9, "好感度");
    add(10, "人氣");
    const char* scores[4] = {"學業", "運動", "藝術", "社交"};
    for (int i = 0; i < 4; ++i) add(static_cast<uint32_t>(11 + i), scores[i]);
    add(15, "訊息15");
    add(16, "上升");
    add(17, "下降");
    add(18, "%");
    add(19, "得到了");
    add(20, "失去了");
    // The computer players' names: full names, third names, family and given names.
    for (int c = 0; c < 4; ++c) add(static_cast<uint32_t>(22 + c), samplecast::kRivals[c].name);
    for (int c = 0; c < 4; ++c) add(static_cast<uint32_t>(36 + c), samplecast::kRivals[c].called);
    for (int c = 0; c < 4; ++c) {
        add(static_cast<uint32_t>(142 + 2 * c), samplecast::kRivals[c].family);
        add(static_cast<uint32_t>(143 + 2 * c), samplecast::kRivals[c].given);
    }
    // The new-game pages' refusals.
    add(140, "三個名字都要填寫。");
    add(151, "還有點數沒有分配完。");
    add(152, "請選出和電腦人數一樣多的對手。");
    // Formatted texts carry exactly the fields their callers supply.
    add(116, "%s 睡著了。");
    add(119, "大家的金錢平分為 %d。");
    add(127, "%s 搶走了 %d 元，%s 失去了 %d 元。");
    add(129, "%s 從 %s 那裡偷走了 %s。");
    // The map events' and the rules' messages; 81-93 name the date places 0-12.
    add(58, "得到了卡片：");
    add(69, "電腦贏了對決！");
    add(70, "電腦輸了對決。");
    add(71, "對決平手。");
    add(78, "和");
    add(79, "約好了見面，地點：");
    for (int p = 0; p < sampletown::kDatePlaceCount; ++p)
        add(static_cast<uint32_t>(81 + p), sampletown::DatePlace(p).name);
    // The computer players' messages.
    add(64, "還要休息 1 回合。");
    add(65, "還要休息 2 回合。");
    add(66, "還要休息 3 回合。");
    add(67, "還要休息 4 回合。");
    add(68, "現在不能使用卡片。");
    add(77, " 使用了卡片：");
    add(95, " 遇見了 ");
    add(96, " 換上了 ");
    add(97, "卡片店");
    add(98, "服裝店");
    add(99, "賣出：");
    add(100, "買進：");
    add(101, " 來到了 ");
    // The mini-map's names of the town's places (regions 1-23).
    for (size_t i = 0; i < sampletown::kPlaceCount && i < 30; ++i)
        add(static_cast<uint32_t>(301 + i), sampletown::kPlaces[i].name);
    add(102, "所有的約會地點都已經約滿了。");
    add(105, " 和 ");
    add(106, " 約會了。");
    add(120, " 的卡片被收走重新分配。");
    add(121, " 的欠款一筆勾銷。");
    add(124, " 體力耗盡，回到醫院休息。");
    add(131, " 沒有受到影響。");
    add(154, " 送了一份禮物。");
    for (const auto& [id, text] : sample::InGameMenuTexts()) add(id, text.c_str());
    for (const TextRecord& queued : QueuedTexts()) {
        bool replaced = false;
        for (TextRecord& t : texts)
            if (t.first == queued.first) {
                t.second = queued.second;
                replaced = true;
            }
        if (!replaced) texts.push_back(queued);
    }
    const auto placeholder = [&](uint32_t from, uint32_t to) {
        for (uint32_t id = from; id <= to; ++id) {
            bool present = false;
            for (const auto& t : texts) present = present || t.first == id;
            if (!present) texts.emplace_back(id, "text " + std::to_string(id));
        }
    };
    placeholder(30, 35);
    placeholder(58, 58);
    placeholder(61, 93);
    placeholder(95, 106);
    placeholder(108, 111);
    placeholder(113, 131);
    placeholder(139, 141);
    placeholder(150, 154);
    placeholder(200, 240);
    placeholder(300, 300);
    return texts;
}

// The gifts' events: the flag (partner - 967) x 50 + gift that the gift screen raises runs the
// partner's thanks, and the affection grows by the gift's worth (its item value). The thanks stand
// on the dates' background (6), as the date that led to the gift did.
std::string GiftScripts()
{
    std::string source;
    for (int partner = 1001; partner <= 1012; ++partner)
        for (const ItemDef& item : Items()) {
            if (item.page != 2 || item.value <= 0) continue;
            const int flag = (partner - 967) * 50 + item.id;
            const std::string who = std::to_string(partner);
            source += "script " + std::to_string(flag) + "\n  background 6\n  say" +
                      std::to_string(samplecast::FaceOf(partner)) + " " + who + " 3 \"謝謝你送的" +
                      plat::Cp950ToUtf8(item.name) + "！\"\n  affection " + std::to_string(item.value) +
                      " 0 1:" + who + "\n  hidebackground\n  end\n";
        }
    return source;
}

} // namespace

void AddSampleText(uint32_t id, const std::string& cp950)
{
    QueuedTexts().emplace_back(id, cp950);
}

std::vector<ItemDef> SampleWorldItems()
{
    return Items();
}

void WriteSampleWorldData(const std::string& dir)
{
    const std::string at = dir + "/";
    Check(qvtools::WriteNpcFile(at + "npc.dat", Characters()), "npc.dat");
    Check(qvtools::WriteItemFile(at + "item.dat", Items()), "item.dat");
    Check(qvtools::WriteTextFile(at + "resource.dat", Texts()), "resource.dat");
    Check(qvtools::WriteDramaNameFile(
              at + "pcevent.dat",
              {{100, Big5("小鎮廣場")}, {110, Big5("商店")}, {120, Big5("圖書館")}, {130, Big5("公園")}}),
          "pcevent.dat");
    std::vector<qvtools::ScriptSource> scripts;
    Check(qvtools::AssembleScripts(std::string(kSampleScripts) + GiftScripts(), scripts),
          "SampleScripts.qvs");
    Check(qvtools::WriteScripts(at + "Flags.dat", scripts), "Flags.dat");
    Check(qvtools::WriteSettingsFile(at + "Tevrin.ini", {"LastSavePos=0", "MusicVolumn=8", "SoundVolumn=8",
                                                         "TextSpeed=5", "WalkSpeed=5"}),
          "Tevrin.ini");
}
