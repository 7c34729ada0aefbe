// Data_Skill_Tree_Manager: record lookup, prerequisites, the badge rule, tile states and the purchase.
#include "save/Data_Skill_Tree_Manager.h"

#include "core/Enum_Names.h"
#include "data/Table_Records_type.h"
#include "engine/Log.h"
#include "services/Analytics_Event.h"
#include "save/DataSaved.h"

#include <algorithm>

const Data_Skill_Tree* Data_Skill_Tree_Manager::Get_Data_Skill_Tree(Type_Skill_Tree perk) const
{
    const std::vector<Data_Skill_Tree>& all = *m_All_Data_Skill_Tree;
    const auto index = static_cast<std::size_t>(perk);
    // Fast path for a list kept in enum order. The type check matters as much as the bounds check:
    // in a short or reordered list the slot may hold another perk, and the linear search below
    // then decides.
    if (index < all.size() && all[index].type_Skill_Tree == perk) return &all[index];
    const auto found = std::find_if(all.begin(), all.end(), [perk](const Data_Skill_Tree& r) { return r.type_Skill_Tree == perk; });
    // Points into the caller's vector, so it is valid only until that vector is resized or
    // destroyed.
    return found == all.end() ? nullptr : &*found;
}

bool Data_Skill_Tree_Manager::Check_Condition_Unlock_Skill_Tree(const std::vector<Type_Skill_Tree>& conditions)
{
    return std::all_of(conditions.begin(), conditions.end(),
                       [](Type_Skill_Tree need) { return DataSaved::Get_Unlock_Skill_Tree_Player(need); });
}

bool Data_Skill_Tree_Manager::Check_Can_Update_Skill_Tree() const
{
    const std::vector<Data_Skill_Tree>& all = *m_All_Data_Skill_Tree;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Skipping goes by position in the list, not by perk type, so inserting or moving a record
        // changes which perks are left out.
        if (std::find(k_Skipped_Badge_Positions.begin(), k_Skipped_Badge_Positions.end(), static_cast<int>(i)) !=
            k_Skipped_Badge_Positions.end())
            continue;
        const Data_Skill_Tree& record = all[i];
        if (DataSaved::Get_Unlock_Skill_Tree_Player(record.type_Skill_Tree) || !Check_Condition_Unlock_Skill_Tree(record.conditions))
            continue;
        // Returns on the first candidate even when it is too dear: with 100 coins and open perks
        // at 150 and then 50, the answer is false.
        return DataSaved::Get_Sum_Coin() >= record.price;
    }
    return false;
}

Data_Skill_Tree_Manager::Tile Data_Skill_Tree_Manager::Get_Tile(Type_Skill_Tree perk) const
{
    Tile tile;
    const Data_Skill_Tree* record = Get_Data_Skill_Tree(perk);
    if (!record) return tile;
    // Ownership is tested before prerequisites, so an owned perk shows as Owned even if a
    // prerequisite is missing. Buy tests them the other way round and would answer Locked.
    if (DataSaved::Get_Unlock_Skill_Tree_Player(perk)) {
        tile.m_State = Tile_State::Owned;
    } else if (Check_Condition_Unlock_Skill_Tree(record->conditions)) {
        tile.m_State = Tile_State::Open;
        tile.m_Is_Badge = DataSaved::Get_Sum_Coin() >= record->price;
    }
    return tile;
}

Data_Skill_Tree_Manager::Buy_Result Data_Skill_Tree_Manager::Buy(Type_Skill_Tree perk) const
{
    const Data_Skill_Tree* record = Get_Data_Skill_Tree(perk);
    if (!record) return Buy_Result::Missing_Record;
    if (!Check_Condition_Unlock_Skill_Tree(record->conditions)) return Buy_Result::Locked;
    if (DataSaved::Get_Unlock_Skill_Tree_Player(perk)) return Buy_Result::Already_Owned;
    // Whatever currency the record names, perks are paid in coins.
    if (DataSaved::Get_Sum_Coin() < record->price) return Buy_Result::Not_Enough_Coin;
    // A false here covers several causes; since a short balance was already answered above, what
    // remains is reported as Not_Saved.
    const bool bought = DataSaved::Try_Spend_Coin_And(record->price, [perk] {
        DataSaved::Set_Unlock_Skill_Tree_Player(perk, true);
        return true;
    });
    if (!bought) {
        engine::Log::Error("Data_Skill_Tree_Manager: the save did not take the purchase of ", Enum_Name(perk));
        return Buy_Result::Not_Saved;
    }
    // Logged only after the spend succeeded, so refused purchases are not counted.
    Analytics_Event::Log_Event_BUY_PERK(perk);
    return Buy_Result::Bought;
}
