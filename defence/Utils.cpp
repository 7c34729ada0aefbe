// Utils: records, prices, limits, requirements, the purchases, weighted draws, stat lines and helpers.
#include "defence/Utils.h"

#include "core/Recycle_Bin.h"
#include "data/Game_Content.h"
#include "defence/Base_Turret.h"
#include "defence/Layout_Anim_Boss_Die.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Particle_Effect.h"
#include "engine/Scene_Object.h"
#include "engine/Template_Registry.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "save/SoundController.h"

#include <algorithm>
#include <charconv>

namespace {

// Per cent of the table price that a character with its second skill pays for a kind.
int Get_Discount_Percent(Type_Character type_Character, Type_Turret type_Turret)
{
    const int kind = static_cast<int>(type_Turret);
    // The result is the share still paid, not the reduction: 70 means a price of 100 becomes 70,
    // and 100 means no discount. The Manager's 85 applies to whatever kind is asked for, the other
    // discounts only to their own kinds.
    switch (type_Character) {
    // The mine test is a range over enum values, so a kind placed between Mine_Bronze and
    // Mine_Platinum in the enum would get the Miner's discount too.
    case Type_Character::Miner:
        return kind >= static_cast<int>(Type_Turret::Mine_Bronze) && kind <= static_cast<int>(Type_Turret::Mine_Platinum)
                   ? 70
                   : 100;
    case Type_Character::Manager: return 85;
    case Type_Character::Vampire_Hunter:
    case Type_Character::Zues: return type_Turret == Type_Turret::Turret ? 70 : 100;
    case Type_Character::Scientist:
    case Type_Character::Robot_Cyborg: return type_Turret == Type_Turret::Energy_Tower ? 70 : 100;
    default: return 100;
    }
}

// Gives the shortest text that reads back as the same float, without trailing zeros and whatever
// the locale: 1.5 gives "1.5" and 4.0 gives "4".
std::string Float_Text(float value)
{
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// Builds one stat row with the value in green bold rich text. The label brings its own spacing,
// and an empty unit adds no trailing space.
std::string Stat_Line(std::string_view label, const std::string& value, std::string_view unit)
{
    std::string line = std::string(label) + "<color=green><b>" + value + "</b></color>";
    if (!unit.empty()) line += " " + std::string(unit);
    return line;
}

// The human's build of this kind is the current tutorial step (and so free and always allowed).
bool Is_Tutorial_Build_Step(Type_Player owner, Type_Turret type_Turret)
{
    // Outside the tutorial level, or for a computer occupant, no build counts as a step, whatever
    // the saved mission index says.
    if (!Utils::Is_Human(owner) || !Utils::Is_Tutorial_Level()) return false;
    const int index = Utils::Get_Index_Claimed_Mission_Tutorial();
    // The index is that of the last claimed mission, so 3 opens the Turret build and 5 the
    // Energy_Tower. The Cross goes through Check_Tut_Mission_7, which wants index 6 and at least
    // 64 energy in hand.
    return (type_Turret == Type_Turret::Turret && index == 3) || (type_Turret == Type_Turret::Energy_Tower && index == 5) ||
           (type_Turret == Type_Turret::Cross && Utils::Check_Tut_Mission_7(owner));
}

// A credit needs both the perk and a saved count of dead players above zero. Buy_Turret_By_Player
// and Update_Turret each take one off that count when they use it.
bool Has_Free_Credit()
{
    return Utils::Is_Unlocked(Type_Skill_Tree::Skill_31_Upgrade_Free) && DataSaved::Get_Count_Other_Player_Die() > 0;
}

} // namespace

// ---- Level records ----

const Game_Content* Utils::Get_Content()
{
    // Null when there is no match data object, so callers must test the result; each one here
    // falls back to a default or refuses.
    Data_In_Game* data_In_Game = Data_In_Game::Instance();
    return data_In_Game ? &data_In_Game->Get_Content() : nullptr;
}

Model_Info_Turret Utils::Get_Data_Info_Turret(const Data_Info_Turret& table, int level)
{
    return Game_Content::Get_Data_Info_Turret(table, level);
}

Model_Info_Turret Utils::Get_Data_Info_Turret(Type_Turret type_Turret, int level)
{
    // With no content or no tables loaded, the caller gets a default record carrying just the
    // level and kind it asked for, so callers need no null check.
    if (const Game_Content* content = Get_Content(); content && !content->m_All_Info_Turrets.empty())
        return content->Get_Data_Info_Turret(type_Turret, level);
    Model_Info_Turret info;
    info.level = level;
    info.type_Turret = type_Turret;
    return info;
}

// Levels count from zero, so this is the last usable index, not the number of levels. A result of
// 0 can mean a single level or no table at all.
int Utils::Get_Max_Level(Type_Turret type_Turret)
{
    const Game_Content* content = Get_Content();
    if (!content || content->m_All_Info_Turrets.empty()) return 0;
    const Data_Info_Turret& table = content->Get_Turret_Table(type_Turret);
    std::size_t levels = table.m_All_Price_Upgrades.size();
    // A level needs both a price and a skill record, so the shorter list decides: 10 prices with 8
    // skills give a highest level of 7. A table with no skills at all is measured by its prices
    // alone.
    if (!table.model_Skills.empty()) levels = std::min(levels, table.model_Skills.size());
    return levels == 0 ? 0 : static_cast<int>(levels) - 1;
}

// Relies on the enum keeping the tile buildings in one run from Turret to Mine_Platinum.
// Remove_Item_With_Refund uses it to decide what may be sold.
bool Utils::Is_Buildable(Type_Turret type_Turret)
{
    const int kind = static_cast<int>(type_Turret);
    return kind >= static_cast<int>(Type_Turret::Turret) && kind <= static_cast<int>(Type_Turret::Mine_Platinum);
}

// ---- Prices ----

int Utils::Get_Price(Type_Character type_Character, Type_Turret type_Turret, int price)
{
    // Negative prices count as 0. The wide type keeps the later multiplication by up to 100 from
    // overflowing an int for large late-level prices.
    const long long table_Price = std::max(0, price);
    // The discount belongs to the character's second skill, so a character without that skill
    // unlocked pays the full table price.
    if (type_Character == Type_Character::None || !DataSaved::Get_Is_Unlock_Skill_2(type_Character))
        return static_cast<int>(table_Price);
    // Whole per cent keeps the truncation exact: 100 x 0.7 is 70, never 69.999.
    return static_cast<int>(table_Price * Get_Discount_Percent(type_Character, type_Turret) / 100);
}

// Coin and energy are discounted separately, each rounded down on its own: at 85 per cent, 50
// coins and 15 energy become 42 and 12.
Model_Price Utils::Get_Price(Type_Character type_Character, Type_Turret type_Turret, const Model_Price& price)
{
    return Model_Price{Get_Price(type_Character, type_Turret, price.price_Coin),
                       Get_Price(type_Character, type_Turret, price.price_Energy)};
}

bool Utils::Check_Can_Pay(const Data_Player& data_Player, const Model_Price& price)
{
    // Both currencies must suffice; a surplus of one does not make up for the other. A zero price
    // passes for any balance that is not negative.
    return data_Player.Get_Sum_Coin() >= price.price_Coin && data_Player.Get_Sum_Energy() >= price.price_Energy;
}

// Does not check the balance itself, so callers run Check_Can_Pay first. Zero parts are skipped,
// which makes paying a free price do nothing.
void Utils::Pay(Data_Player& data_Player, const Model_Price& price)
{
    if (price.price_Coin > 0) data_Player.Decrease_Coin(price.price_Coin);
    if (price.price_Energy > 0) data_Player.Decrease_Energy(price.price_Energy);
}

// ---- Count limits and counters ----

int Utils::Get_Max_Number_Can_Builded(Type_Turret type_Turret, int number)
{
    if (type_Turret == Type_Turret::Turret) {
        // Tested from the strongest perk down, because the values are totals, not steps to add up:
        // with a base limit of 5, Skill_7 gives 7, Skill_13 gives 9 and Skill_20 gives 11. Testing
        // Skill_7 first would hide the other two.
        if (Is_Unlocked(Type_Skill_Tree::Skill_20_Turret_Add_Max_2)) return number + 6;
        if (Is_Unlocked(Type_Skill_Tree::Skill_13_Turret_Add_Max_2)) return number + 4;
        if (Is_Unlocked(Type_Skill_Tree::Skill_7_Turret_Add_Max_2)) return number + 2;
        return number;
    }
    if (type_Turret == Type_Turret::Repair_Station && Is_Unlocked(Type_Skill_Tree::Skill_5_Repair_Station_Add_Max_2))
        return number + 2;
    return number;
}

int Utils::Get_Count_For_Limit(const Data_Player& data_Player, Type_Turret type_Turret)
{
    if (type_Turret == Type_Turret::Turret) return data_Player.Get_Sum_Turret_Builded();
    if (type_Turret == Type_Turret::Repair_Station) return data_Player.Get_Sum_Repair_Station_Builded();
    // Only turrets and repair stations are counted against a limit. Another kind marked as limited
    // reports 0, so it passes as long as its limit is above zero.
    return 0;
}

bool Utils::Check_Limit_Build_Player(const Data_Player& data_Player, Type_Turret type_Turret)
{
    const Game_Content* content = Get_Content();
    // Without content there is no limit to read, so the build is allowed.
    if (!content || content->Get_Type_Buy_Turret(type_Turret) == Type_Buy_Turret::Unlimited) return true;
    // Challenge mode lifts the cap for turrets alone; repair stations keep theirs.
    if (type_Turret == Type_Turret::Turret && Is_Challenge_Mode()) return true;
    // Strictly less, because the count does not yet include the building about to be placed: with
    // a limit of 5, the fifth passes and the sixth is refused.
    return Get_Count_For_Limit(data_Player, type_Turret) <
           Get_Max_Number_Can_Builded(type_Turret, content->Get_Number_Limit(type_Turret));
}

// Called once per building, after the tile has accepted it. The counts feed the limits, so a
// missed or doubled call would shift how many more the player can build.
void Utils::Increase_Number_Turret(Data_Player* data_Player, Type_Turret type_Turret)
{
    if (!data_Player) return;
    Data_Player& d = *data_Player;
    switch (type_Turret) {
    case Type_Turret::Turret: d.Increase_Sum_Turret_Builded(); break;
    case Type_Turret::Energy_Tower: d.Increase_Sum_Energy_Tower_Builded(); break;
    case Type_Turret::Repair_Station: d.Increase_Sum_Repair_Station_Builded(); break;
    case Type_Turret::Mirror: d.Increase_Sum_Mirror_Builded(); break;
    case Type_Turret::ATM: d.Increase_Sum_ATM_Builded(); break;
    case Type_Turret::Air_Conditioner: d.Increase_Sum_Air_Conditioner_Builded(); break;
    case Type_Turret::Garlic: d.Increase_Sum_Garlic_Builded(); break;
    case Type_Turret::Holy_Water: d.Increase_Sum_Holy_Water_Builded(); break;
    case Type_Turret::Compass: d.Increase_Sum_Compass_Builded(); break;
    case Type_Turret::Bible: d.Increase_Sum_Bibble_Builded(); break;
    case Type_Turret::Electrical: d.Increase_Sum_Electric_Builded(); break;
    // Kinds without a counter, the mines and the Cross among them, change nothing here.
    default: break;
    }
}

// The counterpart of Increase_Number_Turret. A kind that gains a counter needs a case in both, or
// its count drifts as buildings are placed and removed.
void Utils::Decrease_Number_Turret_SO(Data_Player* data_Player, Type_Turret type_Turret)
{
    if (!data_Player) return;
    Data_Player& d = *data_Player;
    switch (type_Turret) {
    case Type_Turret::Turret: d.Decrease_Sum_Turret_Builded(); break;
    case Type_Turret::Energy_Tower: d.Decrease_Sum_Energy_Tower_Builded(); break;
    case Type_Turret::Repair_Station: d.Decrease_Sum_Repair_Station_Builded(); break;
    case Type_Turret::Mirror: d.Decrease_Sum_Mirror_Builded(); break;
    // Deliberate: removing any Cross ends the owner's immunity, even while another Cross stands.
    case Type_Turret::Cross: d.Set_Immortal(false); break;
    case Type_Turret::ATM: d.Decrease_Sum_ATM_Builded(); break;
    case Type_Turret::Air_Conditioner: d.Decrease_Sum_Air_Conditioner_Builded(); break;
    case Type_Turret::Garlic: d.Decrease_Sum_Garlic_Builded(); break;
    case Type_Turret::Holy_Water: d.Decrease_Sum_Holy_Water_Builded(); break;
    case Type_Turret::Compass: d.Decrease_Sum_Compass_Builded(); break;
    case Type_Turret::Bible: d.Decrease_Sum_Bibble_Builded(); break;
    case Type_Turret::Electrical: d.Decrease_Sum_Electric_Builded(); break;
    default: break;
    }
}

// ---- Requirements ----

bool Utils::Check_Requirement(Type_Player type_Player, const Model_Requirement* requirement)
{
    // No requirement, or one that names no kind, is met by everyone.
    if (!requirement || requirement->type_Turret == Type_Turret::None) return true;
    // Requirements count levels from one while buildings count from zero: a required level of 3 is
    // met by a building at level 2. A required level of 0 or less gives a negative number and is
    // refused.
    const int needed = requirement->level - 1;
    if (needed < 0) return false;
    const Data_Player* data_Player = Get_Data_Player(type_Player);
    const int best = data_Player ? data_Player->Get_Level_Turret(requirement->type_Turret) : 0;
    return best >= needed;
}

// ---- Purchases ----

bool Utils::Check_Can_Build_Turret(Data_Player* data_Player, Type_Player type_Player, Type_Character type_Character,
                                   Type_Turret type_Turret, const Model_Price& price, Base_Turret* tile)
{
    // The cheap refusals come first, and the null test on the player's data must precede the
    // balance and count checks that read it.
    if (type_Player == Type_Player::None || Game_Controller::Get_Is_End_Level() || !data_Player) return false;
    // The price passed in must be the plain table price. A caller that had already discounted it
    // would get the discount twice: 100 would become 70, then 49.
    const Model_Price paid = Get_Price(type_Character, type_Turret, price);
    if (!Check_Can_Pay(*data_Player, paid)) return false;
    // Fixed for computer occupants: perks do not raise these two.
    if (type_Turret == Type_Turret::Turret && data_Player->Get_Sum_Turret_Builded() >= 5) return false;
    if (type_Turret == Type_Turret::Repair_Station && data_Player->Get_Sum_Repair_Station_Builded() >= 1) return false;
    // Checked before anything is paid: a build refused after paying (no tile, the match over, the owner
    // gone) would take the coins and count an item that never stands.
    if (!tile || !tile->Check_Can_Build_New_Turret(type_Turret)) return false;
    if (!tile->Start_Build_New_Turret(type_Turret, 0, false)) return false;
    // Counted and paid only once the tile has started the build, so a refusal above leaves both
    // the counters and the balance untouched.
    Increase_Number_Turret(data_Player, type_Turret);
    Pay(*data_Player, paid);
    // The build target has now been met, so it is cleared for the next choice; a refused build
    // leaves it in place.
    data_Player->Reset_Target_Build();
    return true;
}

Model_Price Utils::Get_Price_Build_Player(Base_Turret& tile, Type_Turret type_Turret)
{
    // A tutorial step or a free credit makes the build cost nothing in both currencies. Otherwise
    // the price is that of level 0, where new buildings start, less the owner's discount.
    if (Is_Tutorial_Build_Step(tile.Get_Type_Player(), type_Turret) || Has_Free_Credit()) return Model_Price{};
    return Get_Price(tile.Get_Type_Character(), type_Turret, Get_Data_Info_Turret(type_Turret, 0).price_Upgrades);
}

bool Utils::Buy_Turret_By_Player(Base_Turret* tile, Type_Turret type_Turret)
{
    if (!tile) return false;
    Data_Player* data_Player = tile->Get_Data_Player();
    if (!data_Player) return false;
    // The step, the credit and the price are all read before anything changes. The Cross step
    // depends on the energy in hand and the credit on a saved count, so reading them after the
    // payment could give another answer.
    const bool is_Tutorial_Step = Is_Tutorial_Build_Step(tile->Get_Type_Player(), type_Turret);
    const bool is_Credit = Has_Free_Credit();
    const Model_Price price = Get_Price_Build_Player(*tile, type_Turret);
    // A tutorial step skips both the balance and the limit, so the player cannot get stuck on it.
    // A free credit only zeroes the price; the limit still holds.
    if (!is_Tutorial_Step && (!Check_Can_Pay(*data_Player, price) || !Check_Limit_Build_Player(*data_Player, type_Turret)))
        return false;
    // The tile can refuse even a free or tutorial build, and at this point nothing has been paid
    // or counted.
    if (!tile->Check_Can_Build_New_Turret(type_Turret)) return false;
    if (!tile->Start_Build_New_Turret(type_Turret, 0, false)) return false;
    Increase_Number_Turret(data_Player, type_Turret);
    Pay(*data_Player, price);
    // Uses the flag read at the top, so one build spends at most one credit, and only after the
    // tile has accepted it.
    if (is_Credit) DataSaved::Decrease_Count_Other_Player_Die(1);
    SoundController::Play_Sounds(Type_Sound::Buy_Turret);
    return true;
}

bool Utils::Build_Turret_From_Packback(Base_Turret* tile, Type_Turret type_Turret)
{
    if (!tile) return false;
    Data_Player* data_Player = tile->Get_Data_Player();
    const Game_Content* content = Get_Content();
    if (!data_Player || !content) return false;
    // The backpack keeps the limit in every mode, turrets in Challenge mode included.
    if (content->Get_Type_Buy_Turret(type_Turret) == Type_Buy_Turret::Limited &&
        Get_Count_For_Limit(*data_Player, type_Turret) >=
            Get_Max_Number_Can_Builded(type_Turret, content->Get_Number_Limit(type_Turret)))
        return false;
    // The item must be in stock before the tile is touched, because it is the only payment: this
    // path takes no coins or energy.
    if (DataSaved::Get_Sum_Item_Shop_Turret(type_Turret) <= 0) return false;
    if (!tile->Check_Can_Build_New_Turret(type_Turret)) return false;
    if (!tile->Start_Build_New_Turret(type_Turret, 0, false)) return false;
    // The tutorial flag and the used item go into one batch, so they are committed together. It
    // opens only after the build has started, so a refused tile costs no item.
    Save_Batch batch;
    DataSaved::Set_Complete_Tut_Use_Packback_Item(true);
    DataSaved::Decrease_Sum_Item_Shop_Turret(type_Turret, 1);
    // A failed commit is only logged. The building already stands, so the code goes on to count it
    // and return true.
    if (!batch.Commit())
        engine::Log::Warning("Utils: the backpack item ", static_cast<int>(type_Turret),
                             " was placed but the save store did not record it as used");
    Increase_Number_Turret(data_Player, type_Turret);
    SoundController::Play_Sounds(Type_Sound::Buy_Turret);
    return true;
}

// Free upgrades are for the human only. Claimed index 1 frees the Bed, 2 the Door and 4 the
// Turret; index 3 is missing because that step is a build, handled by Is_Tutorial_Build_Step.
bool Utils::Check_Upgrade_Free(const Base_Turret& item)
{
    const Type_Player owner = item.Get_Type_Player();
    if (!Is_Human(owner)) return false;
    if (Is_Tutorial_Level()) {
        const int index = Get_Index_Claimed_Mission_Tutorial();
        const Type_Turret kind = item.Get_Type_Turret();
        if ((index == 1 && kind == Type_Turret::Bed) || (index == 2 && kind == Type_Turret::Door) ||
            (index == 4 && kind == Type_Turret::Turret))
            return true;
    }
    // Outside those steps a credit makes an upgrade of whatever kind free, the Bed and the Door
    // included.
    return Has_Free_Credit();
}

bool Utils::Update_Turret(bool is_AI, Data_Player* data_Player, Type_Player type_Player, const Model_Price& price,
                          Base_Turret* item)
{
    if (!item || Game_Controller::Get_Is_End_Level()) return false;
    // At the last level of the table there is no record to rise to: paying would buy nothing (or, past
    // the table, a door without health and a bed without yield).
    if (!item->Get_Has_Next_Level()) return false;
    // Callers may pass null and let the data be looked up by player; if that fails too, the
    // upgrade is refused.
    if (!data_Player) data_Player = Get_Data_Player(type_Player);
    if (!data_Player) return false;
    // As with building, the price must come in undiscounted, since the owner's discount is applied
    // here.
    Model_Price paid = Get_Price(item->Get_Type_Character(), item->Get_Type_Turret(), price);
    const bool is_Credit = !is_AI && Has_Free_Credit();
    // Zeroing the price rather than skipping the checks lets free and paid upgrades share the same
    // path. Computer occupants pay in full after their discount, whatever the human's perks allow.
    if (!is_AI && Check_Upgrade_Free(*item)) paid = Model_Price{};
    if (!Check_Can_Pay(*data_Player, paid)) return false;
    Pay(*data_Player, paid);
    if (is_Credit) DataSaved::Decrease_Count_Other_Player_Die(1);
    // Runs after the payment, and the price was copied into paid earlier, so the level change
    // cannot alter what was charged.
    item->Upgrade_Item_Success();
    data_Player->Reset_Target_Build();
    return true;
}

Model_Price Utils::Get_Refund(const Model_Price& price_Curr)
{
    // Each currency is halved separately and rounded down: 25 coins and 1 energy return 12 and 0.
    // Negative prices count as 0, so a refund cannot take anything away.
    return Model_Price{std::max(0, price_Curr.price_Coin) / 2, std::max(0, price_Curr.price_Energy) / 2};
}

bool Utils::Remove_Item_With_Refund(Base_Turret* item)
{
    // Only the buildings on tiles are removed by their owner; the bed and the door are not for sale.
    if (!item || !item->Is_Alive() || item->Get_Is_Removed() || !Is_Buildable(item->Get_Type_Turret())) return false;
    // Worked out before the removal, from the record of the current level alone; what earlier
    // levels cost is not added in.
    const Model_Price refund = Get_Refund(item->Get_Model_Info_Turret_Curr().price_Upgrades);
    // An item whose owner has no data is still removed, just without a refund.
    if (Data_Player* data_Player = item->Get_Data_Player()) {
        if (refund.price_Coin > 0) data_Player->Increase_Coin(refund.price_Coin, true);
        if (refund.price_Energy > 0) data_Player->Increase_Energy(refund.price_Energy);
    }
    item->Remove_Item_Success();
    SoundController::Play_Sounds(Type_Sound::Back);
    return true;
}

// ---- Weighted draws ----

std::optional<Model_Rate_Reward> Utils::Get_Random_Reward(const Data_Reward_Gift_in_Game& table)
{
    // An empty table is the only case without a result, so callers must check the optional before
    // using it.
    if (table.m_All_Item.empty()) return std::nullopt;
    long long total = 0;
    // Negative rates count as 0 here and in the loop below. Both must treat them alike, or the
    // running sum would not match the total.
    for (const Model_Rate_Reward& entry : table.m_All_Item) total += std::max(0, entry.rate);
    // A table of zero weights still names what it offers: its first entry.
    if (total <= 0) return table.m_All_Item.front();
    // The sum is kept in a wide type, but the generator takes an int, so the upper bound is capped
    // at the largest one.
    const long long limit = std::min<long long>(total, 0x7fffffff);
    const long long drawn = engine::Engine::Get().Get_Random().Range(0, static_cast<int>(limit));
    long long running = 0;
    for (const Model_Rate_Reward& entry : table.m_All_Item) {
        running += std::max(0, entry.rate);
        // Strictly greater, so each entry wins in proportion to its rate. With rates 10, 30 and
        // 60, a draw of 9 picks the first, since 10 is above 9, while a draw of 10 picks the
        // second. An entry with rate 0 adds nothing and cannot win here.
        if (running > drawn) return entry;
    }
    // Covers a draw that no running sum exceeds, so a table with entries always yields one.
    return table.m_All_Item.back();
}

// ---- Texts ----

std::vector<std::string> Utils::Get_Des_Stat_Update(const Model_Skill* skill, const Model_Requirement* requirement)
{
    const bool vi = DataSaved::Is_Vietnamese_Lang();
    std::vector<std::string> lines;
    // Either pointer may be null. Stats at zero or below get no line, so a building shows only
    // what it really gives, in a fixed order.
    if (skill) {
        if (skill->coin > 0)
            lines.push_back(Stat_Line(vi ? "Nhận vàng:   " : "Gain gold:   ", std::to_string(skill->coin), vi ? "vàng/s" : "gold/s"));
        if (skill->HP > 0) lines.push_back(Stat_Line(vi ? "Máu:   " : "HP:   ", std::to_string(skill->HP), vi ? "máu" : "HP"));
        if (skill->energy > 0)
            lines.push_back(Stat_Line(vi ? "Nhận n.lượng:   " : "Gain power:   ", std::to_string(skill->energy),
                                      vi ? "n.lượng/s" : "power/s"));
        if (skill->damage > 0.0f) lines.push_back(Stat_Line(vi ? "Sát thương:   " : "Damage:   ", Float_Text(skill->damage), {}));
        if (skill->range > 0.0f) lines.push_back(Stat_Line(vi ? "Tầm đánh:   " : "Range:   ", Float_Text(skill->range), {}));
        if (skill->speed > 0.0f) lines.push_back(Stat_Line(vi ? "Tốc độ đánh:   " : "Speed:   ", Float_Text(skill->speed), {}));
    }
    if (requirement && requirement->type_Turret != Type_Turret::None && requirement->level >= 1) {
        // Turns the one-based requirement into a record index and caps it at the table's last
        // level, so the line names a record that exists: level 3 reads index 2.
        const int level = std::min(requirement->level - 1, Get_Max_Level(requirement->type_Turret));
        const Model_Info_Turret needed = Get_Data_Info_Turret(requirement->type_Turret, level);
        lines.push_back(std::string(vi ? "Điều kiện: " : "Condition: ") + Get_Content_By_Language(needed.model_Names));
    }
    return lines;
}

std::string Utils::Get_Content_By_Language(const Model_Name& name)
{
    return DataSaved::Is_Vietnamese_Lang() ? name.name_VI : name.name_EN;
}

std::string Utils::Get_Name_Type_Level(Type_Level type_Level)
{
    const bool vi = DataSaved::Is_Vietnamese_Lang();
    switch (type_Level) {
    case Type_Level::Normal: return vi ? "Trung bình" : "Normal";
    case Type_Level::Hard: return vi ? "Khó" : "Hard";
    case Type_Level::Very_Hard: return vi ? "Rất Khó" : "Very Hard";
    case Type_Level::Mad: return vi ? "Cực khó" : "Mad";
    case Type_Level::Crazy: return vi ? "Điên rồ" : "Crazy";
    // Easy is the default, so a value without a case of its own also reads as Easy.
    default: return vi ? "Dễ" : "Easy";
    }
}

// ---- Tutorial and mode ----

bool Utils::Is_Story_Mode() { return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story; }

bool Utils::Is_Challenge_Mode() { return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge; }

bool Utils::Is_Tutorial_Level()
{
    // All three must hold: story mode, level 0, and a tutorial not yet completed. Replaying level
    // 0 after completion therefore brings no free steps.
    return Is_Story_Mode() && DataSaved::Get_Current_Loading_Level() == 0 && !DataSaved::Get_Is_Complete_Tutorial();
}

int Utils::Get_Index_Claimed_Mission_Tutorial() { return DataSaved::Get_Index_Claimed_Mission_Tutorial(); }

bool Utils::Check_Tut_Mission_7(Type_Player type_Player)
{
    if (!Is_Tutorial_Level() || Get_Index_Claimed_Mission_Tutorial() != 6) return false;
    const Data_Player* data_Player = Get_Data_Player(type_Player);
    // The Cross step waits for 64 energy even though Buy_Turret_By_Player then charges nothing for
    // it. Below that amount the build is an ordinary one, with price and limit.
    return data_Player && data_Player->Get_Sum_Energy() >= 64;
}

bool Utils::Get_Is_Playing_Max_Level()
{
    return Is_Story_Mode() && DataSaved::Get_Current_Loading_Level() >= DataSaved::Get_Level_Night_Story_Quest();
}

Type_Mode_Play Utils::Get_Type_Mode_Play()
{
    Game_Controller* controller = Game_Controller::Instance();
    // A running match decides; the saved choice serves only while no controller exists.
    return controller ? controller->Get_Type_Mode_Play() : DataSaved::Get_Type_Mode_Play();
}

Type_Player Utils::Get_Player_Human()
{
    Game_Controller* controller = Game_Controller::Instance();
    // Without a controller the human is taken to be Player_1, so Is_Human still gives an answer
    // outside a match.
    return controller ? controller->Get_Player_Curr() : Type_Player::Player_1;
}

// None is excluded first, so an unowned tile does not count as the human's even if the controller
// reports None as its current player.
bool Utils::Is_Human(Type_Player type_Player) { return type_Player != Type_Player::None && type_Player == Get_Player_Human(); }

Data_Player* Utils::Get_Data_Player(Type_Player type_Player)
{
    Player_Manager* roster = Player_Manager::Instance();
    return roster ? roster->Get_Data_Player(type_Player) : nullptr;
}

Type_Character Utils::Get_Type_Character(Type_Player type_Player)
{
    Player_Manager* roster = Player_Manager::Instance();
    return roster ? roster->Get_Type_Character(type_Player) : Type_Character::None;
}

// ---- General helpers ----

bool Utils::Check_Is_Boss(Type_Player type_Player)
{
    const int kind = static_cast<int>(type_Player);
    // Depends on the bosses standing together in the enum from Boss_Dracula to Boss_Medusa.
    return kind >= static_cast<int>(Type_Player::Boss_Dracula) && kind <= static_cast<int>(Type_Player::Boss_Medusa);
}

int Utils::Get_Id_Boss(Type_Player type_Player)
{
    // The position within the boss run, counted from Boss_Dracula. Since 0 is both that boss and
    // the answer for a non-boss, use Check_Is_Boss where the difference matters.
    return Check_Is_Boss(type_Player) ? static_cast<int>(type_Player) - static_cast<int>(Type_Player::Boss_Dracula) : 0;
}

bool Utils::Check_Condition_Unlock_Skill_Tree(const std::vector<Type_Skill_Tree>* conditions)
{
    // A null list and an empty one both mean no conditions, so the skill is open; otherwise every
    // listed skill must be unlocked.
    if (!conditions) return true;
    return std::all_of(conditions->begin(), conditions->end(), [](Type_Skill_Tree skill) { return Is_Unlocked(skill); });
}

bool Utils::Is_Unlocked(Type_Skill_Tree skill) { return DataSaved::Get_Unlock_Skill_Tree_Player(skill); }

engine::Scene_Object* Utils::Play_Pref_Effect_In_Parent(std::string_view name, engine::Scene_Object* node, bool is_Keep)
{
    engine::Template_Registry& templates = engine::Engine::Get().Get_Templates();
    // Effects are optional: a missing node, name or template gives null rather than an error, so
    // callers must test the result.
    if (!node || name.empty() || !templates.Has(name)) return nullptr;
    engine::Scene_Object* effect = templates.Instantiate(node->Get_Scene(), name, node);
    if (!effect) return nullptr;
    effect->Set_Local_Position(engine::Vec3{});
    std::vector<engine::Particle_Effect*> particles;
    effect->Get_Components_In_Children(particles);
    // The effect lives as long as its longest particle system: durations of 0.5 and 1.2 give 1.2
    // seconds. One without particle systems gets 3 seconds, as a duration of 0 would remove it at
    // once.
    float duration = particles.empty() ? 3.0f : 0.0f;
    for (engine::Particle_Effect* particle : particles) {
        particle->Play();
        duration = std::max(duration, particle->Get_Duration());
    }
    // With is_Keep set no removal is scheduled here, and destroying the effect is left to the
    // caller, as Play_Pref_Effect does.
    if (!is_Keep) {
        // The delayed call holds a handle, not the raw pointer, because the effect may be
        // destroyed before the time is up, for instance along with its parent.
        engine::Handle<engine::Scene_Object> made = effect;
        engine::Engine::Get().Get_Tweens().Delayed_Call(*effect, duration, [made] {
            if (engine::Scene_Object* object = made.Get()) object->Destroy();
        });
    }
    return effect;
}

void Utils::Play_Pref_Effect(std::string_view name, engine::Scene_Object* node, std::function<void()> done)
{
    // Asks to keep the effect, because this method schedules the removal itself; otherwise two
    // timers would compete to destroy it and done might not come first.
    engine::Scene_Object* effect = Play_Pref_Effect_In_Parent(name, node, true);
    if (!effect) {
        // No effect to wait for: whatever follows it happens at once.
        if (done) done();
        return;
    }
    // Moves the effect out from under its node, so it can play to the end even if the node is
    // destroyed meanwhile. Without a bin it stays where it was created.
    if (engine::Scene_Object* bin = Recycle_Bin::Get_Bin_Object()) effect->Set_Parent(bin, true);
    std::vector<engine::Particle_Effect*> particles;
    effect->Get_Components_In_Children(particles);
    float duration = particles.empty() ? 3.0f : 0.0f;
    for (engine::Particle_Effect* particle : particles) duration = std::max(duration, particle->Get_Duration());
    engine::Handle<engine::Scene_Object> made = effect;
    engine::Engine::Get().Get_Tweens().Delayed_Call(*effect, duration, [made, done] {
        // The follow-up runs before the effect is removed. It may itself destroy things, which is
        // why the handle is resolved only afterwards.
        if (done) done();
        if (engine::Scene_Object* object = made.Get()) object->Destroy();
    });
}

engine::Scene_Object* Utils::Create_Reward_When_Die(engine::Scene_Object* parent, std::string_view template_Name, float x, float y,
                                                    float z, Type_Money type_Money, int amount)
{
    engine::Scene_Object* made = nullptr;
    engine::Template_Registry& templates = engine::Engine::Get().Get_Templates();
    if (parent && !template_Name.empty() && templates.Has(template_Name)) made = templates.Instantiate(parent->Get_Scene(), template_Name, parent);
    if (made) {
        // The position is relative to the parent, so it is set before the move to the bin.
        made->Set_Local_Position(engine::Vec3{x, y, z});
        if (engine::Scene_Object* bin = Recycle_Bin::Get_Bin_Object()) made->Set_Parent(bin, true);
        // Passes the reward to the animation for display only; the balance itself is raised below.
        if (Layout_Anim_Boss_Die* layout = made->Get_Component<Layout_Anim_Boss_Die>()) layout->Set_Reward(type_Money, amount);
    }
    // The reward is granted whether or not the visual could be created, so a missing template or
    // parent costs the player nothing. Other kinds of reward add nothing to the saved balances
    // here.
    if (type_Money == Type_Money::Money) DataSaved::Increase_Money(amount, false);
    else if (type_Money == Type_Money::Coin) DataSaved::Increase_Coin(amount, false);
    return made;
}
