// Data_Skill_Tree_Manager: the perk records, what may be bought, the home badge rule and the purchase.
#pragma once

#include "core/Enums_type.h"

#include <array>
#include <vector>

struct Data_Skill_Tree;

// Ownership lives only in the save (DataSaved::Get_Unlock_Skill_Tree_Player); every rule that applies a
// perk reads it when it needs it, so a perk bought at home applies from the next match on. This class
// holds no state of its own beyond the records it reads.
class Data_Skill_Tree_Manager {
public:
    // The characters' second skills: they never raise the home badge.
    static constexpr std::array<int, 6> k_Skipped_Badge_Positions = {14, 16, 20, 21, 22, 25};

    explicit Data_Skill_Tree_Manager(const std::vector<Data_Skill_Tree>& records) : m_All_Data_Skill_Tree(&records) {}

    // The perk's record, or nothing when the list holds none for it. Deliberately no wrap-around: a
    // short list would otherwise show and sell another perk's record under this perk's name.
    const Data_Skill_Tree* Get_Data_Skill_Tree(Type_Skill_Tree perk) const;

    // True when every listed perk is owned (an empty list holds no prerequisite).
    static bool Check_Condition_Unlock_Skill_Tree(const std::vector<Type_Skill_Tree>& conditions);
    // The home badge: the first record (second skills skipped) not owned whose prerequisites are all
    // owned decides alone — whether the coins reach its price. A cheaper one further down does not
    // count. False when no record qualifies.
    bool Check_Can_Update_Skill_Tree() const;

    enum class Tile_State { Owned, Open, Locked };
    struct Tile {
        Tile_State m_State = Tile_State::Locked;
        // An open perk the coins can pay for.
        bool m_Is_Badge = false;
    };
    // Missing records read as locked.
    Tile Get_Tile(Type_Skill_Tree perk) const;

    enum class Buy_Result { Bought, Missing_Record, Locked, Already_Owned, Not_Enough_Coin, Not_Saved };
    // Charges the price in coins and stores the perk as owned in one change (the coin signal rises
    // after it lands), then logs the purchase. Refuses, writing nothing, a missing record, a missing
    // prerequisite, a perk already owned (it would be charged again) and a short balance.
    Buy_Result Buy(Type_Skill_Tree perk) const;

private:
    const std::vector<Data_Skill_Tree>* m_All_Data_Skill_Tree;
};
