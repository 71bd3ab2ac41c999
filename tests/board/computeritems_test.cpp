// A computer's outfit, the one card it uses by the rules of its profile, the dates it books, and
// what it sells and buys at the card, gift and outfit shops.
#include "ComputerFixture.h"

namespace {

std::vector<int32_t> Never()
{
    std::vector<int32_t> w(24, 0);
    for (int i = 12; i <= 19; ++i) w[size_t(i)] = -1;
    w[22] = -1;
    w[20] = 5;
    return w;
}

class ComputerItemsTest : public ComputerTest
{
protected:
    C_BoardPawn& Pawn(std::initializer_list<std::pair<int, int32_t>> set = {}, int profile = 0,
                      const std::vector<qvtools::MapCell>& map = Open(1))
    {
        C_BoardPawn& pawn = Start(map);
        pawn.GetPathFinder().LoadAiParameters(profile, dir.Path()); // no file: the number only
        std::vector<int32_t> w = Never();
        for (auto [i, v] : set) w[size_t(i)] = v;
        SetWeights(w);
        pawn.ChooseGoal();
        return pawn;
    }
    // The shop on the landing cell: value 1 a card shop, 2 an outfit shop, 14 a gift shop.
    static std::vector<qvtools::MapCell> ShopMap(int value)
    {
        std::vector<qvtools::MapCell> map = Open(1);
        Lay(map, 62, 27, 4, value);
        return map;
    }
    void Clear(int from, int to)
    {
        for (int id = from; id <= to; ++id)
            while (Copies(0, id)) Member(0).RemoveItem(world, id);
    }
};

TEST_F(ComputerItemsTest, CardRules)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, int32_t>> weights;
        std::vector<int> carried;
        uint32_t distance;
        int hpPercent;
        int money;
        int used; // 0: none
        uint32_t fixedRoll, dice;
    } cases[] = {
        {"exact card", {}, {1004, 1027}, 4, 100, 10, 1004, 4, 1},
        {"exact card out of range", {}, {1007}, 7, 100, 10, 0, 0, 1},
        {"heal, badly hurt", {{12, 100}}, {1027, 1028}, 30, 20, 10, 1028, 0, 1},
        {"heal, hurt", {{12, 100}}, {1027, 1028}, 30, 40, 10, 1027, 0, 1},
        {"heal, only the big one", {{12, 100}}, {1028}, 30, 40, 10, 1028, 0, 1},
        {"heal, not hurt enough", {{12, 100}}, {1027}, 30, 60, 10, 0, 0, 1},
        {"money in debt", {{13, 100}}, {1030, 1016}, 30, 100, -200, 1030, 0, 1},
        {"money, the other card", {{13, 100}}, {1016}, 30, 100, -200, 1016, 0, 1},
        {"money not owed", {{13, 100}}, {1030}, 30, 100, 5, 0, 0, 1},
        {"attack", {{14, 100}}, {1019}, 30, 100, 10, 1019, 0, 1},
        {"two dice", {{16, 100}}, {1008}, 8, 100, 10, 1008, 0, 2},
        {"three dice", {{17, 100}}, {1009}, 12, 100, 10, 1009, 0, 3},
        {"four dice", {{18, 100}}, {1010}, 17, 100, 10, 1010, 0, 4},
        {"far", {{19, 100}}, {1013}, 25, 100, 10, 1013, 0, 1},
        {"chance fails", {{12, -1}}, {1027}, 30, 10, 10, 0, 0, 1},
        {"a failed rule passes on", {{12, 100}, {19, 100}}, {1011}, 25, 10, 10, 1011, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C_BoardPawn& pawn = Pawn();
        std::vector<int32_t> w = Never();
        for (auto [i, v] : c.weights) w[size_t(i)] = v;
        SetWeights(w);
        for (int id : c.carried) Give(0, id);
        C_Character& m = Member(0);
        m.stats[6] = m.GetMaxHp() * c.hpPercent / 100;
        ASSERT_NEAR(world.GetHpPercent(0), c.hpPercent, 4); // the maximum is small: steps of a few percent
        m.stats[7] = c.money;
        pawn.Computer().distanceToTarget = c.distance;
        pawn.ComputerUseItems();
        EXPECT_EQ(bool(pawn.Computer().itemUsed), c.used != 0);
        if (c.used) {
            EXPECT_EQ(Copies(0, c.used), 0);
            // The card's own effect may have opened the box with its message first.
        }
        EXPECT_EQ(pawn.GetFixedRoll(), c.fixedRoll);
        EXPECT_EQ(pawn.GetDiceCount(), c.dice);
        delete C_BoardWorld::PeekInstance();
        Clear(1001, 1030);
    }
}

