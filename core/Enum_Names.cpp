// Name tables of the shared enumerations and the four lookups over them.
#include "core/Enum_Names.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace {

// Translates between enumerators, their spelled names and their stored integers by scanning one
// constant table per enumeration. Each Table specialisation feeds Is_Well_Formed, which checks it
// during compilation, and Make_Values, which strips the names to give the array behind
// Enum_Values. The four lookup templates are defined only here, so the macro at the end
// instantiates them for each enumeration; a new enumeration needs both a table and a line there.
// Nothing is allocated or changed at run time, and the returned views and spans point into static
// data.
template <class E>
struct Entry {
    E value;
    std::string_view name;
};

// One table per enumeration, in ascending value order. NAME spells each entry through the enumeration
// itself, so a name can never drift from its enumerator, and the value lives only in Enums_type.h.
template <class E>
struct Table;

// Relies on the alias Enum that each specialisation declares, so the same macro serves every
// table. The # operator turns the enumerator into its literal text: NAME(Miner) in the
// Type_Character table becomes the value 1 with the name "Miner". A member added to an enumeration
// needs its own entry here, because the lookups know only what the table lists.
#define NAME(enumerator) Entry<Enum>{Enum::enumerator, #enumerator}

// None is -1 and therefore comes first, so a position in the table is not the value: Player_1 is 0
// at position 1. The values jump from 7 to 100, and Enum_Is_Defined returns false for 8 to 99.
template <>
struct Table<Type_Player> {
    using Enum = Type_Player;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(None), NAME(Player_1), NAME(Player_2), NAME(Player_3), NAME(Player_4), NAME(Player_5),
        NAME(Player_6), NAME(Player_7), NAME(Player_8), NAME(Boss_Dracula), NAME(Boss_Succubus),
        NAME(Boss_Baital_Vampire), NAME(Boss_Were_Wolf), NAME(Boss_Minotaurus), NAME(Boss_Medusa),
    };
};

// None is 9999 and must stay last to keep the order ascending; it sits at position 10. The
// spelling is taken as it stands in the enumeration, so "Zues" is found and "Zeus" is not.
template <>
struct Table<Type_Character> {
    using Enum = Type_Character;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Student), NAME(Miner), NAME(Repairer), NAME(Manager), NAME(Vampire_Hunter), NAME(Scientist),
        NAME(Zues), NAME(Robot_Cyborg), NAME(Priest), NAME(Witch), NAME(None),
    };
};

template <>
struct Table<Type_Mode_Play> {
    using Enum = Type_Mode_Play;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Player), NAME(Boss),
    };
};

// The values run from 0 without a gap, so here a position in Enum_Values equals the value.
template <>
struct Table<Type_Mode_Gameplay> {
    using Enum = Type_Mode_Gameplay;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Story), NAME(Challenge),
    };
};

// Normal is 1 and Hard is 2 here, but 0 and 1 in Type_Level_Play, so numbers cannot be carried
// from one to the other; names can, where both have them.
template <>
struct Table<Type_Level> {
    using Enum = Type_Level;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Easy), NAME(Normal), NAME(Hard), NAME(Very_Hard), NAME(Mad), NAME(Crazy),
    };
};

template <>
struct Table<Type_Level_Play> {
    using Enum = Type_Level_Play;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Normal), NAME(Hard), NAME(Hard_4_Minutes),
    };
};

// Names need to be unique only within one table: Normal also appears in four others, and the
// template argument decides which table is searched.
template <>
struct Table<Type_AI_Boss> {
    using Enum = Type_AI_Boss;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Normal), NAME(AI_ATK), NAME(Line_Up),
    };
};

// The number in a name is one above the value: Map_30 is 29, so Enum_Is_Defined accepts 29 and
// rejects 30.
template <>
struct Table<Type_Map> {
    using Enum = Type_Map;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Map_1), NAME(Map_2), NAME(Map_3), NAME(Map_4), NAME(Map_5), NAME(Map_6), NAME(Map_7),
        NAME(Map_8), NAME(Map_9), NAME(Map_10), NAME(Map_11), NAME(Map_12), NAME(Map_13), NAME(Map_14),
        NAME(Map_15), NAME(Map_16), NAME(Map_17), NAME(Map_18), NAME(Map_19), NAME(Map_20), NAME(Map_21),
        NAME(Map_22), NAME(Map_23), NAME(Map_24), NAME(Map_25), NAME(Map_26), NAME(Map_27), NAME(Map_28),
        NAME(Map_29), NAME(Map_30),
    };
};

