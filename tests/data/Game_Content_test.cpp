// Tests of data/Game_Content: the index rules of the lookups and their past-the-end behaviour.
#include "data/Game_Content.h"

#include "core/Enum_Names.h"
#include "data/Content_Loader.h"
#include "engine/Random.h"
#include "tests/support/Content_Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// The fixture's content is handed on by reference, and the tests bind it with const auto&. Many
// checks below compare addresses, which works only while the lookup and the expected entry come
// from the same object.
const Game_Content& Shipped() { return Content_Fixtures::Shipped_Content(); }

// Levels outside 0 to 19 are brought back by a true modulo, so the sets can be played past their
// end without a range check by the caller.
TEST(Game_Content, level_sets_wrap_round_their_twenty_records)
{
    const auto& set = Shipped().m_Data_Info_Level_Normal_Manager;
    ASSERT_EQ(set.m_All_Level.size(), 20u);
    struct Case { int level; std::size_t record; };
    // Level 43 gives record 3 (43 - 2 * 20). Level -1 has to give 19, whereas the plain C++
    // remainder -1 % 20 is -1, so a negative level needs its own step in the lookup.
    for (Case c : {Case{0, 0}, Case{19, 19}, Case{20, 0}, Case{43, 3}, Case{-1, 19}}) {
        // Comparing addresses proves that the very record was picked; two records with equal
        // values would pass a comparison by value.
        EXPECT_EQ(&set.Get_Data_Info_Level(c.level), &set.m_All_Level[c.record]) << "level " << c.level;
    }
}

// The first flag is challenge play and the second the very hard variant. All four pairs are tried
// because the first flag wins: with challenge set, the second makes no difference.
TEST(Game_Content, challenge_play_reads_the_challenge_set_and_the_very_hard_variant_the_very_hard_set)
{
    const auto& c = Shipped();
    EXPECT_EQ(&c.Get_Data_Info_Level_Manager(false, false), &c.m_Data_Info_Level_Normal_Manager);
    EXPECT_EQ(&c.Get_Data_Info_Level_Manager(false, true), &c.m_Data_Info_Level_Very_Hard_Manager);
    EXPECT_EQ(&c.Get_Data_Info_Level_Manager(true, true), &c.m_Data_Info_Level_Challenge_Manager);
    EXPECT_EQ(&c.Get_Data_Info_Level_Manager(true, false), &c.m_Data_Info_Level_Challenge_Manager);
}

// Despite its name, Add_Data_Player replaces the groups already in the record instead of appending
// to them. The amount follows from the flag: 6 for false, 1 for true.
TEST(Game_Content, add_data_player_leaves_one_group_of_six_for_story_and_one_for_challenge)
{
    Data_Info_Level level;
    // Two groups of other classes are put in first, so a call that merely appended would leave
    // three groups and fail the size check.
    level.m_All_Player = {{Type_Level::Easy, 2}, {Type_Level::Mad, 3}};
    level.Add_Data_Player(Type_Level::Hard, false);
    ASSERT_EQ(level.m_All_Player.size(), 1u);
    EXPECT_EQ(level.m_All_Player[0].m_Level_Player, Type_Level::Hard);
    EXPECT_EQ(level.m_All_Player[0].amount, 6);
    // The second call runs on the same record, which now holds the group of six; it must be
    // dropped too, leaving a single group of one.
    level.Add_Data_Player(Type_Level::Crazy, true);
    ASSERT_EQ(level.m_All_Player.size(), 1u);
    EXPECT_EQ(level.m_All_Player[0].amount, 1);
}

// Builds six records for kinds 100 to 105 in which only kind 103 keeps the four-entry stat list.
// The others get HP 1 and damage 1, so a lookup that lands on a neighbour shows up as a wrong HP.
// The very hard list is the same in all six.
Game_Content Small_Monster_Table()
{
    Game_Content c;
    Data_Info_Boss wolf;
    wolf.name_Boss = "Werewolf";
    wolf.type_Boss = Type_Player::Boss_Were_Wolf;
    wolf.speed_Attack = 0.8f;
    wolf.XP_By_Levels = {20, 19, 18};
    wolf.m_Pool_Skill = {Type_Skill_Boss::Skill_L, Type_Skill_Boss::Skill_C};
    // Each pair is HP, then damage. This list has four entries and the XP list three, so the
    // lookup must clamp each by its own length: the last stat index, 3, would already be past the
    // end of the XP list.
    wolf.m_Stat_Boss_By_Level = {{100, 1}, {200, 2}, {300, 3}, {400, 4}};
    wolf.m_Stat_Boss_Very_Hard_By_Level = {{1000, 10}};
    for (int kind = 100; kind <= 105; ++kind) {
        Data_Info_Boss b = wolf;
        // The copy still carries the werewolf's kind, so it is overwritten to make each record's
        // kind agree with its place in the table.
        b.type_Boss = static_cast<Type_Player>(kind);
        if (kind != 103) b.m_Stat_Boss_By_Level = {{1, 1}};
        c.m_All_Info_Boss.push_back(b);
    }
    return c;
}