TEST_F(ComputerItemsTest, DateCardOnlyWhenADateCanBeBooked)
{
    C_BoardPawn& pawn = Pawn({{15, 100}});
    Give(0, 1026);
    pawn.Computer().distanceToTarget = 30;
    pawn.ComputerUseItems();
    EXPECT_FALSE(pawn.Computer().itemUsed); // nobody likes it: the card stays
    EXPECT_EQ(Copies(0, 1026), 1);

    Member(0).affections[4] = 3;
    pawn.ComputerUseItems();
    EXPECT_TRUE(pawn.Computer().itemUsed);
    EXPECT_EQ(Copies(0, 1026), 0);
    EXPECT_EQ(pawn.Computer().appointmentCount, 1u);
    EXPECT_EQ(pawn.Computer().bookedPartner, 4);
    EXPECT_EQ(world.GetAppointment(pawn.Computer().bookedPlace, 0), 5);
    EXPECT_NE(BoxLine().find("P0[77]I1026[78]"), std::string::npos) << BoxLine();
}

TEST_F(ComputerItemsTest, BookDateFollowsAHumanRivalsFavourite)
{
    C_BoardPawn& pawn = Pawn({{22, 100}});
    Member(0).affections[1] = 2;
    Member(0).affections[5] = 2;
    // Humans 1-3 are all of kind 0; each likes partner 5 best (ties go to the higher index).
    for (int s = 1; s <= 3; ++s) {
        Member(s).affections[5] = 9;
        Member(s).affections[2] = 9;
    }
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(pawn.BookDate());
        EXPECT_EQ(pawn.Computer().bookedPartner, 5);
    }
    // When this player does not like the favourite, its own random pick stands.
    for (int s = 1; s <= 3; ++s) Member(s).affections[5] = 0;
    ASSERT_TRUE(pawn.BookDate());
    EXPECT_NE(pawn.Computer().bookedPartner, 2);
    // No free place left: nothing more is booked.
    pawn.Computer().freePlaces.clear();
    const uint32_t count = pawn.Computer().appointmentCount;
    EXPECT_FALSE(pawn.BookDate());
    EXPECT_EQ(pawn.Computer().appointmentCount, count);
}

TEST_F(ComputerItemsTest, OutfitByProfile)
{
    struct Case
    {
        int profile, kind, worn, carried;
        bool changes;
    } cases[] = {
        {0, 1, 3110, 3103, true},
        {2, 0, 3210, 3209, true},
        {0, 1, 3103, 3104, false},
        {1, 1, 3110, 3103, false},
        // Only what the player's kind may wear: 3103 is kind 1's, 3209 kind 0's.
        {0, 0, 3210, 3103, false},
        {2, 1, 3110, 3209, false},
    };
    for (const Case& c : cases) {
        C_BoardPawn& pawn = Pawn({}, c.profile);
        Member(0).kind = c.kind;
        Member(0).outfit = c.worn;
        Give(0, c.carried);
        pawn.ComputerChangeOutfit();
        EXPECT_EQ(world.GetOutfit(0), c.changes ? c.carried : c.worn) << c.profile;
        EXPECT_EQ(BoxLine().find("P0[96]I") != std::string::npos, c.changes) << BoxLine();
        delete C_BoardWorld::PeekInstance();
        Clear(3101, 3219);
    }
}

TEST_F(ComputerItemsTest, CardShopSellsByProfileAndBuysItsCard)
{
    C_BoardPawn& pawn = Pawn({}, 2, ShopMap(1));
    Give(0, 1017, 2);
    Give(0, 1003);
    Member(0).stats[7] = 100000;
    pawn.ComputerShop();
    EXPECT_EQ(Copies(0, 1003), 0);
    EXPECT_EQ(Copies(0, 1017), 10); // the two kept and one for each of the 8 free slots
    const std::string line = BoxLine();
    EXPECT_NE(line.find("P0[101][97]~l;[99] ~2;I1003~0; x 1~l;[100] ~2;I1017~0; x 8"), std::string::npos)
        << line;
}