// Wins and losses are interleaved in value order, with Player_Mode_Lose at 2 before
// Vampire_Mode_Win at 3; grouping them here would fail the order check.
template <>
struct Table<Status_Win_Lose> {
    using Enum = Status_Win_Lose;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Player_Mode_Win_Kill_All_Vampire), NAME(Player_Mode_Win_Out_Of_Time), NAME(Player_Mode_Lose),
        NAME(Vampire_Mode_Win), NAME(Vampire_Mode_Lose),
    };
};

// Matching is case-sensitive, so the small p in Wait_Other_player is part of the key.
template <>
struct Table<Status_Loading_In_Game> {
    using Enum = Status_Loading_In_Game;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Loading), NAME(Joining_Room), NAME(Wait_Other_player), NAME(Complete),
    };
};

// None is -1 here and comes before Idle at 0, so a zero-initialised value means Idle, not None.
// Attack_SKill_C is matched with its capital K.
template <>
struct Table<Type_Animation> {
    using Enum = Type_Animation;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(None), NAME(Idle), NAME(Attack), NAME(Die), NAME(Run), NAME(Move), NAME(Attack2),
        NAME(Attack_SKill_C),
    };
};

// None is 0 here, unlike in Type_Animation. Top_Left (5) and Left_Top (9) are separate members, so
// the order of the two words matters in a lookup.
template <>
struct Table<Type_Direction> {
    using Enum = Type_Direction;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(None), NAME(Top), NAME(Left), NAME(Right), NAME(Bottom), NAME(Top_Left), NAME(Bottom_Left),
        NAME(Top_Right), NAME(Bottom_Right), NAME(Left_Top), NAME(Left_Bottom), NAME(Right_Top),
        NAME(Right_Bottom),
    };
};

// The letters follow the values without a gap, from Skill_A at 0 to Skill_N at 13.
template <>
struct Table<Type_Skill_Boss> {
    using Enum = Type_Skill_Boss;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Skill_A), NAME(Skill_B), NAME(Skill_C), NAME(Skill_D), NAME(Skill_E), NAME(Skill_F),
        NAME(Skill_G), NAME(Skill_H), NAME(Skill_I), NAME(Skill_J), NAME(Skill_K), NAME(Skill_L),
        NAME(Skill_M), NAME(Skill_N),
    };
};

// None is 0, so a zero-initialised value is a defined member. The spelling "Zeus" is valid in this
// table, while Type_Character has "Zues".
template <>
struct Table<Type_Bullet_Skill> {
    using Enum = Type_Bullet_Skill;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(None), NAME(Zeus), NAME(Witch),
    };
};

// Vampire_Use_Skill_N (10) stands before Vampire_Use_Skill_M (11) because the table follows
// values, not letters; swapping them would stop the build.
template <>
struct Table<Type_Alert> {
    using Enum = Type_Alert;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Vampire_Go_Hunt), NAME(Door_HP_Lower_50), NAME(Door_HP_Lower_30), NAME(Vampire_Use_Skill_A),
        NAME(Vampire_Use_Skill_B), NAME(Vampire_Use_Skill_C), NAME(Vampire_Use_Skill_J),
        NAME(Vampire_Use_Skill_K), NAME(Vampire_Has_Escaped), NAME(Vampire_Level_Up),
        NAME(Vampire_Use_Skill_N), NAME(Vampire_Use_Skill_M),
    };
};

template <>
struct Table<Type_Alert_Boss> {
    using Enum = Type_Alert_Boss;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Monster_Is_Stronger), NAME(Monster_Level_Is_Higher), NAME(Monster_Spawn), NAME(Monster_Crazy),
        NAME(Monster_Spawn_Now),
    };
};

