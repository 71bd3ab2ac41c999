// The mini-games' part of the sample world: every template and picture the six games draw, the hit
// maps of the two picture games in chkhit.dat, the quiz's question file, and the games' sounds and
// music. The pictures are labelled so that a player can tell what each one is; they lie one folder
// deep ("minigameN/"), as the picture archive packs them.
#include "SampleWorld.h"

#include "Placeholder.h"
#include "media/WaveWriter.h"
#include "minigames/QuizWriter.h"
#include "minigames/RegionMaps.h"
#include "platform/Encoding.h"
#include "platform/MediaWriter.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using plat::Argb;

// ---- pictures ----

void Fill(plat::Image& img, int x, int y, int w, int h, Argb colour)
{
    for (int j = std::max(0, y); j < std::min(img.height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(img.width, x + w); ++i)
            img.pixels[size_t(j) * img.width + i] = colour;
}

void Frame(plat::Image& img, int x, int y, int w, int h, Argb colour, int thickness = 2)
{
    Fill(img, x, y, w, thickness, colour);
    Fill(img, x, y + h - thickness, w, thickness, colour);
    Fill(img, x, y, thickness, h, colour);
    Fill(img, x + w - thickness, y, thickness, h, colour);
}

// A label centred in the box, as large as fits (5 x 7 cells, one column apart).
void Centred(plat::Image& img, int x, int y, int w, int h, const std::string& text, Argb colour)
{
    const int columns = int(text.size()) * 6;
    int scale = std::max(1, std::min((w - 4) / std::max(columns, 1), (h - 4) / 8));
    scale = std::min(scale, 8);
    qvtools::DrawLabel(img, x + (w - columns * scale) / 2, y + (h - 7 * scale) / 2, text, colour, scale);
}

plat::Image Blank(int w, int h, Argb colour = 0)
{
    return {w, h, std::vector<Argb>(size_t(w) * h, colour)};
}

// A tint for the n-th thing: distinct, opaque, light enough for dark labels.
Argb Tint(int n)
{
    static const Argb kTints[] = {0xFFE8A0A0, 0xFFA0D8A0, 0xFFA0B8E8, 0xFFE8D890, 0xFFD0A0E0,
                                  0xFF90D8D8, 0xFFE8B890, 0xFFB8B8B8, 0xFFC8E090, 0xFFE0A0C0};
    return kTints[unsigned(n) % std::size(kTints)];
}

// "name-N-N-1.png": N frames in a row, frame i a panel in `tint` with labels[i].
std::string Strip(const std::string& base, int fw, int fh, const std::vector<std::string>& labels, Argb tint,
                  Argb ink = 0xFF202020)
{
    const int n = int(labels.size());
    const std::string name =
        n > 1 ? base + "-" + std::to_string(n) + "-" + std::to_string(n) + "-1.png" : base + ".png";
    plat::Image img = Blank(fw * n, fh);
    for (int i = 0; i < n; ++i) {
        Fill(img, i * fw, 0, fw, fh, tint);
        Frame(img, i * fw, 0, fw, fh, 0xFF404040, std::max(1, std::min(fw, fh) / 30));
        Centred(img, i * fw, 0, fw, fh, labels[size_t(i)], ink);
    }
    AddSampleImage(name, img);
    return name;
}

// A frame around digits drawn on it: its label small in the top-left corner.
std::string Panel(const std::string& base, int fw, int fh, const std::vector<std::string>& labels, Argb tint)
{
    const int n = int(labels.size());
    const std::string name =
        n > 1 ? base + "-" + std::to_string(n) + "-" + std::to_string(n) + "-1.png" : base + ".png";
    plat::Image img = Blank(fw * n, fh);
    for (int i = 0; i < n; ++i) {
        Fill(img, i * fw, 0, fw, fh, tint);
        Frame(img, i * fw, 0, fw, fh, 0xFF404040, 2);
        qvtools::DrawLabel(img, i * fw + 6, 5, labels[size_t(i)], 0xFF404040, 2);
    }
    AddSampleImage(name, img);
    return name;
}

void Template(const std::string& key, const std::string& picture, int animations = 1, int offsetX = 0,
              int offsetY = 0)
{
    qvtools::TemplateRecord record{key, picture, offsetX, offsetY, {}};
    for (int i = 0; i < animations; ++i) record.animations.push_back({i, i, 0.0f});
    AddSampleTemplate(record);
}

// A one-animation template stepping through all `frames` frames.
void Animated(const std::string& key, const std::string& picture, int frames, float delay)
{
    AddSampleTemplate({key, picture, 0, 0, {{0, frames - 1, delay}}});
}

std::vector<std::string> Numbered(const std::string& prefix, int from, int to)
{
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

std::string Key(int game, int n)
{
    char key[32];
    std::snprintf(key, sizeof key, "G_%d_%03d.txt", game, n);
    return key;
}

// What all six games show: the instructions, the prompts, the result panel and digits.
void CommonScreens()
{
    const char* kNames[] = {"", "CATCH", "FIND ITEMS", "DIFFERENCES", "QUIZ", "COMPARE", "DUEL"};
    const char* kHowTo[] = {"",
                            "LEFT RIGHT OR MOUSE TO WALK",
                            "CLICK THE 10 ITEMS",
                            "CLICK THE 5 DIFFERENCES",
                            "KEYS 1-4 OR MOUSE TO ANSWER",
                            "1 2 3 OR MOUSE: BIGGER EQUAL SMALLER",
                            "P1 Z X C W Q  P2 . / O P"};
    for (int g = 1; g <= 6; ++g) {
        const std::string dir = "minigame" + std::to_string(g) + "/";
        plat::Image panel = Blank(800, 600);
        Fill(panel, 100, 80, 600, 380, 0xF0F8F0E0);
        Frame(panel, 100, 80, 600, 380, 0xFF604020, 6);
        Centred(panel, 120, 110, 560, 90, std::string("GAME ") + std::to_string(g) + " " + kNames[g],
                0xFF602010);
        Centred(panel, 120, 240, 560, 60, kHowTo[g], 0xFF203040);
        Centred(panel, 120, 330, 560, 50, "INSTRUCTIONS", 0xFF808080);
        AddSampleImage(dir + "instructions.png", panel);
        Template(Key(g, 1), dir + "instructions.png");
        Template(Key(g, 16), Strip(dir + "startprompt", 256, 48, {"PRESS TO START"}, 0xFFFFE080));
        Template(Key(g, 17), Strip(dir + "resultprompt", 196, 40, {"PRESS TO GO ON"}, 0xFFFFE080));
        plat::Image result = Blank(520, 320);
        Fill(result, 0, 0, 520, 320, 0xF0FFF8E8);
        Frame(result, 0, 0, 520, 320, 0xFF604020, 6);
        Centred(result, 20, 20, 480, 60, std::string(g == 6 ? "DUEL RESULT" : "SCORE"), 0xFF602010);
        AddSampleImage(dir + "result.png", result);
        Template(Key(g, 13), dir + "result.png");
        Template(Key(g, 14), Strip(dir + "resultdigits", 56, 60, Numbered("", 0, 9), 0xFFFFD060), 10);
    }
    Template("G_1_012.txt",
             Strip("minigame1/banner", 400, 100, {"GET READY", "START"}, 0xFFFFFFFF, 0xFFD01060), 2);
}

plat::Image Background(const std::string& label, Argb colour)
{
    plat::Image img = Blank(800, 600, colour);
    for (int y = 0; y < 600; y += 40)
        for (int x = (y / 40) % 2 * 40; x < 800; x += 80) Fill(img, x, y, 40, 40, colour - 0x00101010);
    Centred(img, 200, 250, 400, 60, label, 0x60000000);
    return img;
}

void CatchGame()
{
    const std::string d = "minigame1/";
    AddSampleImage(d + "field.png", Background("CATCH FIELD", 0xFFB0D8F0));
    Template("G_1_003.txt", d + "field.png");
    Template("G_1_002.txt", Strip(d + "player", 100, 120, {"PLAYER", "WALK", "CATCH", "STUNNED"}, 0xFF80C0FF),
             4);
    Template("G_1_004.txt", Strip(d + "popup", 64, 32, {"5 PTS", "10 PTS", "50 PTS", "100 PTS"}, 0xFFFFF0A0),
             4);
    Template("G_1_005.txt", Strip(d + "items", 75, 75, {"5", "10", "50", "100", "STUN"}, 0xFFFFC0E0), 5);
    Template("G_1_006.txt", Panel(d + "timepanel", 170, 110, {"TIME", "HURRY"}, 0xFFE0F0FF), 2);
    Template("G_1_007.txt", Strip(d + "timedigits", 40, 50, Numbered("", 0, 9), 0xFFFFFFFF), 10);
    Template("G_1_008.txt", Panel(d + "scorepanel", 240, 70, {"SCORE"}, 0xFFE0F0FF));
    Template("G_1_009.txt", Strip(d + "scoredigits", 28, 40, Numbered("", 0, 9), 0xFFFFFFFF), 10);
    Template("G_1_010.txt", Strip(d + "clouds", 120, 50, {"CLOUD", "CLOUD", "CLOUD"}, 0xC0FFFFFF), 3);
    Template("G_1_015.txt", Strip(d + "thrower", 100, 100, {"THROWER L", "THROWER R"}, 0xFFFFB070), 2);
    Template("G_1_018.txt", Panel(d + "direction", 160, 110, {"STAND", "LEFT", "RIGHT"}, 0xFFE0F0FF), 3);
    Template("G_1_019.txt", Strip(d + "tree", 90, 120, {"TREE"}, 0xFF90D090));
}

// The ten items of picture n of the find-the-items game, in screen pixels.
qvtools::RegionRect FindItemRect(int n, int k)
{
    const int col = (k - 1) % 5;
    const int row = (k - 1) / 5;
    return {60 + col * 140 + (n * 17) % 40, 70 + row * 230 + (n * 29 + k * 31) % 120, 60, 60, uint8_t(k)};
}

// The five differences of pair n, in pixels of the right picture.
qvtools::RegionRect DifferenceRect(int n, int k)
{
    return {30 + (k - 1) * 68 + (n * 13) % 20, 40 + (k * 151 + n * 53) % 440, 40, 40, uint8_t(k)};
}

// What the two picture games share: the cursor (`cursor` pixels, drawn `offset` from its place),
// the found and miss signs, the score and time frames (`timeWidth` wide) and their digits.
void PictureGameSprites(int g, const std::string& d, int cursor, int offset, int timeWidth)
{
    Template(Key(g, 2), Strip(d + "cursor", cursor, cursor, {"AIM", "WAIT"}, 0xA0FFFFFF), 2, offset, offset);
    Template(Key(g, 3), Strip(d + "found", 70, 70, {"FOUND"}, 0x9060FF60));
    Template(Key(g, 4), Strip(d + "miss", 70, 70, {"MISS"}, 0xC0FF4040));
    Template(Key(g, 5), Panel(d + "scoreframe", 140, 97, {"SCORE"}, 0xFFFFF0D0));
    Template(Key(g, 6), Strip(d + "scoredigits", 30, 40, Numbered("", 0, 9), 0xFFFFFFFF), 10);
    Template(Key(g, 7), Panel(d + "timeframe", timeWidth, 62, {"TIME"}, 0xFFFFF0D0));
    Template(Key(g, 8), Strip(d + "timedigits", 40, 40, Numbered("", 0, 9), 0xFFFFFFFF), 10);
}

void FindItemsGame(std::vector<std::pair<std::string, std::string>>& maps)
{
    const std::string d = "minigame2/";
    for (int n = 1; n <= 5; ++n) {
        plat::Image pic = Background("PICTURE " + std::to_string(n), Tint(n + 2));
        std::vector<qvtools::RegionRect> rects;
        for (int k = 1; k <= 10; ++k) {
            const qvtools::RegionRect r = FindItemRect(n, k);
            rects.push_back(r);
            Fill(pic, r.x, r.y, r.width, r.height, Tint(k) - 0x00202020);
            Frame(pic, r.x, r.y, r.width, r.height, 0xFF303030);
            Centred(pic, r.x, r.y, r.width, r.height, std::to_string(k), 0xFF202020);
        }
        const std::string name = d + "picture" + std::to_string(n) + ".png";
        AddSampleImage(name, pic);
        Template("G_2_BG_" + std::to_string(n) + ".txt", name);
        maps.emplace_back("images\\game02\\BG_" + std::to_string(n) + "_DATA.pcx",
                          qvtools::BuildRegionMap(800, 600, rects));
    }
    for (int k = 1; k <= 10; ++k) {
        const std::string item = Strip(d + "item" + std::to_string(k), 45, 45, {"ITEM " + std::to_string(k)},
                                       Tint(k) - 0x00202020);
        for (int n = 1; n <= 5; ++n)
            Template("G_2_BG_" + std::to_string(n) + "_ITEM_" + std::to_string(k) + ".txt", item);
    }
    PictureGameSprites(2, d, 50, 0, 132);
    Template("G_2_009.txt", Strip(d + "hint", 630, 60, Numbered("ITEMS ARE IN PICTURE ", 1, 5), 0xFFFFFFE0),
             5);
}

void DifferencesGame(std::vector<std::pair<std::string, std::string>>& maps)
{
    const std::string d = "minigame3/";
    for (int n = 1; n <= 61; ++n) {
        plat::Image left = Blank(400, 600, Tint(n));
        for (int i = 0; i < 6; ++i) // the shapes both pictures share
            Fill(left, 20 + (i * 61 + n * 7) % 320, 60 + (i * 97 + n * 11) % 460, 50, 30,
                 Tint(n + i + 1) - 0x00303030);
        Centred(left, 100, 550, 200, 40, "PAIR " + std::to_string(n), 0xFF303030);
        plat::Image right = left;
        std::vector<qvtools::RegionRect> rects;
        for (int k = 1; k <= 5; ++k) {
            const qvtools::RegionRect r = DifferenceRect(n, k);
            rects.push_back(r);
            Fill(right, r.x, r.y, r.width, r.height, 0xFFFF5030);
            Centred(right, r.x, r.y, r.width, r.height, "#", 0xFFFFFFFF);
        }
        Frame(left, 0, 0, 400, 600, 0xFF303030, 3);
        Frame(right, 0, 0, 400, 600, 0xFF303030, 3);
        const std::string s = std::to_string(n);
        AddSampleImage(d + "pair" + s + "a.png", left);
        AddSampleImage(d + "pair" + s + "b.png", right);
        Template("G_3_BG_1_" + s + ".txt", d + "pair" + s + "a.png");
        Template("G_3_BG_2_" + s + ".txt", d + "pair" + s + "b.png");
        maps.emplace_back("images\\game03\\BG_" + s + "_DATA.pcx", qvtools::BuildRegionMap(400, 600, rects));
    }
    // Drawn 6 pixels up and left of the pointer: the offset centres the 24-pixel picture on it.
    PictureGameSprites(3, d, 24, -6, 110);
    Animated("G_3_009.txt", Strip(d + "icon", 28, 28, {"D", "D."}, 0xFF60FF60), 2, 0.25f);
}

void QuizGame()
{
    const std::string d = "minigame4/";
    AddSampleImage(d + "stage.png", Background("QUIZ STAGE", 0xFFD8C8F0));
    Template("G_4_018.txt", d + "stage.png");
    Template("G_4_003.txt", Strip(d + "right", 60, 40, {"RIGHT"}, 0xE060FF60));
    Template("G_4_004.txt", Strip(d + "wrong", 60, 40, {"WRONG"}, 0xE0FF6060));
    Template("G_4_005.txt", Panel(d + "scoreframe", 130, 90, {"SCORE"}, 0xFFFFF0D0));
    Template("G_4_006.txt", Strip(d + "scoredigits", 30, 40, Numbered("", 0, 9), 0xFFFFFFFF), 10);
    Template("G_4_007.txt", Panel(d + "timeframe", 110, 80, {"TIME"}, 0xFFFFF0D0));
    Template("G_4_008.txt", Strip(d + "digits", 40, 50, Numbered("", 0, 9), 0xFFFFFFFF), 10);
    Template("G_4_019.txt", Strip(d + "title", 400, 60, {"QUIZ TIME"}, 0xFFFFE0A0));
    Template("G_4_020.txt", Strip(d + "host", 160, 300, {"HOST ARM"}, 0xFFF0B080));
    Template("G_4_021.txt", Strip(d + "answernow", 200, 40, {"ANSWER NOW"}, 0xFFFFFF80));
    plat::Image board = Blank(800, 300, 0xE0203050);
    Frame(board, 100, 50, 600, 90, 0xFF80A0FF, 3);
    Centred(board, 0, 260, 800, 30, "QUESTION AND ANSWERS", 0x80FFFFFF);
    AddSampleImage(d + "board.png", board);
    Template("G_4_022.txt", d + "board.png");
    // The highlight over answer k, drawn at (98, 485): frames 0-3 lit (first row), 4-7 pressed
    // (second row); in two rows, as no picture may be wider than 4096.
    plat::Image lit = Blank(600 * 4, 80 * 2);
    for (int f = 0; f < 8; ++f) {
        const int k = f % 4;
        const int x = k * 600 + (k % 2 ? 312 : 22);
        const int y = (f / 4) * 80 + (k / 2 ? 45 : 10);
        Fill(lit, x, y, 280, 30, f < 4 ? 0x60FFFF00 : 0x90FF8000);
        Frame(lit, x, y, 280, 30, 0xFFFFFF00);
    }
    AddSampleImage(d + "highlight-8-4-2.png", lit);
    Template("G_4_027.txt", d + "highlight-8-4-2.png", 8);
    Template("G_4_030.txt", Strip(d + "cursor", 24, 24, {"X"}, 0xC0FFFFFF));
}

void CompareGame()
{
    const std::string d = "minigame5/";
    AddSampleImage(d + "board.png", Background("COMPARE", 0xFFF0E0C0));
    Template("G_5_018.txt", d + "board.png");
    Template("G_5_003.txt", Strip(d + "right", 110, 50, {"RIGHT"}, 0xE060FF60));
    Template("G_5_004.txt", Strip(d + "wrong", 110, 50, {"WRONG"}, 0xE0FF6060));
    Template("G_5_006.txt", Strip(d + "scoredigits", 40, 50, Numbered("", 0, 9), 0xFFFFFFFF), 10);
    Template("G_5_007.txt", Panel(d + "timeframe", 110, 70, {"TIME"}, 0xFFFFF0D0));
    Template("G_5_008.txt", Strip(d + "timedigits", 40, 50, Numbered("", 0, 9), 0xFFFFFFFF), 10);
    Template("G_5_020.txt", Strip(d + "face", 160, 200, {"FACE"}, 0xFFFFD0B0));
    Template("G_5_021.txt", Strip(d + "hitface", 160, 200, {"OUCH"}, 0xFFFF9080));
    std::vector<std::string> glyphs = Numbered("", 0, 9);
    glyphs.insert(glyphs.end(), {"PLUS", "MINUS", "TIMES"});
    Template("G_5_022.txt", Strip(d + "glyphs", 50, 70, glyphs, 0xFFFFFFFF), 13);
    // The buttons' pictures lie where their click areas are (offsets from the draw points).
    Template("G_5_023.txt",
             Strip(d + "bigger", 170, 110, {"1 LEFT BIGGER", "1 LEFT BIGGER", "1 PRESSED"}, 0xFF90E090), 3,
             35, 85);
    Template("G_5_024.txt", Strip(d + "equal", 170, 110, {"2 EQUAL", "2 EQUAL", "2 PRESSED"}, 0xFFE0E090), 3,
             38, 85);
    Template("G_5_025.txt",
             Strip(d + "smaller", 170, 110, {"3 LEFT SMALLER", "3 LEFT SMALLER", "3 PRESSED"}, 0xFF90B0F0), 3,
             100, 70);
    Template("G_5_026.txt", Strip(d + "sign", 90, 70, {"VS", "BIGGER", "EQUAL", "SMALLER"}, 0xFFFFFFFF), 4);
    Template("G_5_027.txt", Strip(d + "number", 25, 35, Numbered("", 0, 9), 0xFFFFFFFF), 10);
    Template("G_5_028.txt", Strip(d + "pie", 140, 140, {"PIE"}, 0xFFFFB0E0));
    Animated("G_5_029.txt", Strip(d + "splat", 120, 90, {"SPLAT", "SPLAT."}, 0xC0FFFFFF), 2, 0.1f);
    Template("G_5_030.txt", Strip(d + "cursor", 24, 24, {"X"}, 0xC0FFFFFF));
}

void DuelGame()
{
    const std::string d = "minigame6/";
    AddSampleImage(d + "arena.png", Background("DUEL ARENA", 0xFFE8D0B0));
    Template("G_6_003.txt", d + "arena.png");
    Template("G_6_007.txt", Panel(d + "timeframe", 100, 70, {"TIME"}, 0xFFFFF0D0));
    Template("G_6_008.txt", Strip(d + "timedigits", 40, 50, Numbered("", 0, 9), 0xFFFFFFFF), 10);
    Template("G_6_030.txt", Strip(d + "hints", 100, 55, {"P1 KEYS", "P2 KEYS"}, 0xD0FFFFFF), 2);
    Template("G_6_031.txt", Strip(d + "keys1", 50, 50, {"Z", "X", "C", "W HIT", "Q BLK"}, 0xFFFFFFFF), 5);
    Template("G_6_032.txt", Strip(d + "keys2", 50, 50, {"COMMA", ".", "/", "O HIT", "P BLK"}, 0xFFFFFFFF), 5);
    const char* kPoses[] = {"STAND", "SHOW", "", "HIT", "HURT", "BLOCK"};
    for (int p = 1; p <= 2; ++p) {
        const std::string who = "P" + std::to_string(p) + " ";
        for (int s = 0; s < 6; ++s) {
            const std::string key = Key(6, 30 + 10 * p + s);
            if (s == 2)
                Template(key,
                         Strip(d + "hands" + std::to_string(p), 100, 100, {"ROCK", "PAPER", "SCISSORS"},
                               0xFFFFFFC0),
                         3);
            else
                Template(key, Strip(d + "fighter" + std::to_string(p) + kPoses[s], 340, 300,
                                    {who + kPoses[s]}, p == 1 ? 0xC080A0FF : 0xC0FF9080));
        }
        // Health bars: animation h shows h points; 0 is also the full bar it starts with.
        plat::Image bars = Blank(190 * 11, 30);
        for (int h = 0; h <= 10; ++h) {
            const int shown = h == 0 ? 10 : h;
            Fill(bars, h * 190, 0, 190, 30, 0xFF404040);
            Fill(bars, h * 190 + 5, 5, shown * 18, 20, 0xFF40D040);
            qvtools::DrawLabel(bars, h * 190 + 8, 8, "HP", 0xFF000000, 2);
        }
        const std::string name = d + "health" + std::to_string(p) + "-11-11-1.png";
        AddSampleImage(name, bars);
        Template(Key(6, 36 + 10 * p), name, 11);
    }
    Template("G_6_033.txt", Strip(d + "names", 90, 40, {"PLAYER 1", "PLAYER 2", "COMPUTER"}, 0xFFFFFFFF), 3);
    Template("G_6_034.txt", Strip(d + "chantzoom", 200, 60, {"ROCK", "PAPER", "SCISSORS"}, 0xA0FFFF80), 3);
    Template("G_6_035.txt", Strip(d + "chant", 326, 60, {"BEAT 1", "BEAT 2", "BEAT 3"}, 0xFFFFE0A0), 3);
    Template("G_6_057.txt",
             Strip(d + "results", 356, 80,
                   {"YOU WIN", "YOU LOSE", "PLAYER 1 WINS", "PLAYER 2 WINS", "DRAW", "DRAW"}, 0xFFFFF080),
             6);
}

// ---- the quiz ----

std::vector<qvtools::QuizRecord> Questions()
{
    struct Fixed
    {
        const char* question;
        const char* answers[4];
        int correct;
    };
    // "~2;" and "~0;" colour a word of the question.
    static const Fixed kFixed[] = {
        {"一年有幾個~2;月~0;？", {"十個", "十二個", "十四個", "二十個"}, 2},
        {"彩虹通常有幾種顏色？", {"三種", "五種", "七種", "九種"}, 3},
        {"哪一種動物會~3;下蛋~0;？", {"雞", "狗", "貓", "牛"}, 1},
        {"太陽從哪個方向升起？", {"西方", "南方", "北方", "東方"}, 4},
        {"一星期有幾天？", {"五天", "六天", "七天", "八天"}, 3},
        {"水在幾度會結冰？", {"零度", "十度", "五十度", "一百度"}, 1},
        {"哪一個是~1;水果~0;？", {"白菜", "蘋果", "蘿蔔", "豆腐"}, 2},
        {"地球繞著什麼轉？", {"月亮", "火星", "太陽", "星星"}, 3},
        {"熊貓最愛吃什麼？", {"竹子", "魚", "肉", "米飯"}, 1},
        {"鋼琴有幾個鍵？", {"五十二", "六十一", "七十六", "八十八"}, 4},
        {"一天有幾個小時？", {"十二", "二十", "二十四", "三十"}, 3},
        {"哪一種顏色是~4;天空~0;的顏色？", {"紅色", "藍色", "黑色", "綠色"}, 2},
        {"長頸鹿最長的是哪裡？", {"尾巴", "耳朵", "脖子", "眼睛"}, 3},
        {"冬天之後是什麼季節？", {"春天", "夏天", "秋天", "冬天"}, 1},
        {"三角形有幾個角？", {"兩個", "三個", "四個", "五個"}, 2},
        {"蜘蛛有幾隻腳？", {"四隻", "六隻", "八隻", "十隻"}, 3},
        {"哪一樣可以用來~2;寫字~0;？", {"湯匙", "鉛筆", "杯子", "帽子"}, 2},
        {"月亮在什麼時候最容易看到？", {"早上", "中午", "下午", "晚上"}, 4},
        {"蜜蜂會做什麼？", {"蜂蜜", "牛奶", "果汁", "麵包"}, 1},
        {"一打是多少個？", {"六個", "十個", "十二個", "二十個"}, 3},
        {"企鵝住在哪裡比較多？", {"沙漠", "南極", "森林", "草原"}, 2},
        {"哪一個~5;不是~0;交通工具？", {"公車", "火車", "飛機", "書包"}, 4},
        {"正方形有幾條邊？", {"三條", "四條", "五條", "六條"}, 2},
        {"下雨時要帶什麼？", {"雨傘", "扇子", "手套", "圍巾"}, 1},
    };
    std::vector<qvtools::QuizRecord> out;
    for (const Fixed& f : kFixed) {
        qvtools::QuizRecord r;
        r.question = plat::Utf8ToCp950(f.question);
        for (int k = 0; k < 4; ++k) r.answers[k] = plat::Utf8ToCp950(f.answers[k]);
        r.correct = f.correct;
        out.push_back(r);
    }
    // Sums and products: the right answer moves through the four places.
    for (int i = 0; out.size() < 80; ++i) {
        const int a = 3 + (i * 7) % 17;
        const int b = 2 + (i * 5) % 13;
        const bool times = i % 3 == 2;
        const int value = times ? a * b : a + b;
        qvtools::QuizRecord r;
        r.question = plat::Utf8ToCp950("~2;" + std::to_string(a) + (times ? " 乘 " : " 加 ") +
                                       std::to_string(b) + "~0; 等於多少？");
        r.correct = i % 4 + 1;
        for (int k = 0; k < 4; ++k)
            r.answers[k] = std::to_string(value + (k + 1 - r.correct) * (times ? a : 1));
        out.push_back(r);
    }
    return out;
}

// ---- sounds ----

void Sounds(const std::string& dir)
{
    for (int s = 6001; s <= 6020; ++s) {
        qvtools::WaveDef layout;
        layout.data = qvtools::SinePcm(2205 + (s % 4) * 1100, 330.0 + 40.0 * (s - 6000), 7000);
        const std::string path = dir + "/sounds/Sound/" + std::to_string(s) + ".wav";
        if (!qvtools::WriteBytes(path, qvtools::MakeWave(layout)))
            throw std::runtime_error("sample world: cannot write " + path);
    }
    for (int m = 2001; m <= 2006; ++m) {
        std::vector<int16_t> tune;
        for (int note = 0; note < 4; ++note) {
            auto part = qvtools::SineSamples(44100 / 4, 44100, 2, 262.0 + 33.0 * ((m + note) % 6), 5000);
            tune.insert(tune.end(), part.begin(), part.end());
        }
        const std::string path = dir + "/sounds/Music/" + std::to_string(m) + ".mp3";
        std::string error;
        qvtools::WriteBytes(path, {});
        if (!plat::WriteMp3(path, tune, 44100, 2, 96, &error))
            throw std::runtime_error("sample world: " + path + ": " + error);
    }
}

} // namespace

void WriteSampleWorldMiniGames(const std::string& dir)
{
    CommonScreens();
    CatchGame();
    std::vector<std::pair<std::string, std::string>> maps;
    FindItemsGame(maps);
    DifferencesGame(maps);
    QuizGame();
    CompareGame();
    DuelGame();
    for (const auto& [name, bytes] : maps) AddSampleHitMap(name, bytes);
    if (!qvtools::WriteQuizFile(dir + "/data/g4/G_4_025.bin", Questions()))
        throw std::runtime_error("sample world: cannot write data/g4/G_4_025.bin");
    Sounds(dir);
}