TEST(Game_Content, monster_record_past_the_stat_list_takes_the_last_entry_and_the_last_xp)
{
    Game_Content c = Small_Monster_Table();
    // The class reaches past the ends of the lists, and each stops at its own last entry: stats at
    // {400, 4}, XP at 18. The kind and the skill pool do not depend on the class and come through
    // unchanged.
    auto info = c.Get_Data_Info_Boss(Type_Player::Boss_Were_Wolf, Type_Level::Crazy, Type_AI_Boss::Normal);
    ASSERT_TRUE(info.has_value());
    EXPECT_FLOAT_EQ(info->stat_Boss.HP, 400.0f);
    EXPECT_FLOAT_EQ(info->stat_Boss.damage, 4.0f);
    EXPECT_EQ(info->XP, 18);
    EXPECT_EQ(info->type_Boss, Type_Player::Boss_Were_Wolf);
    EXPECT_EQ(info->m_Pool_Skill.size(), 2u);
}

// The AI type, not the class, decides which stat list is read: AI_ATK takes the very hard list,
// while Line_Up stays on the normal one.
TEST(Game_Content, policy_ai_atk_reads_the_very_hard_stat_list)
{
    Game_Content c = Small_Monster_Table();
    for (Type_Level level : {Type_Level::Easy, Type_Level::Hard, Type_Level::Crazy}) {
        // The very hard list has a single entry, so each of the three classes clamps to the same
        // HP of 1000.
        auto hard = c.Get_Data_Info_Boss(Type_Player::Boss_Were_Wolf, level, Type_AI_Boss::AI_ATK);
        ASSERT_TRUE(hard.has_value());
        EXPECT_FLOAT_EQ(hard->stat_Boss.HP, 1000.0f);
        auto normal = c.Get_Data_Info_Boss(Type_Player::Boss_Were_Wolf, level, Type_AI_Boss::Line_Up);
        // The normal list runs from 100 to 400, so 1000 could come only from the very hard list.
        EXPECT_NE(normal->stat_Boss.HP, 1000.0f);
    }
}

// Kinds are not clamped or wrapped here: one without a record gives an empty optional, and callers
// must test it before use. The cases sit on both sides of each border, 99 and 100, then 105 and
// 106.
TEST(Game_Content, only_the_six_monster_kinds_have_records_and_templates)
{
    const auto& c = Shipped();
    struct Case { int kind; bool has_Record; };
    for (Case k : {Case{-1, false}, Case{0, false}, Case{7, false}, Case{99, false}, Case{100, true}, Case{105, true},
                   Case{106, false}}) {
        auto info = c.Get_Data_Info_Boss(static_cast<Type_Player>(k.kind), Type_Level::Easy, Type_AI_Boss::Normal);
        EXPECT_EQ(info.has_value(), k.has_Record) << k.kind;
        if (info) {
            // Having a record is not enough; it must be the record of the kind asked for, which
            // catches a shipped table whose entries are out of order.
            EXPECT_EQ(static_cast<int>(info->type_Boss), k.kind);
        }
    }
    EXPECT_EQ(c.Get_Prefap_Boss(Type_Player::Player_3), nullptr);
    // Templates come back as a pointer that is null for kinds without one, so the fatal ASSERT has
    // to stand before the dereference on the next line.
    ASSERT_NE(c.Get_Prefap_Boss(Type_Player::Boss_Medusa), nullptr);
    EXPECT_EQ(*c.Get_Prefap_Boss(Type_Player::Boss_Medusa), "prefab/monster/medusa");
    // Anything outside 100..105 takes entry 0 of the home table, with no wrap.
    EXPECT_EQ(&c.Get_Data_Info_Home_Boss(static_cast<Type_Player>(110)), &c.m_All_Data_Boss_Home[0]);
    EXPECT_EQ(&c.Get_Data_Info_Home_Boss(Type_Player::Boss_Minotaurus), &c.m_All_Data_Boss_Home[4]);
}