// Positions equal values only up to Wall at 20. Coin then sits at position 21 with value 900,
// followed by Energy at 901 and None at 1000, so an index into Enum_Values must not be cast to the
// enumeration.
template <>
struct Table<Type_Turret> {
    using Enum = Type_Turret;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Bed), NAME(Door), NAME(Turret), NAME(Energy_Tower), NAME(Repair_Station), NAME(Mirror),
        NAME(Cross), NAME(ATM), NAME(Air_Conditioner), NAME(Trap), NAME(Garlic), NAME(Holy_Water),
        NAME(Compass), NAME(Bible), NAME(Electrical), NAME(Mine_Bronze), NAME(Mine_Silver), NAME(Mine_Gold),
        NAME(Mine_Platinum), NAME(Ground), NAME(Wall), NAME(Coin), NAME(Energy), NAME(None),
    };
};

template <>
struct Table<Type_Tab_Buy_Turret> {
    using Enum = Type_Tab_Buy_Turret;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Tab_Basic), NAME(Tab_Mine), NAME(Tab_High_Tech), NAME(Tab_Black_Tech), NAME(Tab_Factory),
    };
};

template <>
struct Table<Type_Buy_Turret> {
    using Enum = Type_Buy_Turret;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Unlimited), NAME(Limited),
    };
};

// The specialisation must use the enumeration's own spelling, Turrert, or it would not name the
// declared type.
template <>
struct Table<Status_Action_Turrert> {
    using Enum = Status_Action_Turrert;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Buy), NAME(Upgrade),
    };
};

template <>
struct Table<Type_Item_Upgrade> {
    using Enum = Type_Item_Upgrade;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Upgrade_Normal), NAME(Upgrade_By_Ads), NAME(Remove_Item),
    };
};

template <>
struct Table<Type_Item_Select_Turret> {
    using Enum = Type_Item_Select_Turret;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Free), NAME(Ads),
    };
};

// The first value is 1, so Enum_Is_Defined returns false for 0 and a zero-initialised value gets
// an empty name. Position 0 of Enum_Values holds Max_1.
template <>
struct Table<Type_Max_Turret> {
    using Enum = Type_Max_Turret;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Max_1), NAME(Max_2), NAME(Max_3),
    };
};

// Active is 0, so a zero-initialised value reads as active.
template <>
struct Table<Status_Item> {
    using Enum = Status_Item;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Active), NAME(In_Active),
    };
};

// None is -1, which puts each later member one position above its value: Wall_Left_A is 20 at
// position 21. The table holds 39 entries, for -1 to 37.
template <>
struct Table<Type_Tile> {
    using Enum = Type_Tile;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(None), NAME(Ground), NAME(Bed), NAME(Door), NAME(Wall_Left), NAME(Wall_Right), NAME(Wall_Top),
        NAME(Wall_Bottom), NAME(Wall_Top_Left), NAME(Wall_Top_Right), NAME(Wall_Bottom_Left),
        NAME(Wall_Bottom_Right), NAME(Wall_Top_Left_Out), NAME(Wall_Top_Right_Out),
        NAME(Wall_Bottom_Left_Out), NAME(Wall_Bottom_Right_Out), NAME(Point_Restore_Health),
        NAME(Ground_Empty), NAME(Ground_Empty_1), NAME(Ground_Empty_2), NAME(Ground_Empty_3),
        NAME(Wall_Left_A), NAME(Wall_Right_A), NAME(Wall_Bottom_Left_A), NAME(Wall_Bottom_Right_A),
        NAME(Wall_Ngang_1_Edge_Left), NAME(Wall_Ngang_1_Edge_Right), NAME(Wall_Doc_1_Edge_Left),
        NAME(Wall_Doc_1_Edge_Right), NAME(Wall_Top_Right_B), NAME(Wall_Top_Left_B), NAME(Wall_Top_Right_C),
        NAME(Wall_Top_Left_C), NAME(Wall_Bottom_Left_C1), NAME(Wall_Bottom_Right_C1),
        NAME(Wall_Bottom_Left_C2), NAME(Wall_Bottom_Right_C2), NAME(Wall_Bottom_Left_Corner_C),
        NAME(Wall_Bottom_Right_Corner_C),
    };
};

