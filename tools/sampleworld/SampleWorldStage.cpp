// The scenario stage's part of the sample world: a background for every place of the town and a
// few others, event pictures, ending pictures, and a standing portrait with three poses for every
// character (and the partners' gift portraits). Each picture is labelled with what it is.
#include "SampleStage.h"
#include "SampleTown.h"
#include "SampleWorld.h"

#include "Placeholder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using plat::Argb;
using plat::Image;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

Image Blank(int width, int height, Argb colour)
{
    return {width, height, std::vector<Argb>(static_cast<size_t>(width) * height, colour)};
}

void Fill(Image& img, int left, int top, int right, int bottom, Argb colour)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, img.width);
    bottom = std::min(bottom, img.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) img.pixels[static_cast<size_t>(y) * img.width + x] = colour;
}

void Disc(Image& img, int cx, int cy, int r, Argb colour)
{
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r && x >= 0 && y >= 0 && x < img.width &&
                y < img.height)
                img.pixels[static_cast<size_t>(y) * img.width + x] = colour;
}

// A frame of half-transparent black around the picture's edge.
void Border(Image& img, int thickness)
{
    const Argb shade = 0x80000000u;
    Fill(img, 0, 0, img.width, thickness, shade);
    Fill(img, 0, img.height - thickness, img.width, img.height, shade);
    Fill(img, 0, 0, thickness, img.height, shade);
    Fill(img, img.width - thickness, 0, img.width, img.height, shade);
}

