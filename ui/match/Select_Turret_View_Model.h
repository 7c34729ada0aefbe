// Select_Turret_View_Model: the offers of the free building pick — drawn from the two weighted tables — and what each card shows.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "ui/match/Item_Card.h"

#include <vector>

// One offer of the pick.
struct Model_Item_Select_Turret {
    Type_Item_Select_Turret m_Type_Item = Type_Item_Select_Turret::Free;
    Type_Turret m_Type_Turret = Type_Turret::None;
    // Zero-based, as the tables hold it; the building stands at this level.
    int m_Level = 0;
    bool operator==(const Model_Item_Select_Turret&) const = default;
};

// The pick offers one building for free and two for a video. Draws are weighted by the tables' rates
// with the game's one generator, and they always end: the video offers are drawn without replacement
// from the entries of another kind than the free offer (so they never repeat it), and a table too
// short for that gives fewer offers rather than drawing again and again. Entries that are no building
// (coins, energy) are never offered. The offers are shuffled, so the free one is not always first.
class Select_Turret_View_Model {
public:
    static constexpr int k_Count_Ads_Offers = 2;

    Select_Turret_View_Model() = delete;

    static std::vector<Model_Item_Select_Turret> Draw_Offers(const Data_Reward_Gift_in_Game& free_Table,
                                                             const Data_Reward_Gift_in_Game& ads_Table);
    // What the offer's card shows: the kind with its level in the corner (for kinds that have levels)
    // and its skill lines (no requirement), free or for a video (which takes taps only while a video
    // can be shown).
    static Model_Item_Card Evaluate(const Model_Item_Select_Turret& offer);
    // The level the building stands at, and the one-based level a gift build is asked for.
    static int Get_Level_Built(const Model_Item_Select_Turret& offer);
    static int Get_Gift_Level(const Model_Item_Select_Turret& offer) { return offer.m_Level + 1; }
};