// These names also exist in Type_Tile but with other numbers: Door is 20 here and 2 there, while
// 20 there is Wall_Left_A. Converting between the two must go through the name, not a cast. The
// gaps are real, so 15 is rejected although 10 and 20 are defined.
template <>
struct Table<Type_Tile_ID> {
    using Enum = Type_Tile_ID;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(None), NAME(Ground), NAME(Bed), NAME(Door), NAME(Wall_Left), NAME(Wall_Right), NAME(Wall_Top),
        NAME(Wall_Bottom), NAME(Wall_Top_Left), NAME(Wall_Top_Right), NAME(Wall_Bottom_Left),
        NAME(Wall_Bottom_Right), NAME(Wall_Top_Left_Out), NAME(Wall_Top_Right_Out),
        NAME(Wall_Bottom_Left_Out), NAME(Wall_Bottom_Right_Out), NAME(Point_Restore_Health),
    };
};

template <>
struct Table<Type_Mode_Build> {
    using Enum = Type_Mode_Build;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Normal), NAME(V_0_1_9), NAME(V_0_2_0),
    };
};

// The matching rewards in Type_Reward carry the prefix Item_ and other numbers, for example Stun
// at 1 here and Item_Stun at 7 there, so neither the name nor the value carries over directly.
template <>
struct Table<Type_Item_Support> {
    using Enum = Type_Item_Support;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Door_Protect), NAME(Stun), NAME(Speed_X2), NAME(Meteorite), NAME(Money_X2),
    };
};

// Coin is 0 here, in Type_Reward and in Type_Tab_Shop, but 900 in Type_Turret.
template <>
struct Table<Type_Money> {
    using Enum = Type_Money;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Coin), NAME(Money), NAME(Daily_Gift),
    };
};

template <>
struct Table<Type_Reward> {
    using Enum = Type_Reward;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Coin), NAME(Energy), NAME(Energy_Infinity), NAME(Remove_Ads), NAME(Skin_Miner),
        NAME(Item_Meteorite), NAME(Item_Door_Protect), NAME(Item_Stun), NAME(Item_Speed_X2),
        NAME(Item_Money_X2), NAME(Character_Zues),
    };
};

template <>
struct Table<Type_Tab_Shop> {
    using Enum = Type_Tab_Shop;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Coin), NAME(Item), NAME(Pack), NAME(Turret),
    };
};

// None is 9999 and stays last; the number 3, just after UI_Shop, is not a member.
template <>
struct Table<From_UI> {
    using Enum = From_UI;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(UI_Home), NAME(UI_Skill_Tree), NAME(UI_Shop), NAME(None),
    };
};

template <>
struct Table<Status_Item_Shop_Character> {
    using Enum = Status_Item_Shop_Character;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Normal), NAME(Bought), NAME(Selected),
    };
};

// The leading number keeps otherwise equal names apart: Skill_7_, Skill_13_ and Skill_20_ all end
// in Turret_Add_Max_2. Without it the uniqueness check would fail.
template <>
struct Table<Type_Skill_Tree> {
    using Enum = Type_Skill_Tree;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Skill_1_Hp_Door_10_Per), NAME(Skill_2_Damage_5_Per), NAME(Skill_3_Speed_Atk_5_Per),
        NAME(Skill_4_Hp_Door_15_Per), NAME(Skill_5_Repair_Station_Add_Max_2),
        NAME(Skill_6_Energy_Tower_Add_1), NAME(Skill_7_Turret_Add_Max_2), NAME(Skill_8_Mirror_Skill_10_Per),
        NAME(Skill_9_Get_1_Random_Turret), NAME(Skill_10_Damage_15_Per), NAME(Skill_11_Speed_Atk_15_Per),
        NAME(Skill_12_Hp_Door_20_Per), NAME(Skill_13_Turret_Add_Max_2),
        NAME(Skill_14_Critical_Damage_10_Per), NAME(Skill_15_Skill_2_Student),
        NAME(Skill_16_Garlic_Skill_1_Per), NAME(Skill_17_Skill_2_Scientist),
        NAME(Skill_18_Trap_Skill_50_Per), NAME(Skill_19_ATM_Add_1), NAME(Skill_20_Turret_Add_Max_2),
        NAME(Skill_21_Skill_2_Miner), NAME(Skill_22_Skill_2_Vampire_Hunter), NAME(Skill_23_Skill_2_Repairer),
        NAME(Skill_24_Get_2_Random_Turret), NAME(Skill_25_Air_Conditioner_20_Per),
        NAME(Skill_26_Skill_2_Manager), NAME(Skill_27_Cross_Add_3s),
        NAME(Skill_28_Lose_10_Per_Door_Add_10_Per_Damage), NAME(Skill_29_Holy_Water_15_Per),
        NAME(Skill_30_Critical_Damage_20_Per), NAME(Skill_31_Upgrade_Free),
    };
};