std::string Number(const char* format, int n)
{
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

void QueueTemplate(const std::string& key, const std::string& picture, int animations, int offsetX = 0)
{
    qvtools::TemplateRecord record{key, picture, offsetX, 0, {}};
    for (int i = 0; i < animations; ++i) record.animations.push_back({i, i, 0.0f});
    AddSampleTemplate(record);
}

// ---- backgrounds ----

// The places' names as their backgrounds are labelled (the picture font has Latin letters only).
const char* PlaceLabel(const char* code)
{
    static const struct
    {
        const char* code;
        const char* label;
    } kLabels[] = {
        {"10", "CITY HALL"},   {"11", "CAFE"},        {"12", "FUNFAIR"},    {"13", "LIBRARY"},
        {"14", "ART MUSEUM"},  {"15", "CINEMA"},      {"16", "GYM"},        {"17", "SHRINE"},
        {"18", "BEACH"},       {"19", "PARK"},        {"20", "SCHOOL"},     {"21", "SHOPPING STREET"},
        {"22", "HOSPITAL"},    {"23", "STATION"},     {"24", "HILL"},       {"25", "HARBOUR"},
        {"26", "GARDEN"},      {"27", "AQUARIUM"},    {"28", "RESTAURANT"}, {"50", "CARD HOUSE"},
        {"51", "LUCKY KIOSK"}, {"60", "DATE SQUARE"}, {"61", "FOUNTAIN"},
    };
    for (const auto& l : kLabels)
        if (std::string(l.code) == code) return l.label;
    return "PLACE";
}

// A street scene: sky, houses in a row, the ground, and the background's number and name.
Image Background(int n, const std::string& name)
{
    static const Argb kSkies[] = {0xFF9CC8EE, 0xFFF2C9A0, 0xFFB8D8B0, 0xFFD0B8E8, 0xFF8FA8D8, 0xFFE8E0A8};
    static const Argb kHouses[] = {0xFFC87858, 0xFF8898B8, 0xFFD8B868, 0xFF78A878, 0xFFB88898};
    Image img = Blank(kScreenWidth, kScreenHeight, kSkies[n % 6]);
    Fill(img, 0, 430, kScreenWidth, kScreenHeight, 0xFF7A8A5A); // ground
    for (int i = 0; i < 6; ++i) {
        const int left = 20 + i * 132 + (n * 17 + i * 29) % 30;
        const int top = 250 + (n * 31 + i * 47) % 110;
        Fill(img, left, top, left + 110, 430, kHouses[(n + i) % 5]);
        Fill(img, left + 20, top + 25, left + 45, top + 55, 0xFFF8F0C0); // a window
        Fill(img, left + 65, top + 25, left + 90, top + 55, 0xFFF8F0C0);
    }
    Fill(img, 40, 90, 760, 200, 0xC0FFFFFF);
    qvtools::DrawLabel(img, 60, 105, "BACKGROUND " + Number("%04d", n), 0xFF000000, 4);
    qvtools::DrawLabel(img, 60, 150, name, 0xFF203060, 5);
    return img;
}

void QueueBackground(int n, const std::string& name)
{
    const std::string picture = "scene/bg_" + Number("%04d", n) + ".png";
    AddSampleImage(picture, Background(n, name));
    QueueTemplate("SCN_BG_" + Number("%04d", n) + ".txt", picture, 1);
}

// ---- event and ending pictures ----

Image EventPicture(int n)
{
    Image img = Blank(400, 300, 0xFFF4ECD8);
    Disc(img, 200, 170, 80, 0xFFE09048);
    Fill(img, 60, 230, 340, 260, 0xFF5878A8);
    Border(img, 6);
    qvtools::DrawLabel(img, 30, 30, "EVENT " + Number("%04d", n), 0xFF000000, 4);
    return img;
}

// The endings: 1-12 with each candidate, 13 and 14 the two failed endings, 15 the lost one; ending
// n is picture 1000 + n.
constexpr int kEndingPictures = 1000;

const char* EndingLabel(int n)
{
    static const char* kLabels[] = {"WITH LI ANQI",     "WITH ZHOU XIAOWEN",
                                    "WITH WU JIARONG",  "WITH XU XINYI",
                                    "WITH ZHENG XINYU", "WITH HUANG SHIHAN",
                                    "WITH LIU ZHIHAO",  "WITH CAI CHENGEN",
                                    "WITH YANG GUANYU", "WITH XIE ZONGHAN",
                                    "WITH GUO ZIXUAN",  "WITH HONG BORUI",
                                    "ALONE BUT STRONG", "ALONE",
                                    "A RIVAL WON"};
    return n >= 1 && n <= 15 ? kLabels[n - 1] : "ENDING";
}

Image EndingPicture(int n)
{
    Image img = Blank(kScreenWidth, kScreenHeight, 0xFF302850);
    for (int i = 0; i < 40; ++i) Disc(img, (i * 97 + n * 31) % 800, (i * 53) % 300, 3, 0xFFFFF0C0); // stars
    Disc(img, 400, 640, 330, 0xFF405870);
    Border(img, 12);
    qvtools::DrawLabel(img, 80, 180, "ENDING " + Number("%04d", kEndingPictures + n), 0xFFFFFFFF, 8);
    qvtools::DrawLabel(img, 80, 270, EndingLabel(n), 0xFFFFE0A0, 5);
    return img;
}

// ---- portraits ----

struct Character
{
    int id;
    const char* name;
};

const Character kCharacters[] = {
    {2001, "LIN XIAOMING"}, {2002, "CHEN MEILING"}, {2003, "WANG DATONG"}, {2004, "ZHANG YATING"},
    {1001, "LI ANQI"},      {1002, "ZHOU XIAOWEN"}, {1003, "WU JIARONG"},  {1004, "XU XINYI"},
    {1005, "ZHENG XINYU"},  {1006, "HUANG SHIHAN"}, {1007, "LIU ZHIHAO"},  {1008, "CAI CHENGEN"},
    {1009, "YANG GUANYU"},  {1010, "XIE ZONGHAN"},  {1011, "GUO ZIXUAN"},  {1012, "HONG BORUI"},
};

constexpr int kPoses = 3;

// A standing figure in three poses side by side: the head, the body in the character's colour with
// its number and name on it, and a mouth for each pose (calm, smiling, surprised). Gift portraits
// hold a parcel.
Image Portrait(int id, const char* name, bool gift)
{
    const int fw = samplestage::kPictureWidth;
    const int fh = samplestage::kPortraitHeight;
    const int shift = samplestage::PictureLeft(id); // stage positions to picture positions
    samplestage::BodyBox body = samplestage::Body(id);
    body.left -= shift;
    body.right -= shift;
    const Argb colour = samplestage::BodyColour(id);
    Image img = Blank(fw * kPoses, fh, 0x00000000);
    for (int pose = 0; pose < kPoses; ++pose) {
        const int ox = pose * fw;
        const int cx = ox + samplestage::FigureCentre(id) - shift;
        Disc(img, cx, 126, 54, 0x60000000); // a soft shadow round the head
        Disc(img, cx, 130, 48, 0xFFF0D0B0);
        Fill(img, ox + body.left, body.top, ox + body.right, fh, colour);
        Disc(img, cx - 16, 120, 5, 0xFF202020);
        Disc(img, cx + 16, 120, 5, 0xFF202020);
        if (pose == 0) Fill(img, cx - 14, 150, cx + 14, 154, 0xFF803030);
        if (pose == 1) {
            Disc(img, cx, 146, 12, 0xFF803030);
            Fill(img, cx - 14, 134, cx + 14, 146, 0xFFF0D0B0); // the upper half of the disc: a smile
        }
        if (pose == 2) Disc(img, cx, 152, 8, 0xFF803030);
        qvtools::DrawLabel(img, ox + body.left + 6, body.top + 14, std::to_string(id), 0xFF000000, 4);
        qvtools::DrawLabel(img, ox + body.left + 6, body.top + 56, name, 0xFF000000, 2);
        qvtools::DrawLabel(img, ox + body.left + 6, body.top + 80, "POSE " + std::to_string(pose), 0xFF000000,
                           2);
        if (gift) {
            Fill(img, cx - 40, 380, cx + 40, 440, 0xFFE04060);
            Fill(img, cx - 5, 380, cx + 5, 440, 0xFFFFE070);
            qvtools::DrawLabel(img, cx - 22, 450, "GIFT", 0xFF000000, 2);
        }
    }
    return img;
}

void QueuePortrait(int id, const char* name, bool gift)
{
    const std::string picture = "npc/bd_" + Number("%04d", id) + "-3-3-1.png";
    AddSampleImage(picture, Portrait(id, name, gift));
    QueueTemplate("NPC_BD_" + Number("%04d", id) + ".txt", picture, kPoses, samplestage::PictureLeft(id));
}

} // namespace