// One call joins several lists that treat a level past their end differently. Price and names stay
// on the last entry, while skills and requirements are reported as absent through has_Skill and
// has_Requirement, which callers must check before reading those parts.
TEST(Game_Content, buildable_level_records_clamp_prices_and_names_but_end_skills_and_requirements)
{
    const auto& c = Shipped();
    const Data_Info_Turret& turret = c.Get_Turret_Table(Type_Turret::Turret);
    int last = static_cast<int>(turret.m_All_Price_Upgrades.size()) - 1;
    // The level is derived from the table's own length, so the test stays past the end when
    // upgrades are added to the shipped data.
    Model_Info_Turret past = c.Get_Data_Info_Turret(Type_Turret::Turret, last + 5);
    EXPECT_EQ(past.price_Upgrades.price_Coin, turret.m_All_Price_Upgrades.back().price_Coin);
    EXPECT_EQ(past.model_Names.name_EN, turret.model_Names.back().name_EN);
    EXPECT_FALSE(past.has_Skill);
    EXPECT_FALSE(past.has_Requirement);
    // The static lookup returns a reference into the table passed in, not a copy, so the result
    // lives only as long as that table.
    EXPECT_EQ(&Game_Content::Get_Price_By_Level(turret, 1000), &turret.m_All_Price_Upgrades.back());
    Model_Info_Turret first = c.Get_Data_Info_Turret(Type_Turret::Turret, 0);
    EXPECT_TRUE(first.has_Skill);
    EXPECT_GT(first.model_Skills.damage, 0.0f);
    EXPECT_EQ(first.price_Upgrades.price_Energy, 0);
    // Kinds wrap over the table: None (1000) is entry 1000 mod 21.
    EXPECT_EQ(&c.Get_Turret_Table(Type_Turret::None), &c.m_All_Info_Turrets[1000 % c.m_All_Info_Turrets.size()]);
}

// Unlike the level sets, picture lists do not wrap: level -1 gives the first entry, where a wrap
// would give the last.
TEST(Game_Content, picture_lists_by_level_clamp_at_both_ends)
{
    const auto& c = Shipped();
    const auto& beds = c.m_Data_Sprite_In_Game.m_All_Sprite_Bed_By_Levels;
    EXPECT_EQ(&c.Get_Sprite_Bed_By_Level(-1), &beds.front());
    EXPECT_EQ(&c.Get_Sprite_Bed_By_Level(99), &beds.back());
    EXPECT_EQ(c.Get_Sprite_Door_By_Level(99), c.m_Data_Sprite_In_Game.m_Data_Door_By_Levels.m_All_Sprite_By_Level.back());
    EXPECT_EQ(c.Get_Anim_Energy_Tower(7), c.m_Anim_Energy_Tower.back());
}