// With 23 icons for 31 perks, a Type_Skill_Tree value cannot be cast to an icon.
template <>
struct Table<Type_Icon_Skill_Tree> {
    using Enum = Type_Icon_Skill_Tree;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Door), NAME(Increase_Damage), NAME(Increase_Speed), NAME(Repair_Station), NAME(Energy_Tower),
        NAME(Turret), NAME(Mirror), NAME(Random_Turret), NAME(Critical_Damage), NAME(Skill_2_Student),
        NAME(Garlic), NAME(Skill_2_Scientist), NAME(Trap), NAME(ATM), NAME(Skill_2_Miner),
        NAME(Skill_2_Vampire_Hunter), NAME(Skill_2_Repairer), NAME(Air_Conditioner), NAME(Skill_2_Manager),
        NAME(Cross), NAME(Lose_10_Per_Door_Add_10_Per_Damage), NAME(Holy_Water), NAME(Upgrade_Free),
    };
};

template <>
struct Table<Type_Quest_Daily> {
    using Enum = Type_Quest_Daily;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Survive_1_Night), NAME(Survive_2_Night), NAME(Survive_3_Night), NAME(Kill_1_Monster),
        NAME(Kill_2_Monster), NAME(Kill_3_Monster), NAME(Upgrade_Door_LV_8), NAME(Upgrade_Bed_LV_8),
        NAME(Energy_Tower_LV_3), NAME(Kill_All_Monster), NAME(Win_And_No_Build_Repair_Station),
        NAME(Win_And_No_Build_Turret), NAME(Win_And_No_Use_Fix_Door_Now), NAME(Win_And_Use_Character),
        NAME(Build_1_Of_2_Turret),
    };
};

// Kill_All_Monster is 8 here and 9 in Type_Quest_Daily, so the shared name does not mean a shared
// number.
template <>
struct Table<Type_Condition_Quest> {
    using Enum = Type_Condition_Quest;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Win), NAME(Use_Character), NAME(Build), NAME(Upgrade), NAME(No_Build_Repair_Station),
        NAME(No_Build_Turret), NAME(No_Use_Fix_Door_Now), NAME(Kill_Monster), NAME(Kill_All_Monster),
    };
};

// None is 3, directly after the three missions, so it counts as defined and a loop over
// Enum_Values meets it as a fourth member.
template <>
struct Table<Type_Mission_Daily> {
    using Enum = Type_Mission_Daily;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Mission_1), NAME(Mission_2), NAME(Mission_3), NAME(None),
    };
};

// There is no None here: 3 is Mission_4, whereas in Type_Mission_Daily the same number is None.
template <>
struct Table<Type_Mission_Tut> {
    using Enum = Type_Mission_Tut;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Mission_1), NAME(Mission_2), NAME(Mission_3), NAME(Mission_4), NAME(Mission_5), NAME(Mission_6),
        NAME(Mission_7),
    };
};

template <>
struct Table<Status_Collect_Daily> {
    using Enum = Status_Collect_Daily;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Not_Collect), NAME(Collected), NAME(Prepare_Collect),
    };
};

template <>
struct Table<Type_Notice> {
    using Enum = Type_Notice;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Not_Enough_Energy), NAME(Not_Enough_Gem), NAME(Receive_Reward), NAME(Start_Pack),
    };
};

// Not_Enough_Gem is 2 here and 1 in Type_Notice, so the two kinds of notice cannot share stored
// numbers.
template <>
struct Table<Type_Notice_In_Game> {
    using Enum = Type_Notice_In_Game;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(No_Internet), NAME(Video_Not_Available), NAME(Not_Enough_Gem),
    };
};