void WriteSampleWorldStage(const std::string&)
{
    const char* const kOthers[] = {"TOWN SQUARE", "STREET", "HOME", "NIGHT STREET", "SEASIDE ROAD"};
    for (int n = 1; n <= 5; ++n) QueueBackground(n, kOthers[n - 1]);
    for (const sampletown::Place& place : sampletown::kPlaces)
        QueueBackground(std::atoi(place.code), PlaceLabel(place.code));

    for (int n = 1; n <= 4; ++n) {
        const std::string picture = "scene/event_" + Number("%04d", n) + ".png";
        AddSampleImage(picture, EventPicture(n));
        QueueTemplate("SCN_EN_" + Number("%04d", n) + ".txt", picture, 1);
    }
    // The endings' pictures are also the gallery's second tab (1001 on); the first tab's are the
    // menus' own.
    for (int n = 1; n <= 15; ++n) {
        const int number = kEndingPictures + n;
        const std::string picture = "scene/ending_" + Number("%04d", number) + ".png";
        AddSampleImage(picture, EndingPicture(n));
        QueueTemplate("SCN_ED_" + Number("%04d", number) + ".txt", picture, 1);
    }

    for (const Character& c : kCharacters) {
        QueuePortrait(c.id, c.name, false);
        if (c.id >= 1001 && c.id <= 1012) QueuePortrait(c.id + 100, c.name, true);
    }
}
