#pragma once
// The sample world's characters and their names, for every writer that shows them: npc.dat and
// the text table, the stage's portraits and endings, the menus' and sub-screens' pictures. Names
// are UTF-8; the writers store them as Big5.
#include <cstddef>

namespace samplecast {

struct Character
{
    int id;
    const char* name;
};

// The players' characters 2001-2004, then the date partners 1001-1012, in npc.dat's order.
inline constexpr Character kCharacters[] = {
    {2001, "林小明"}, {2002, "陳美玲"}, {2003, "王大同"}, {2004, "張雅婷"},
    {1001, "李安琪"}, {1002, "周曉雯"}, {1003, "吳佳蓉"}, {1004, "許心怡"},
    {1005, "鄭欣妤"}, {1006, "黃詩涵"}, {1007, "劉志豪"}, {1008, "蔡承恩"},
    {1009, "楊冠宇"}, {1010, "謝宗翰"}, {1011, "郭子軒"}, {1012, "洪柏睿"},
};

// The name of character `id`; empty for one the table does not hold.
constexpr const char* NameOf(int id)
{
    for (const Character& c : kCharacters)
        if (c.id == id) return c.name;
    return "";
}

// The star signs by their number: 0 is the sign of 21 March to 20 April, the rest follow round the
// year.
inline constexpr const char* kStarSigns[12] = {"牡羊座", "金牛座", "雙子座", "巨蟹座", "獅子座", "處女座",
                                               "天秤座", "天蠍座", "射手座", "摩羯座", "水瓶座", "雙魚座"};

// The sums game's calculating robot, the face a wrong answer hits (nobody's): its metal.
inline constexpr unsigned kSumsRobotMetal = 0xFF9AA8BC;

constexpr bool IsPartner(int id)
{
    return id >= 1001 && id <= 1012;
}

// The boys: the first and third players' characters and the partners of a kind-1 player.
constexpr bool IsBoy(int id)
{
    return id == 2001 || id == 2003 || (id >= 1007 && id <= 1012);
}

// The dialogue window's faces (GUI_0001), one for each line command: "say0" shows face 0, "say"
// 1, "say2" 2 and "say3" 3. Faces 0 and 1 are none: the board's messages and the narrator's and
// the player's own lines ("say 0") show no face, since a player may be a boy or a girl. Every other
// speaker's lines show the face of its sex.
inline constexpr int kNoFace = 1, kGirlFace = 2, kBoyFace = 3;
constexpr int FaceOf(int speaker)
{
    return speaker == 0 ? kNoFace : IsBoy(speaker) ? kBoyFace : kGirlFace;
}

// The computer players: the full name (texts 22-25), its family and given parts (texts 142-149)
// and what the others call them (texts 36-39), with their faces (the face composer's parts) and
// sets, wherever they are shown.
struct Rival
{
    const char* name;
    const char* family;
    const char* given;
    const char* called;
    int face[5];
    bool male;
};

inline constexpr Rival kRivals[4] = {
    {"電腦甲", "電", "腦甲", "阿甲", {4, 2, 1, 0, 1}, false},
    {"電腦乙", "電", "腦乙", "阿乙", {6, 0, 5, 1, 3}, false},
    {"電腦丙", "電", "腦丙", "阿丙", {1, 3, 0, 2, 2}, true},
    {"電腦丁", "電", "腦丁", "阿丁", {2, 1, 3, 4, 6}, true},
};

} // namespace samplecast