template <>
struct Table<State_Item_Waiting_Room> {
    using Enum = State_Item_Waiting_Room;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Hide), NAME(Show),
    };
};

// Vampire_Use_Skill_A is 19 here and 3 in Type_Alert.
template <>
struct Table<Type_Sound> {
    using Enum = Type_Sound;
    static constexpr Entry<Enum> k_Entries[] = {
        NAME(Music), NAME(Play), NAME(Click), NAME(Back), NAME(Win), NAME(Lose), NAME(End_Game),
        NAME(Collect_Coin), NAME(Boss_Attack), NAME(Boss_Die), NAME(Boss_Appear), NAME(Count_Down),
        NAME(Buy_Turret), NAME(Upgrade_Turret), NAME(Character_Run), NAME(Boss_Receive_Damage), NAME(Pop_Up),
        NAME(Male_Die), NAME(Female_Die), NAME(Vampire_Use_Skill_A), NAME(Turret_1), NAME(Turret_2),
        NAME(Turret_3), NAME(Alert), NAME(Meteor_Fall), NAME(Meteor_Explosion),
    };
};

#undef NAME

// Scoped enumerations do not convert to integers by themselves. The enumerations listed here all
// have std::int32_t as their underlying type, so the cast loses nothing, not even for -1.
template <class E>
constexpr std::int32_t To_Int(E value)
{
    return static_cast<std::int32_t>(value);
}

// Checked when the tables are compiled: ascending values (so no value twice and Enum_Values is in
// value order) and no name twice (so a name finds exactly one member).
template <class E>
constexpr bool Is_Well_Formed()
{
    // Bound by reference to keep the array type, which std::size needs; a plain auto would decay
    // to a pointer.
    const auto& entries = Table<E>::k_Entries;
    for (std::size_t i = 1; i < std::size(entries); ++i) {
        // Comparing neighbours is enough, since a strict order carries along the table. The >=
        // also rejects equal values: 7 followed by 100 passes, 7 followed by 7 fails.
        if (To_Int(entries[i - 1].value) >= To_Int(entries[i].value)) return false;
    }
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        // Names have no order to rely on, so each pair is compared once, with j starting after i.
        // The cost falls on compilation only.
        for (std::size_t j = i + 1; j < std::size(entries); ++j) {
            if (entries[i].name == entries[j].name) return false;
        }
    }
    return true;
}

// Copies the values in table order into an array of exactly the table's length, because a span of
// plain enumerators cannot be laid over entries that also hold names.
template <class E>
constexpr auto Make_Values()
{
    std::array<E, std::size(Table<E>::k_Entries)> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = Table<E>::k_Entries[i].value;
    return values;
}

// One constant per enumeration with static storage, so the span handed out by Enum_Values stays
// valid for the whole run.
template <class E>
constexpr auto k_Values = Make_Values<E>();

} // namespace

// Outside the unnamed namespace, because this defines the template declared in the header. The
// returned view points at a string literal and so never dangles. For Type_Player, 100 gives
// "Boss_Dracula".
template <class E>
std::string_view Enum_Name(E value)
{
    for (const auto& entry : Table<E>::k_Entries) {
        if (entry.value == value) return entry.name;
    }
    // This view has a null data pointer as well as zero length, so test it with empty() before
    // passing data() to anything that expects a C string.
    return {};
}

