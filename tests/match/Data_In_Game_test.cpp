// The in-match data holder: the second-skill icons it serves from the content.
#include "match/Data_In_Game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/Content_Loader.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Save_Fixture.h"

namespace {

const Game_Content& Shipped() { return Content_Fixtures::Shipped_Content(); }

class Data_In_Game_Test : public test_support::Save_Fixture {
protected:
    Data_In_Game& Make_Holder(const Game_Content& content)
    {
        return Make_Object("Data_In_Game").Add_Component<Data_In_Game>(content);
    }
};

// What is tested: every perk icon class asked of the shipped content. Expected: the three classes of
// the second skills with an icon of their own give that perk icon, three different pictures; every
// other class, the other second skills among them, gives none.
TEST_F(Data_In_Game_Test, only_the_three_second_skills_with_an_icon_of_their_own_give_one)
{
    const Data_In_Game& holder = Make_Holder(Shipped());
    const auto& perk_Icons = Shipped().m_Data_Sprite_Home.m_All_Icon_Skill_Tree;
    const std::set<Type_Icon_Skill_Tree> with_Icon = {Type_Icon_Skill_Tree::Skill_2_Student,
                                                      Type_Icon_Skill_Tree::Skill_2_Vampire_Hunter,
                                                      Type_Icon_Skill_Tree::Skill_2_Repairer};
    std::set<std::string> pictures;
    for (int value = 0; value <= static_cast<int>(Type_Icon_Skill_Tree::Upgrade_Free); ++value) {
        const auto type_Icon = static_cast<Type_Icon_Skill_Tree>(value);
        SCOPED_TRACE("icon class " + std::to_string(value));
        const std::string* icon = holder.Get_Icon_Skill_2(type_Icon);
        if (!with_Icon.count(type_Icon)) {
            EXPECT_EQ(icon, nullptr);
            continue;
        }
        ASSERT_NE(icon, nullptr);
        ASSERT_LT(static_cast<std::size_t>(value), perk_Icons.size());
        EXPECT_EQ(*icon, perk_Icons[static_cast<std::size_t>(value)]);
        EXPECT_FALSE(icon->empty());
        pictures.insert(*icon);
    }
    EXPECT_EQ(pictures.size(), 3u);
}

TEST_F(Data_In_Game_Test, content_without_perk_icons_gives_empty_names_and_says_so_once)
{
    const Game_Content bare;
    const Data_In_Game& holder = Make_Holder(bare);
    const std::string* icon = holder.Get_Icon_Skill_2(Type_Icon_Skill_Tree::Skill_2_Repairer);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->empty());
    EXPECT_EQ(Count_Warnings_Containing("no perk icon for icon class 16"), 1u);
}

// What is tested: the two monster tints. Expected: colour 0 of the content is the normal tint and
// colour 1 the tint under skill C, and they differ.
TEST_F(Data_In_Game_Test, the_monster_tints_are_the_contents_two_colours_or_white)
{
    const auto same = [](const Colour_RGBA& a, const Colour_RGBA& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    const Data_In_Game& holder = Make_Holder(Shipped());
    ASSERT_EQ(Shipped().m_Color_Model_Boss.size(), 2u);
    EXPECT_TRUE(same(holder.Get_Color_Boss_Normal(), Shipped().m_Color_Model_Boss[0]));
    EXPECT_TRUE(same(holder.Get_Color_Boss_Skill_C(), Shipped().m_Color_Model_Boss[1]));
    EXPECT_FALSE(same(holder.Get_Color_Boss_Normal(), holder.Get_Color_Boss_Skill_C()));
}

TEST_F(Data_In_Game_Test, content_without_monster_tints_gives_plain_white)
{
    const Game_Content bare;
    const Data_In_Game& holder = Make_Holder(bare);
    const Colour_RGBA normal = holder.Get_Color_Boss_Normal();
    const Colour_RGBA skill_C = holder.Get_Color_Boss_Skill_C();
    for (const Colour_RGBA& colour : {normal, skill_C}) {
        EXPECT_EQ(colour.r, 255);
        EXPECT_EQ(colour.g, 255);
        EXPECT_EQ(colour.b, 255);
        EXPECT_EQ(colour.a, 255);
    }
}

} // namespace
