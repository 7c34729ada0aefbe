// The free building pick's offers: weighted draws that always end, never repeat the free kind, and shrink with short tables.
#include "ui/match/Select_Turret_View_Model.h"

#include <gtest/gtest.h>

#include <set>

#include "data/Game_Content.h"
#include "defence/Utils.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Content_Holder_Fixture.h"
#include "tests/support/Fake_Ads.h"

namespace {

using Select_Turret_View_Model_Test = test_support::Content_Holder_Fixture;
using Offer = Model_Item_Select_Turret;

// Lets a case row spell a whole reward table inline. In each entry the last number is the weight
// of the draw.
Data_Reward_Gift_in_Game Table(std::initializer_list<Model_Rate_Reward> entries) { return Data_Reward_Gift_in_Game{entries}; }

// Counts by the kind of offer, free or video, and not by building, so the tally holds wherever the
// shuffle puts the offers.
int Count(const std::vector<Offer>& offers, Type_Item_Select_Turret type)
{
    int count = 0;
    for (const Offer& offer : offers) count += offer.m_Type_Item == type ? 1 : 0;
    return count;
}

// What is tested: tables too short for three offers. Expected: the draw ends with what the tables
// can give — never drawing the free kind again for a video offer — and entries that are no building
// are never offered.
TEST_F(Select_Turret_View_Model_Test, short_tables_give_fewer_offers_and_the_draw_always_ends)
{
    using T = Type_Turret;
    // The two tables go into the draw, and the two numbers are the counts that must come out,
    // whatever the dice say.
    struct Case {
        const char* name;
        Data_Reward_Gift_in_Game free_Table;
        Data_Reward_Gift_in_Game ads_Table;
        int free_Offers;
        int ads_Offers;
    };
    // In "coins_are_no_building", Coin and Energy are passed over, so only Mirror is left: 0 free
    // and 1 video. In "weights_of_nothing", a zero weight does not bar an entry: Trap is the free
    // kind, is then skipped for video, and Mirror follows. "no_free_table" has three video kinds
    // but gives 2, the most video offers a draw makes.
    const Case cases[] = {
        {"the_video_table_holds_only_the_free_kind", Table({{T::Turret, 1, 100}}), Table({{T::Turret, 3, 100}}), 1, 0},
        {"one_other_kind_for_video", Table({{T::Turret, 1, 100}}), Table({{T::Turret, 3, 50}, {T::Bible, 0, 50}}), 1, 1},
        {"no_video_table", Table({{T::Turret, 1, 100}}), Table({}), 1, 0},
        {"no_free_table", Table({}), Table({{T::Compass, 0, 50}, {T::Bible, 0, 30}, {T::Garlic, 0, 20}}), 0, 2},
        {"coins_are_no_building", Table({{T::Coin, 0, 100}}), Table({{T::Energy, 0, 60}, {T::Mirror, 0, 40}}), 0, 1},
        {"weights_of_nothing", Table({{T::Trap, 0, 0}}), Table({{T::Trap, 0, 0}, {T::Mirror, 0, 0}}), 1, 1},
        {"nothing_at_all", Table({}), Table({}), 0, 0},
    };
    for (const Case& c : cases) {
        // The draw is random, so each pair of tables is drawn 20 times and the counts must hold in
        // every round.
        for (int round = 0; round < 20; ++round) {
            const std::vector<Offer> offers = Select_Turret_View_Model::Draw_Offers(c.free_Table, c.ads_Table);
            ASSERT_EQ(Count(offers, Type_Item_Select_Turret::Free), c.free_Offers) << c.name;
            ASSERT_EQ(Count(offers, Type_Item_Select_Turret::Ads), c.ads_Offers) << c.name;
            for (const Offer& offer : offers) EXPECT_TRUE(Utils::Is_Buildable(offer.m_Type_Turret)) << c.name;
        }
    }
}

TEST_F(Select_Turret_View_Model_Test, the_shipped_tables_offer_one_free_and_two_other_kinds_for_video)
{
    const Game_Content& content = Content_Fixtures::Shipped_Content();
    // Collects the places where the free offer lands. With an even shuffle, 200 rounds all landing
    // in one place is practically impossible, so a single place means no shuffling.
    std::set<int> first_Place;
    for (int round = 0; round < 200; ++round) {
        const std::vector<Offer> offers = Select_Turret_View_Model::Draw_Offers(content.m_Data_Turret_Free, content.m_Data_Turret_Ads);
        ASSERT_EQ(offers.size(), 3u);
        ASSERT_EQ(Count(offers, Type_Item_Select_Turret::Free), 1);
        Type_Turret free_Kind = Type_Turret::None;
        for (std::size_t i = 0; i < offers.size(); ++i)
            if (offers[i].m_Type_Item == Type_Item_Select_Turret::Free) {
                free_Kind = offers[i].m_Type_Turret;
                first_Place.insert(static_cast<int>(i));
            }
        // The video offers are gathered apart because their places vary. Indexing 0 and 1 below
        // leans on the asserts above: three offers, one of them free.
        std::vector<Offer> ads;
        for (const Offer& offer : offers)
            if (offer.m_Type_Item == Type_Item_Select_Turret::Ads) ads.push_back(offer);
        EXPECT_NE(ads[0].m_Type_Turret, free_Kind);
        EXPECT_NE(ads[1].m_Type_Turret, free_Kind);
        EXPECT_FALSE(ads[0] == ads[1]);   // drawn without replacement
    }
    // Shuffled: the free offer is not always in the same place.
    EXPECT_GT(first_Place.size(), 1u);
}

TEST_F(Select_Turret_View_Model_Test, a_video_offer_is_unavailable_until_a_video_can_be_shown)
{
    // Levels in an offer are counted from zero, so level 1 here reads "Lv 2" on the card.
    const Offer free{Type_Item_Select_Turret::Free, Type_Turret::Energy_Tower, 1};
    const Offer video{Type_Item_Select_Turret::Ads, Type_Turret::Turret, 3};
    const Model_Item_Card free_Card = Select_Turret_View_Model::Evaluate(free);
    EXPECT_EQ(free_Card.name, "Battery");
    EXPECT_EQ(free_Card.level_Text, "Lv 2");
    EXPECT_EQ(free_Card.price_Text, "Free");
    EXPECT_TRUE(free_Card.is_Can_Take);
    // Evaluated before any ads service is set up, so the card is refused and must say why.
    const Model_Item_Card video_Card = Select_Turret_View_Model::Evaluate(video);
    EXPECT_TRUE(video_Card.is_Video);
    EXPECT_FALSE(video_Card.is_Can_Take);
    EXPECT_EQ(video_Card.reason, "No video right now");
    // From here on a video can be shown. The same offer is evaluated afresh, since the earlier
    // card is a snapshot of the refusal.
    test_support::Fake_Ads ads;
    EXPECT_TRUE(Select_Turret_View_Model::Evaluate(video).is_Can_Take);
    // Support buildings have one level: no level is named.
    EXPECT_EQ(Select_Turret_View_Model::Evaluate({Type_Item_Select_Turret::Free, Type_Turret::Garlic, 0}).level_Text, "");
}

} // namespace