// The whole text must match: for Type_Player "Boss_Medusa" gives the member with value 105, while
// "boss_medusa" or a trailing space gives nullopt.
template <class E>
std::optional<E> Enum_From_Name(std::string_view name)
{
    for (const auto& entry : Table<E>::k_Entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// Takes the raw integer and converts the table's side instead, so an unknown number is never
// turned into an enumerator during the test. For Type_Tile_ID, 5 is true and 6 is false.
template <class E>
bool Enum_Is_Defined(std::int32_t value)
{
    for (const auto& entry : Table<E>::k_Entries) {
        if (To_Int(entry.value) == value) return true;
    }
    return false;
}

// The length includes sentinels such as None where the table lists one, so callers that want only
// real members must skip them.
template <class E>
std::span<const E> Enum_Values()
{
    return k_Values<E>;
}

// The static_assert comes first, so a table out of order stops the build with the enumeration's
// name, joined from #E and the literal after it. The four explicit instantiations then emit the
// code that other source files link against. The last one brings its own semicolon, so the uses
// below have none.
#define BEDLOCK_ENUM_NAMES(E)                                                               \
    static_assert(Is_Well_Formed<E>(), #E ": values must ascend and names must be unique"); \
    template std::string_view Enum_Name<E>(E);                                              \
    template std::optional<E> Enum_From_Name<E>(std::string_view);                          \
    template bool Enum_Is_Defined<E>(std::int32_t);                                         \
    template std::span<const E> Enum_Values<E>();

// One line per table, and only one, since an explicit instantiation definition may appear just
// once in a program. A table left out here would compile unchecked, and calls for its enumeration
// from other source files would fail to link.
BEDLOCK_ENUM_NAMES(Type_Player)
BEDLOCK_ENUM_NAMES(Type_Character)
BEDLOCK_ENUM_NAMES(Type_Mode_Play)
BEDLOCK_ENUM_NAMES(Type_Mode_Gameplay)
BEDLOCK_ENUM_NAMES(Type_Level)
BEDLOCK_ENUM_NAMES(Type_Level_Play)
BEDLOCK_ENUM_NAMES(Type_AI_Boss)
BEDLOCK_ENUM_NAMES(Type_Map)
BEDLOCK_ENUM_NAMES(Status_Win_Lose)
BEDLOCK_ENUM_NAMES(Status_Loading_In_Game)
BEDLOCK_ENUM_NAMES(Type_Animation)
BEDLOCK_ENUM_NAMES(Type_Direction)
BEDLOCK_ENUM_NAMES(Type_Skill_Boss)
BEDLOCK_ENUM_NAMES(Type_Bullet_Skill)
BEDLOCK_ENUM_NAMES(Type_Alert)
BEDLOCK_ENUM_NAMES(Type_Alert_Boss)
BEDLOCK_ENUM_NAMES(Type_Turret)
BEDLOCK_ENUM_NAMES(Type_Tab_Buy_Turret)
BEDLOCK_ENUM_NAMES(Type_Buy_Turret)
BEDLOCK_ENUM_NAMES(Status_Action_Turrert)
BEDLOCK_ENUM_NAMES(Type_Item_Upgrade)
BEDLOCK_ENUM_NAMES(Type_Item_Select_Turret)
BEDLOCK_ENUM_NAMES(Type_Max_Turret)
BEDLOCK_ENUM_NAMES(Status_Item)
BEDLOCK_ENUM_NAMES(Type_Tile)
BEDLOCK_ENUM_NAMES(Type_Tile_ID)
BEDLOCK_ENUM_NAMES(Type_Mode_Build)
BEDLOCK_ENUM_NAMES(Type_Item_Support)
BEDLOCK_ENUM_NAMES(Type_Money)
BEDLOCK_ENUM_NAMES(Type_Reward)
BEDLOCK_ENUM_NAMES(Type_Tab_Shop)
BEDLOCK_ENUM_NAMES(From_UI)
BEDLOCK_ENUM_NAMES(Status_Item_Shop_Character)
BEDLOCK_ENUM_NAMES(Type_Skill_Tree)
BEDLOCK_ENUM_NAMES(Type_Icon_Skill_Tree)
BEDLOCK_ENUM_NAMES(Type_Quest_Daily)
BEDLOCK_ENUM_NAMES(Type_Condition_Quest)
BEDLOCK_ENUM_NAMES(Type_Mission_Daily)
BEDLOCK_ENUM_NAMES(Type_Mission_Tut)
BEDLOCK_ENUM_NAMES(Status_Collect_Daily)
BEDLOCK_ENUM_NAMES(Type_Notice)
BEDLOCK_ENUM_NAMES(Type_Notice_In_Game)
BEDLOCK_ENUM_NAMES(State_Item_Waiting_Room)
BEDLOCK_ENUM_NAMES(Type_Sound)
#undef BEDLOCK_ENUM_NAMES