TEST_F(ComputerItemsTest, CardShopSellsAtMostFiveKindsAndBuysWhatMoneyAllows)
{
    C_BoardPawn& pawn = Pawn({}, 3, ShopMap(38));
    for (int id : {1001, 1002, 1003, 1004, 1005, 1006}) Give(0, id);
    Give(0, 1001);
    Member(0).stats[7] = 0; // after the sales 300: three cards of 100
    pawn.ComputerShop();
    for (int id : {1001, 1002, 1003, 1004, 1005}) EXPECT_EQ(Copies(0, id), 0) << id;
    EXPECT_EQ(Copies(0, 1006), 1);
    EXPECT_EQ(Copies(0, 1024), 3);
    EXPECT_NE(BoxLine().find(" ~2;I1001~0; x 2 ~2;I1002~0; x 1"), std::string::npos) << BoxLine();
    EXPECT_NE(BoxLine().find("[100] ~2;I1024~0; x 3"), std::string::npos) << BoxLine();
}

TEST_F(ComputerItemsTest, GiftShopBuysTheCheapestInRisingPrice)
{
    // Gift prices fall with the id (2029 costs 110, 2028 120, ...); 2030 is never bought.
    C_BoardPawn& pawn = Pawn({}, 3, ShopMap(14));
    Member(0).stats[7] = 100000;
    pawn.ComputerShop();
    for (int id : {2029, 2028, 2027}) EXPECT_EQ(Copies(0, id), 1) << id;
    EXPECT_EQ(Copies(0, 2030), 0);
    EXPECT_EQ(Copies(0, 2026), 0);
    EXPECT_NE(BoxLine().find("P0[101][83]~l;[100] ~7;I2029~0; x 1 ~7;I2028~0; x 1 ~7;I2027~0; x 1"),
              std::string::npos)
        << BoxLine();

    // With one dearer gift only, the last one is bought again.
    delete C_BoardWorld::PeekInstance();
    Clear(2001, 2030);
    for (int id = 2005; id <= 2029; ++id) Item(id, 2, 200000);
    Item(2029, 2, 50);
    C_BoardPawn& again = Pawn({}, 0, ShopMap(14));
    again.ComputerShop();
    EXPECT_EQ(Copies(0, 2029), 1);
    EXPECT_EQ(Copies(0, 2001), 3); // 500: dearer than 50, below 100000
}

TEST_F(ComputerItemsTest, OutfitShop)
{
    // Profile 0 wearing its outfit sells the others it carries and buys nothing.
    C_BoardPawn& pawn = Pawn({}, 0, ShopMap(2));
    Member(0).outfit = 3103;
    Item(3305, 3, 200); // an outfit of the world past the sample world's ids
    Give(0, 3305);
    Give(0, 3110);
    Give(0, 3200, 2);
    Member(0).stats[7] = 0;
    pawn.ComputerShop();
    EXPECT_EQ(Copies(0, 3110), 0);
    EXPECT_EQ(Copies(0, 3200), 0);
    EXPECT_EQ(Copies(0, 3305), 0);
    EXPECT_EQ(world.GetOutfit(0), 3103);
    EXPECT_NE(BoxLine().find("[99] ~5;I3110~0; x 1 ~5;I3200~0; x 2 ~5;I3305~0; x 1~l;"), std::string::npos)
        << BoxLine();
    EXPECT_EQ(BoxLine().find("[100]"), std::string::npos);

    // Profile 1 without its outfit buys it, when the money allows.
    delete C_BoardWorld::PeekInstance();
    C_BoardPawn& buyer = Pawn({}, 1, ShopMap(2));
    Member(0).stats[7] = 150;
    buyer.ComputerShop();
    EXPECT_EQ(Copies(0, 3104), 0); // 200 after selling nothing: too dear
    EXPECT_EQ(BoxLine(), "");
    Member(0).stats[7] = 250;
    buyer.ComputerShop();
    EXPECT_EQ(Copies(0, 3104), 1);
    EXPECT_NE(BoxLine().find("[100] ~5;I3104~0; x 1"), std::string::npos) << BoxLine();
}

TEST_F(ComputerItemsTest, NoShopOnOtherCells)
{
    C_BoardPawn& pawn = Pawn({}, 0, ShopMap(7));
    Give(0, 1020);
    pawn.ComputerShop();
    EXPECT_EQ(Copies(0, 1020), 1);
    EXPECT_EQ(BoxLine(), "");
}

} // namespace
