/*
 * Keeps one table of the menus' clickable rectangles and paints it into hit maps whose pixels hold
 * region numbers. Build fills the table on the first call of MenuMaps; the lookups and the painted
 * maps all read that same table, so a rectangle changed in Build moves in both. Coordinates stay
 * in each map's own system throughout, and region 0 is the empty ground.
 */
#include "sampleworld/SampleMenuLayout.h"

#include "packwriters/PcxWriter.h"
#include "sampleworld/SampleInGameLayout.h"

namespace sample {

namespace {

// kOkButton itself carries region 0, which in a painted map means nothing is there, so each page
// must pass its own number.
MenuRect Ok(int region)
{
    return {region, kOkButton.x, kOkButton.y, kOkButton.w, kOkButton.h};
}

std::vector<MenuMap> Build()
{
    std::vector<MenuMap> maps;
    MenuMap title{"images/menu00/Testhit.pcx", 800, 600, {}};
    for (int i = 0; i < 4; ++i) title.rects.push_back({i + 1, 300, 290 + 70 * i, 200, 50});
    maps.push_back(title);

    MenuMap players{"images/menu11/Testhit.pcx", 800, 600, {}};
    // The twelve numbers run on through three rows of controls: 1 to 3, 4 to 7 and 8 to 11, then
    // OK. The second loop counts from 1, so its first rectangle is region 4 at x 113 - 11 - 8 =
    // 94, the same left edge as the other two rows.
    for (int y = 0; y < 3; ++y) players.rects.push_back({1 + y, 102 + 147 * y - 8, 163, 135, 40});
    for (int h = 1; h <= 4; ++h) players.rects.push_back({3 + h, 113 * h - 11 - 8, 269, 105, 40});
    for (int c = 0; c < 4; ++c) players.rects.push_back({8 + c, 102 + 113 * c - 8, 382, 105, 40});
    players.rects.push_back(Ok(12));
    maps.push_back(players);

    MenuMap input{"images/menu12/TestInput.pcx", 800, 600, {}};
    const int fieldX[3] = {294, 421, 566};
    // Number 12 has no rectangle on this page, so FindRegion answers it with width 0.
    for (int f = 0; f < 3; ++f) input.rects.push_back({f + 1, fieldX[f] - 6, 188, 122, 36});
    for (int k = 0; k < 2; ++k) input.rects.push_back({4 + k, 340 + 69 * k - 6, 236, 66, 30});
    for (int t = 0; t < 4; ++t) input.rects.push_back({6 + t, 329 + 68 * t - 4, 284, 66, 30});
    input.rects.push_back({10, 320, 340, 60, 44});
    input.rects.push_back({11, 404, 340, 60, 44});
    input.rects.push_back(Ok(13));
    maps.push_back(input);

    MenuMap face{"images/menu12/TestFace.pcx", 270, 380, {}};
    for (int p = 0; p < 5; ++p) {
        // The two arrows of a part share a row and lie five numbers apart: part 2 has regions 3
        // and 8, both at y 160. These places count from the corner of the 270 x 380 face panel,
        // not of the screen.
        face.rects.push_back({1 + p, 117, kFacePartY[p], 28, 28});
        face.rects.push_back({6 + p, 225, kFacePartY[p], 28, 28});
    }
    face.rects.push_back({11, 20, 325, 100, 40});
    face.rects.push_back({12, 150, 325, 100, 40});
    maps.push_back(face);

    MenuMap bonus{"images/menu13/hittest.pcx", 800, 600, {}};
    for (int i = 0; i < 6; ++i) {
        // Row 2, for example, has region 3 at (315, 231) and region 9 at (637, 231).
        bonus.rects.push_back({1 + i, 303 + kTakeBackShiftX, 128 + kBonusArrowShiftY + 46 * i, 28, 28});
        bonus.rects.push_back({7 + i, 637, 128 + kBonusArrowShiftY + 46 * i, 28, 28});
    }
    bonus.rects.push_back(Ok(14));
    maps.push_back(bonus);

    MenuMap rivals{"images/menu14/hittest.pcx", 800, 600, {}};
    for (int c = 0; c < 4; ++c) rivals.rects.push_back({1 + c, 52 + 158 * c, 100, 150, 340});
    rivals.rects.push_back(Ok(6));
    maps.push_back(rivals);

    MenuMap range{"images/menu15/testrange.pcx", 800, 600, {}};
    for (int i = 0; i < 4; ++i) range.rects.push_back({1 + i, 98 + 149 * i, 105, 140, 320});
    range.rects.push_back(Ok(5)); // where the other pages have their OK, inside the page's rim
    maps.push_back(range);

    MenuMap colours{"images/menu15/testcolor.pcx", 100, 130, {}};
    for (int r = 0; r < 4; ++r) colours.rects.push_back({1 + r, 5, 5 + 31 * r, 90, 28});
    maps.push_back(colours);

    MenuMap gallery{"images/menu16/testhit.pcx", 800, 600, {}};
    gallery.rects.push_back({1, 80, 120, 120, 40});
    gallery.rects.push_back({2, 210, 120, 120, 40});
    gallery.rects.push_back({3, 340, 120, 120, 40});
    gallery.rects.push_back({4, 620, 494, 120, 50}); // inside the page, clear of its rim
    // Five cells a row: k = 7 is region 12 at (300, 266). The last cell ends at y 486, above
    // region 4, which starts at 494.
    for (int k = 0; k < 20; ++k)
        gallery.rects.push_back({5 + k, 80 + 110 * (k % 5), 191 + 75 * (k / 5), 100, 70});
    maps.push_back(gallery);

    // The stage's shop, read 20 right of and 140 below the screen's corner: the buy and sell tabs
    // (screen x 20-139 from y 156 and 248) and the page buttons (screen (160, 465) and (230, 465)).
    MenuMap shop{"images/menu04/hittest.pcx", 500, 400, {}};
    // This assignment replaces the whole list, so the page buttons have to be pushed after it.
    shop.rects = {{1, 0, 16, 120, 84}, {2, 0, 108, 120, 85}};
    shop.rects.push_back({3, kPreviousPage.x, kPreviousPage.y, kPreviousPage.w, kPreviousPage.h});
    shop.rects.push_back({4, kNextPage.x, kNextPage.y, kNextPage.w, kNextPage.h});
    maps.push_back(shop);
    AddInGameMenuMaps(maps);
    return maps;
}

} // namespace

const std::vector<MenuMap>& MenuMaps()
{
    // Built once and kept until the program ends, so references to the table stay valid.
    static const std::vector<MenuMap> maps = Build();
    return maps;
}

// The first match in table order wins. A failed lookup still returns the region number asked for,
// so test the width, not the region, to tell whether it was found.
MenuRect FindRegion(const std::string& name, int region)
{
    for (const MenuMap& m : MenuMaps())
        if (m.name == name)
            for (const MenuRect& r : m.rects)
                if (r.region == region) return r;
    return {region, 0, 0, 0, 0};
}

// For the OK button this gives (670, 510). A missing region gives (0, 0), which is also a real
// point of the map, and a map not placed at the screen's corner needs its origin added.
std::pair<int, int> RegionCentre(const std::string& name, int region)
{
    const MenuRect r = FindRegion(name, region);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

std::vector<PackEntry> MenuHitMapEntries()
{
    std::vector<PackEntry> entries;
    for (const MenuMap& m : MenuMaps()) {
        std::vector<uint8_t> pixels(static_cast<size_t>(m.width) * m.height, 0);
        // Where rectangles overlap, the later one paints over the earlier. Only the right and
        // bottom edges are clipped, so x and y must not be negative, and a region must fit in a
        // byte: 256 would be stored as 0.
        for (const MenuRect& r : m.rects)
            for (int y = r.y; y < r.y + r.h && y < m.height; ++y)
                for (int x = r.x; x < r.x + r.w && x < m.width; ++x)
                    pixels[static_cast<size_t>(y) * m.width + x] = static_cast<uint8_t>(r.region);
        std::string name = m.name;
        // Only the pack entry gets backslashes; the table keeps its forward slashes, which
        // FindRegion compares with.
        for (char& c : name)
            if (c == '/') c = '\\';
        entries.push_back({name, BuildPcxHitMap(m.width, m.height, pixels)});
    }
    return entries;
}

} // namespace sample