// Five looks over twenty levels: look N serves levels 4(N-1) to 4N-1, and the door's extra level 20 keeps
// the last look.
TEST(Game_Content, each_look_serves_four_levels_of_beds_doors_turrets_and_energy_towers)
{
    const auto& c = Shipped();
    const auto& s = c.m_Data_Sprite_In_Game;
    struct Case { int level; int look; };
    // The levels are the two edges of each look, such as 3 and 4 or 15 and 16, where an off-by-one
    // would show. Within range the look is level / 4 + 1, so 11 gives 3 and 12 gives 4. Level 20
    // would give 6 and is held at 5, and -1 is held at 1.
    const Case cases[] = {{-1, 1}, {0, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {11, 3}, {12, 4}, {15, 4}, {16, 5}, {19, 5}, {20, 5}, {40, 5}};
    for (const Case& k : cases) {
        const std::string look = "level_" + std::to_string(k.look);
        SCOPED_TRACE("level " + std::to_string(k.level));
        EXPECT_EQ(c.Get_Sprite_Bed_By_Level(k.level).sprite_Bed, "bed/" + look);
        EXPECT_EQ(c.Get_Sprite_Bed_By_Level(k.level).sprite_Blanket, "bed_blanket/" + look);
        EXPECT_EQ(c.Get_Sprite_Door_By_Level(k.level), "door/" + look);
        EXPECT_EQ(c.Get_Sprite_Turret_By_Level(Type_Character::Miner, k.level), "turret/turret/" + look);
        EXPECT_EQ(c.Get_Sprite_Turret_By_Level(Type_Character::Witch, k.level), "turret/turret_witch/" + look);
        EXPECT_EQ(c.Get_Sprite_Energy_Tower_By_Level(k.level), "turret/energy_tower/" + look);
        // The icons are kept in lists separate from the in-game pictures, so they are checked
        // against the same bands; otherwise a panel could show another look than the room.
        EXPECT_EQ(Game_Content::Get_Icon(s.m_All_Icon_Bed, k.level), "icon/bed/" + look);
        EXPECT_EQ(Game_Content::Get_Icon(s.m_All_Icon_Door, k.level), "icon/door/" + look);
        EXPECT_EQ(Game_Content::Get_Icon(s.m_All_Icon_Turret, k.level), "icon/turret/" + look);
        EXPECT_EQ(Game_Content::Get_Icon(s.m_All_Icon_Energy_Tower, k.level), "icon/energy_tower/" + look);
    }
    // Door lists hold one entry per level, 0 to 20. Level 20 therefore reads an entry of its own,
    // while level 40 is clamped to index 20.
    EXPECT_EQ(s.m_Data_Door_By_Levels.m_All_Sprite_By_Level.size(), 21u);
    EXPECT_EQ(s.m_All_Icon_Door.m_All_Sprite_By_Level.size(), 21u);
}

TEST(Game_Content, pedestal_is_the_same_picture_at_every_level)
{
    const auto& c = Shipped();
    // The same address for levels below, inside and above the range shows that one entry serves
    // them all and that no level is refused.
    for (int level : {-3, 0, 1, 19, 40}) EXPECT_EQ(&c.Get_Sprite_Chan_De_Turret(level), &c.Get_Sprite_Chan_De_Turret(0));
}

// Other kinds pick their icon by kind modulo the list length. Bed is an exception that reads its
// own list by level, so level 5 ends on the second of its two icons.
TEST(Game_Content, turret_icon_of_other_kinds_wraps_by_kind_and_ignores_the_level)
{
    Game_Content c;
    c.m_Data_Sprite_In_Game.m_All_Icon_Turrets = {"a", "b", "c", "d", "e", "f", "g"};
    c.m_Data_Sprite_In_Game.m_All_Icon_Bed.m_All_Sprite_By_Level = {"bed1", "bed2"};
    EXPECT_EQ(c.Get_Sprite_Turret(Type_Turret::Ground, 3), "f");  // 19 mod 7 = 5
    EXPECT_EQ(c.Get_Sprite_Turret(Type_Turret::Ground, 17), "f");
    EXPECT_EQ(c.Get_Sprite_Turret(Type_Turret::Bed, 5), "bed2");
}

// The owner's character chooses the list before the level is applied: at the same level Witch gets
// the witch pictures, and Miner and Zues the ordinary ones.
TEST(Game_Content, witch_owners_read_the_witch_lists)
{
    const auto& c = Shipped();
    EXPECT_EQ(c.Get_Sprite_Turret_By_Level(Type_Character::Witch, 0), "turret/turret_witch/level_1");
    EXPECT_EQ(c.Get_Sprite_Turret_By_Level(Type_Character::Miner, 0), "turret/turret/level_1");
    EXPECT_EQ(c.Get_Sprite_Bullet_Player(Type_Character::Witch, 3), "bullet/witch");
    EXPECT_EQ(c.Get_Sprite_Bullet_Player(Type_Character::Zues, 3), "bullet/normal");
}

TEST(Game_Content, second_skill_perk_icons_show_the_characters_small_picture)
{
    const auto& c = Shipped();
    struct Case { Type_Icon_Skill_Tree icon; Type_Character character; };
    for (Case k : {Case{Type_Icon_Skill_Tree::Skill_2_Miner, Type_Character::Miner},
                   Case{Type_Icon_Skill_Tree::Skill_2_Student, Type_Character::Student},
                   Case{Type_Icon_Skill_Tree::Skill_2_Manager, Type_Character::Manager},
                   Case{Type_Icon_Skill_Tree::Skill_2_Repairer, Type_Character::Repairer}}) {
        // Two lookups are compared instead of fixed paths, so the pictures can be renamed in the
        // data while the perk icon and the character's small picture must still agree.
        EXPECT_EQ(c.Get_Icon_Skill_Tree(k.icon), c.Get_Icon_Character_Small(k.character));
    }
    EXPECT_EQ(c.Get_Icon_Skill_Tree(Type_Icon_Skill_Tree::Garlic), "icon/perk/garlic");
    // The plain lookup's flag selects the mirrored picture, so asking for the reflection of false
    // must equal asking the plain lookup for true.
    EXPECT_EQ(c.Get_Icon_Skin_Small_Character_Reflect(Type_Character::Miner, false),
              c.Get_Icon_Skin_Small_Character(Type_Character::Miner, true));
}

// None gives a null template, although Get_Turret_Table wraps the same kind round to a real entry.
// A caller cannot use the table lookup to find out whether a buildable exists.
TEST(Game_Content, none_tiles_and_none_buildables_have_no_template)
{
    const auto& c = Shipped();
    EXPECT_EQ(c.Get_Pref_Tile(Type_Tile::None), nullptr);
    EXPECT_EQ(c.Get_Pref_Turret(Type_Turret::None), nullptr);
    ASSERT_NE(c.Get_Pref_Tile(Type_Tile::Wall_Top), nullptr);
    EXPECT_EQ(*c.Get_Pref_Tile(Type_Tile::Wall_Top), "tile/wall_top");
    ASSERT_NE(c.Get_Pref_Turret(Type_Turret::Garlic), nullptr);
}

TEST(Game_Content, build_panel_searches_take_the_first_tab_in_list_order)
{
    Game_Content c;
    c.m_All_Tab.resize(2);
    c.m_All_Tab[0].m_All_Data_In_Tab = {{Type_Turret::Trap, Type_Buy_Turret::Unlimited, 0}};
    // Trap stands in both tabs with different terms. The expected Unlimited and 0 come from the
    // first tab, so the second tab's limit of 2 has no effect on the searches by kind.
    c.m_All_Tab[1].m_All_Data_In_Tab = {{Type_Turret::Turret, Type_Buy_Turret::Limited, 7}, {Type_Turret::Trap, Type_Buy_Turret::Limited, 2}};
    EXPECT_EQ(c.Get_Type_Buy_Turret(Type_Turret::Trap), Type_Buy_Turret::Unlimited);
    EXPECT_EQ(c.Get_Number_Limit(Type_Turret::Trap), 0);
    EXPECT_EQ(c.Get_Number_Limit(Type_Turret::Turret), 7);
    // A kind found in no tab yields limit 0 and Unlimited, the same answer as for Trap, which is
    // listed. The result alone does not tell an unlisted kind from an unlimited one.
    EXPECT_EQ(c.Get_Number_Limit(Type_Turret::Bible), 0);
    EXPECT_EQ(c.Get_Type_Buy_Turret(Type_Turret::Bible), Type_Buy_Turret::Unlimited);
    // The lookup by index neither clamps nor wraps: with two entries, both -1 and 2 give null.
    EXPECT_EQ(Game_Content::Get_Model_Tab_Buy_Turret(c.m_All_Tab[1], -1), nullptr);
    EXPECT_EQ(Game_Content::Get_Model_Tab_Buy_Turret(c.m_All_Tab[1], 2), nullptr);
    EXPECT_EQ(Game_Content::Get_Model_Tab_Buy_Turret(c.m_All_Tab[1], 1)->number_Limited, 2);
}

// With several cases the draw leaves out the last one, so data that adds a case at the end also
// makes the former last one drawable. A lone case is still drawn.
TEST(Game_Content, build_caps_never_draw_the_last_of_several_cases)
{
    Game_Content c;
    auto one_Case = [](Type_Max_Turret cap, int amount) {
        Case_Max_Turret_Can_Build k;
        k.m_Case_Max_Turret = {{amount, cap}};
        return k;
    };
    c.m_All_Case_Max_Turret = {one_Case(Type_Max_Turret::Max_1, 4), one_Case(Type_Max_Turret::Max_2, 4),
                               one_Case(Type_Max_Turret::Max_3, 4)};
    engine::Random random(7);
    std::set<Type_Max_Turret> seen;
    // Every cap within one of these cases is the same, so the first is enough to tell which case
    // was drawn. The fixed seed makes the 300 draws repeatable.
    for (int i = 0; i < 300; ++i) seen.insert(c.Get_Random_Max_Turret(random).at(0));
    EXPECT_EQ(seen, (std::set<Type_Max_Turret>{Type_Max_Turret::Max_1, Type_Max_Turret::Max_2}));

    // With one case, leaving out the last would leave nothing to draw from, so this case must come
    // back each time, expanded to its two caps.
    c.m_All_Case_Max_Turret = {one_Case(Type_Max_Turret::Max_3, 2)};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(c.Get_Random_Max_Turret(random), std::vector<Type_Max_Turret>(2, Type_Max_Turret::Max_3));
}

TEST(Game_Content, a_case_of_two_and_three_expands_to_five_shuffled_caps)
{
    Game_Content c;
    Case_Max_Turret_Can_Build k;
    k.m_Case_Max_Turret = {{2, Type_Max_Turret::Max_2}, {3, Type_Max_Turret::Max_3}};
    c.m_All_Case_Max_Turret = {k};
    engine::Random random(11);
    // Whole results are collected as a set, so equal orders count once. Two of one cap and three
    // of the other can be arranged in 10 ways, and seeing more than one of them in 50 draws shows
    // that the caps are shuffled.
    std::set<std::vector<Type_Max_Turret>> orders;
    for (int i = 0; i < 50; ++i) {
        auto caps = c.Get_Random_Max_Turret(random);
        ASSERT_EQ(caps.size(), 5u);
        // Together with the size of five, this shows that shuffling changes the order but not the
        // amounts.
        EXPECT_EQ(std::count(caps.begin(), caps.end(), Type_Max_Turret::Max_2), 2);
        orders.insert(caps);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST(Game_Content, planner_phase_past_the_last_gives_the_last_phase)
{
    const auto& c = Shipped();
    // The plans are indexed by the character's enum value, so the shipped list must keep the order
    // of the enum.
    const auto& phases = c.m_All_AI_Character[static_cast<std::size_t>(Type_Character::Miner)].m_All_Phases;
    EXPECT_EQ(&c.Get_Data_Phase(Type_Character::Miner, 99), &phases.back());
    EXPECT_EQ(&c.Get_Data_Phase(Type_Character::Miner, 0), &phases.front());
}

TEST(Game_Content, shop_buildables_are_direct_by_kind_and_unsold_kinds_find_nothing)
{
    const auto& c = Shipped();
    const Data_Item_Shop_Turret* turret = c.Get_Data_Item_Shop_Turret(Type_Turret::Turret);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->m_Type_Turret, Type_Turret::Turret);
    EXPECT_EQ(c.Get_Data_Item_Shop_Turret(Type_Turret::Bed), nullptr);
    EXPECT_EQ(c.Get_Data_Item_Shop_Turret(Type_Turret::None), nullptr);
    // The list of kinds on sale and the item lookup must stay in step: a kind listed without an
    // item would give the shop a null pointer.
    for (Type_Turret kind : c.m_Data_Shop.m_All_Item_Shop_Turrets) EXPECT_NE(c.Get_Data_Item_Shop_Turret(kind), nullptr);
    ASSERT_NE(c.Get_Pack(12), nullptr);
    EXPECT_GT(c.Get_Pack(12)->list_Reward.at(0).number, 0);
}

TEST(Game_Content, texts_wrap_and_every_one_has_both_languages)
{
    const auto& c = Shipped();
    // Mission 7 returning the very entry of mission 0 fixes the wrap at the end of a list of
    // seven; adding a mission text changes this result.
    EXPECT_EQ(&c.Get_Des_Mission(7), &c.Get_Des_Mission(0));
    EXPECT_EQ(&c.Get_Des_Alert(static_cast<Type_Alert>(12)), &c.Get_Des_Alert(Type_Alert::Vampire_Go_Hunt));
    // The loop goes over pointers because an initializer list of the vectors themselves would copy
    // them.
    for (const auto* list : {&c.m_All_Des_Alert, &c.m_Data_Alerts, &c.m_All_Des_Missions}) {
        for (const Model_Name& name : *list) {
            EXPECT_FALSE(name.name_EN.empty());
            EXPECT_FALSE(name.name_VI.empty());
        }
    }
    EXPECT_EQ(c.Get_Alert_Boss_Text(Type_Alert_Boss::Monster_Spawn).name_EN, "More monsters are coming!");
}

TEST(Game_Content, vietnamese_texts_carry_their_diacritics)
{
    // A first pass written without diacritics would still be readable English-alike text: catch that.
    const auto& c = Shipped();
    auto has_Non_Ascii = [](const std::string& s) {
        // Letters with diacritics are stored in UTF-8 as bytes of 0x80 and above. The cast is
        // needed because char may be signed, and such a byte would then be negative and fail the
        // comparison.
        return std::any_of(s.begin(), s.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
    };
    int with = 0;
    int total = 0;
    for (const auto& t : c.m_All_Info_Turrets) {
        ++total;
        with += has_Non_Ascii(t.description_VI);
    }
    for (const auto& ch : c.m_All_Data_Player) {
        ++total;
        with += has_Non_Ascii(ch.descriptions_Skill_2.name_VI);
    }
    // At least nine texts in ten must have such a letter, worked out in whole numbers: of 30
    // texts, 27 are enough. The margin leaves room for short texts that have none.
    EXPECT_GE(with * 10, total * 9);
}

TEST(Game_Content, colours_by_level_are_direct_for_all_six_classes)
{
    const auto& c = Shipped();
    ASSERT_EQ(c.m_Color_By_Levels.size(), 6u);
    Colour_RGBA easy = c.Get_Color_By_Level(Type_Level::Easy);
    EXPECT_EQ(easy.r, 0x7E);
    EXPECT_EQ(easy.a, 255);
}

} // namespace

namespace {

// The first-pass economy of docs/content.md, kept true as the numbers are tuned.
TEST(Game_Content, shipped_economy_affords_a_first_buy_in_the_countdown_and_a_door_holds_tens_of_seconds)
{
    const auto& c = Shipped();
    int bed_Coin = c.Get_Data_Info_Turret(Type_Turret::Bed, 0).model_Skills.coin;
    int turret_Price = c.Get_Data_Info_Turret(Type_Turret::Turret, 0).price_Upgrades.price_Coin;
    int tower_Price = c.Get_Data_Info_Turret(Type_Turret::Energy_Tower, 0).price_Upgrades.price_Coin;
    // Lying down takes a few seconds of the 30 s countdown.
    EXPECT_LE(turret_Price, bed_Coin * 25);
    // Each price is held against the full 25 payments by itself, so the countdown has to afford
    // one of the two, not both. At 2 coins a payment, either could cost up to 50.
    EXPECT_LE(tower_Price, bed_Coin * 25);
    EXPECT_EQ(c.Get_Data_Info_Turret(Type_Turret::Turret, 0).price_Upgrades.price_Energy, 0);
    auto dracula = c.Get_Data_Info_Boss(Type_Player::Boss_Dracula, Type_Level::Easy, Type_AI_Boss::Normal);
    ASSERT_TRUE(dracula.has_value());
    float door_HP = static_cast<float>(c.Get_Data_Info_Turret(Type_Turret::Door, 0).model_Skills.HP);
    // speed_Attack is used as the seconds between blows, so damage divided by it is damage per
    // second. With 600 HP, 16 damage and 0.8 s, that is 20 a second and the door lasts 30 seconds.
    float seconds = door_HP / (dracula->stat_Boss.damage / dracula->speed_Attack);
    EXPECT_GE(seconds, 20.0f);
    EXPECT_LE(seconds, 90.0f);
}

TEST(Game_Content, shipped_prices_and_yields_rise_smoothly_over_the_levels)
{
    const auto& c = Shipped();
    for (Type_Turret kind : {Type_Turret::Bed, Type_Turret::Door, Type_Turret::Turret, Type_Turret::Energy_Tower}) {
        const auto& table = c.Get_Turret_Table(kind);
        SCOPED_TRACE(std::string(Enum_Name(kind)));
        ASSERT_GE(table.m_All_Price_Upgrades.size(), 20u);
        // Starts at 2 because entry 0 is the price of building, not of an upgrade; the step from 0
        // to 1 has its own looser check in the next test.
        for (std::size_t n = 2; n < table.m_All_Price_Upgrades.size(); ++n) {
            int before = table.m_All_Price_Upgrades[n - 1].price_Coin;
            int now = table.m_All_Price_Upgrades[n].price_Coin;
            EXPECT_GT(now, before) << n;
            // Integer arithmetic: after a price of 25 the next may be at most 75 / 2 + 5 = 42. The
            // added 5 gives small prices room, since half of 1 or 2 coins would hardly allow a
            // rise.
            EXPECT_LE(now, before * 3 / 2 + 5) << n;  // no jump of more than half again
        }
        for (std::size_t n = 1; n < table.model_Skills.size(); ++n) {
            const auto& a = table.model_Skills[n - 1];
            const auto& b = table.model_Skills[n];
            // Adding the four yields lets one check serve kinds that pay in different ways. Equal
            // neighbours pass, so a level may leave the yield as it is.
            EXPECT_GE(b.coin + b.HP + b.energy + b.damage, a.coin + a.HP + a.energy + a.damage) << n;
        }
    }
}

// What the panels show: the build panel asks a kind's level-0 price, the upgrade panel the next level's.
// Expected: no upgradable kind's first upgrade costs less than building it, and each mine's description
// (the only text its panel shows) names the coins its table pays.
TEST(Game_Content, shipped_first_upgrades_never_undercut_the_build_and_mines_say_what_they_pay)
{
    const auto& c = Shipped();
    for (Type_Turret kind : {Type_Turret::Turret, Type_Turret::Energy_Tower}) {
        const auto& table = c.Get_Turret_Table(kind);
        EXPECT_GE(Game_Content::Get_Price_By_Level(table, 1).price_Coin, Game_Content::Get_Price_By_Level(table, 0).price_Coin)
            << Enum_Name(kind);
    }
    for (Type_Turret kind : {Type_Turret::Mine_Bronze, Type_Turret::Mine_Silver, Type_Turret::Mine_Gold, Type_Turret::Mine_Platinum}) {
        const Model_Info_Turret mine = c.Get_Data_Info_Turret(kind, 0);
        // The spaces on both sides keep 5 from matching inside 15 or 50. They also mean that the
        // description must set the number off with spaces, not with punctuation.
        const std::string coins = " " + std::to_string(mine.model_Skills.coin) + " ";
        EXPECT_NE(mine.description_EN.find(coins), std::string::npos) << Enum_Name(kind) << ": " << mine.description_EN;
        EXPECT_NE(mine.description_VI.find(coins), std::string::npos) << Enum_Name(kind) << ": " << mine.description_VI;
    }
}

} // namespace

namespace {

// Computer occupants have no energy before their first energy tower: a first-phase target that costs energy
// would never be bought and the plan would stall there for the whole match.
TEST(Game_Content, shipped_first_phase_of_every_plan_can_be_finished_with_coins_alone)
{
    const auto& c = Shipped();
    for (const auto& plan : c.m_All_AI_Character) {
        SCOPED_TRACE(std::string(Enum_Name(plan.type_Character)));
        const auto& phase = c.Get_Data_Phase(plan.type_Character, 0);
        for (const auto& ratio : phase.m_All_Ratio_Turret) {
            // Levels a first phase can buy: up to one past the level its condition on that kind asks for.
            int top = 1;
            // A condition of min_Level 3 on this kind raises top to 3, so levels 0 to 3 must cost
            // no energy. Without a condition, levels 0 and 1 are checked.
            for (const auto& cond : phase.m_All_Condition) {
                if (cond.type_Turret == ratio.type_Turret) top = std::max(top, cond.min_Level);
            }
            const auto& table = c.Get_Turret_Table(ratio.type_Turret);
            // top may lie beyond the price list without harm, because Get_Price_By_Level stays on
            // the last price.
            for (int level = 0; level <= top; ++level) {
                EXPECT_EQ(Game_Content::Get_Price_By_Level(table, level).price_Energy, 0)
                    << Enum_Name(ratio.type_Turret) << " level " << level;
            }
        }
    }
}

} // namespace

namespace {

// What is tested: the shipped level sets get harder as the player goes on. Expected: within each set
// no level has a lower monster class, fewer monsters or a shorter night than the level before it.
TEST(Game_Content, every_level_set_rises_in_difficulty)
{
    const auto& c = Shipped();
    const std::pair<const char*, Level_Set_Kind> sets[] = {
        {"normal", Level_Set_Kind::Normal}, {"very hard", Level_Set_Kind::Very_Hard}, {"challenge", Level_Set_Kind::Challenge}};
    for (const auto& [name, kind] : sets) {
        const auto& levels = c.Get_Level_Set(kind).m_All_Level;
        ASSERT_EQ(levels.size(), 20u) << name;
        // Each level is compared with its neighbour, which is enough to prove the whole set never
        // falls. Equal values pass, so difficulty may stay level for a while.
        for (std::size_t i = 1; i < levels.size(); ++i) {
            const Data_Info_Level& before = levels[i - 1];
            const Data_Info_Level& level = levels[i];
            SCOPED_TRACE(std::string(name) + " level " + std::to_string(i + 1));
            // The classes are compared as numbers, so this holds only while the enumerators are
            // declared from easiest to hardest.
            EXPECT_GE(static_cast<int>(level.m_Level_Boss), static_cast<int>(before.m_Level_Boss));
            // The number of spawn times stands for the number of monsters in the night.
            EXPECT_GE(level.m_Time_Spawner_Boss.size(), before.m_Time_Spawner_Boss.size());
            // Times are folded into seconds before comparing: 1:50 and 2:10 become 110 and 130,
            // while the seconds fields alone would seem to fall from 50 to 10.
            const auto seconds = [](const Model_Time& t) { return t.minute * 60 + t.seconds; };
            EXPECT_GE(seconds(level.m_Time_Complete), seconds(before.m_Time_Complete));
        }
    }
}

} // namespace
