// What the panels' entries say: stat lines from the current to the next value, price layouts, why a price is free.
#include "ui/match/Offer_Texts.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Localization.h"
#include "save/DataSaved.h"
#include "tests/support/Content_Holder_Fixture.h"
#include "ui/match/Screen_Kit.h"

namespace {

using Offer_Texts_Test = test_support::Content_Holder_Fixture;

// The line as a player reads it, without its colour and weight tags.
std::string Plain(const std::string& line)
{
    std::string text;
    bool in_Tag = false;
    for (char letter : line) {
        if (letter == '<') in_Tag = true;
        if (!in_Tag) text += letter;
        if (letter == '>') in_Tag = false;
    }
    return text;
}

std::vector<std::string> Plain_Lines(const std::vector<std::string>& lines)
{
    std::vector<std::string> plain;
    for (const std::string& line : lines) plain.push_back(Plain(line));
    return plain;
}

Model_Skill Skill(int coin, int hp, int energy, float damage, float range, float speed)
{
    Model_Skill skill;
    skill.coin = coin;
    skill.HP = hp;
    skill.energy = energy;
    skill.damage = damage;
    skill.range = range;
    skill.speed = speed;
    return skill;
}

// What is tested: the stat lines of an entry, in English and Vietnamese. Expected: every value above 0
// in either record gets one line in table order; a changed value reads "current → next", an unchanged
// one its value alone, and a new building's values stand alone; HP carries no unit after the label
// that already names it; the requirement closes the lines with the required kind and level.
TEST_F(Offer_Texts_Test, a_stat_line_says_what_is_now_and_what_comes_next)
{
    struct Case {
        const char* name;
        bool is_Vietnamese;
        std::optional<Model_Skill> current;
        Model_Skill next;
        std::optional<Model_Requirement> requirement;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a_turret_rises", false, Skill(0, 0, 0, 10.0f, 3.0f, 1.0f), Skill(0, 0, 0, 12.5f, 3.0f, 0.97f), {},
         {"Damage:  10 → 12.5", "Range:  3", "Speed:  1 → 0.97"}},
        {"a_bed_rises_by_its_gold", false, Skill(5, 0, 0, 0, 0, 0), Skill(7, 0, 0, 0, 0, 0), {}, {"Gain gold:  5 → 7 gold/s"}},
        {"the_door_names_its_health_once", false, Skill(0, 400, 0, 0, 0, 0), Skill(0, 510, 0, 0, 0, 0), {}, {"HP:  400 → 510"}},
        {"a_new_building_shows_its_values", false, {}, Skill(0, 0, 1, 0, 0, 0), {}, {"Gain power:  1 power/s"}},
        {"a_value_that_falls_to_nothing_still_shows", false, Skill(0, 0, 2, 0, 0, 0), Skill(0, 0, 0, 0, 0, 0), {},
         {"Gain power:  2 → 0 power/s"}},
        {"the_requirement_closes_the_lines", false, Skill(0, 0, 1, 0, 0, 0), Skill(0, 0, 2, 0, 0, 0),
         Model_Requirement{Type_Turret::Door, 2}, {"Gain power:  1 → 2 power/s", "Condition: Wooden Door Lv 2"}},
        {"in_vietnamese", true, Skill(5, 400, 0, 0, 0, 0), Skill(7, 510, 0, 0, 0, 0), Model_Requirement{Type_Turret::Door, 2},
         {"Nhận vàng:  5 → 7 vàng/s", "Máu:  400 → 510", "Điều kiện: Cửa gỗ Cấp 2"}},
    };
    for (const Case& c : cases) {
        engine::Localization::Set_Current_Language(c.is_Vietnamese ? "Vietnamese" : "English");
        const std::vector<std::string> lines = Offer_Texts::Get_Stat_Lines(
            c.current ? &*c.current : nullptr, &c.next, c.requirement ? &*c.requirement : nullptr, true);
        EXPECT_EQ(Plain_Lines(lines), c.lines) << c.name;
    }
}

TEST_F(Offer_Texts_Test, the_next_value_is_green_and_a_requirement_is_green_when_met_and_red_when_not)
{
    const Model_Skill now = Skill(0, 400, 0, 0, 0, 0);
    const Model_Skill then = Skill(0, 510, 0, 0, 0, 0);
    const Model_Requirement door{Type_Turret::Door, 2};
    const std::vector<std::string> met = Offer_Texts::Get_Stat_Lines(&now, &then, &door, true);
    const std::vector<std::string> unmet = Offer_Texts::Get_Stat_Lines(&now, &then, &door, false);
    ASSERT_EQ(met.size(), 2u);
    EXPECT_NE(met[0].find("<color=#7CFC8A><b>510</b>"), std::string::npos) << met[0];
    EXPECT_EQ(met[1].rfind("<color=#7CFC8A>", 0), 0u) << met[1];
    EXPECT_EQ(unmet[1].rfind("<color=#FF7878>", 0), 0u) << unmet[1];
}

TEST_F(Offer_Texts_Test, a_support_building_is_described_and_the_others_are_counted)
{
    Model_Info_Turret garlic;
    garlic.type_Turret = Type_Turret::Garlic;
    garlic.description_EN = "Every blow on the door hurts the monster.";
    garlic.has_Skill = true;
    garlic.model_Skills = Skill(0, 0, 0, 3.0f, 0, 0);
    EXPECT_EQ(Offer_Texts::Get_Lines(nullptr, garlic, true, true), std::vector<std::string>{garlic.description_EN});
    Model_Info_Turret tower = garlic;
    tower.type_Turret = Type_Turret::Energy_Tower;
    tower.has_Requirement = true;
    tower.requirement_Upgrades = {Type_Turret::Bed, 2};
    EXPECT_EQ(Plain_Lines(Offer_Texts::Get_Lines(nullptr, tower, true, false)),
              (std::vector<std::string>{"Damage:  3", "Condition: Straw Mat Lv 2"}));
    EXPECT_EQ(Plain_Lines(Offer_Texts::Get_Lines(nullptr, tower, false, false)), std::vector<std::string>{"Damage:  3"});
}

TEST_F(Offer_Texts_Test, a_price_takes_the_layout_of_what_it_asks)
{
    struct Case {
        Model_Price price;
        Price_Layout layout;
    };
    for (const Case& c : {Case{{80, 0}, Price_Layout::Coin}, Case{{0, 10}, Price_Layout::Energy},
                          Case{{95, 10}, Price_Layout::Coin_Energy}, Case{{0, 0}, Price_Layout::None},
                          Case{{-3, 0}, Price_Layout::None}})
        EXPECT_EQ(Offer_Texts::Get_Price_Layout(c.price), c.layout) << c.price.price_Coin << "/" << c.price.price_Energy;
}

// "Free" appeared in one match and not in another without a word: it now says which rule gave it.
TEST_F(Offer_Texts_Test, a_free_price_names_the_rule_that_made_it_free)
{
    EXPECT_EQ(Offer_Texts::Get_Free_Reason(false), "");
    EXPECT_EQ(Offer_Texts::Get_Free_Reason(true), "Free: a tutorial step");
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_31_Upgrade_Free, true);
    EXPECT_EQ(Offer_Texts::Get_Free_Reason(false), "");   // no other occupant has died yet
    DataSaved::Set_Count_Other_Player_Die(2);
    EXPECT_EQ(Offer_Texts::Get_Free_Reason(false), "Free: Inheritance (2 left)");
    engine::Localization::Set_Current_Language("Vietnamese");
    EXPECT_EQ(Offer_Texts::Get_Free_Reason(false), "Miễn phí: Thừa kế (còn 2)");
}

} // namespace
