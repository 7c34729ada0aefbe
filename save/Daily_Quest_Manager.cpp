// Daily_Quest_Manager: the day check, the daily draw, counting and testing steps, rows and claims.
#include "save/Daily_Quest_Manager.h"

#include "core/Enum_Names.h"
#include "core/MyExtensions.h"
#include "data/Game_Content.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "services/Analytics_Event.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"

#include <algorithm>
#include <array>

namespace {

// Runs the three daily quest slots on top of the save: it begins a quest day, draws the quests,
// moves them on as match steps are reported, and pays claims. Start checks the day at once and
// then on a timer; a new day rewrites every slot in one batch. During a match the static Report
// calls pass through the level filter to Check_Quest, which counts and tests each slot and then
// signals the change. Progress, completion and claim flags live in DataSaved, while goals, texts
// and rewards come from the catalogue in m_Content, so most methods join the two by quest kind.
constexpr const char* k_Call_Check_New_Day = "Check_New_Day";

constexpr std::array<Type_Mission_Daily, Daily_Quest_Manager::k_Slot_Count> k_Slots = {
    Type_Mission_Daily::Mission_1, Type_Mission_Daily::Mission_2, Type_Mission_Daily::Mission_3};

// A clock moved back by this many days or more is taken as corrected, not as a time zone or daylight
// saving step (those move a date back by one at most): the quest day starts again from today, so a
// clock that once ran years ahead does not hold back every quest until that date comes.
constexpr std::int64_t k_Days_Clock_Corrected = 2;

bool Has_Condition(const Data_Daily_Quest& record, Type_Condition_Quest condition)
{
    return std::any_of(record.m_Condition_Quest.begin(), record.m_Condition_Quest.end(),
                       [condition](const Model_Condition_Quest& c) { return c.m_Type_Condition_Quest == condition; });
}

// A win at a level below the highest unlocked one is a replay; survival quests never count it.
bool Is_Replay() { return DataSaved::Get_Current_Loading_Level() < DataSaved::Get_Max_Level_Unlocked_Index(); }

// "{0}", "{1}", "{2}" of a description replaced by the given values; other text kept.
std::string Fill(const std::string& format, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Only a single digit between braces counts as a placeholder. The index moves by 2 here
        // and by 1 in the loop, which skips all three characters. A number without a value falls
        // through and is copied as written, and inserted text is not scanned again.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' && format[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(format[i + 1] - '0');
            if (index < values.size()) {
                out += values[index];
                i += 2;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

// Returns a reference into the given record, so the record must outlive its use.
const std::string& Pick(const Model_Name& name) { return DataSaved::Is_Vietnamese_Lang() ? name.name_VI : name.name_EN; }

} // namespace

// ---- The component ----

void Daily_Quest_Manager::Awake_Singleton()
{
    Get_Object().Get_Scene().Get_Manager().Keep_Across_Scenes(Get_Object());
    // Completion is stored by DataSaved (the result screen stores some directly); the report needs
    // the catalogue's identifier, which only this component knows.
    DataSaved::Set_Quest_Complete_Reporter([](Type_Mission_Daily, Type_Quest_Daily kind) {
        // The manager is looked up at the time of the report instead of being captured, so a
        // completion stored while none exists is simply not reported.
        if (const Daily_Quest_Manager* manager = Daily_Quest_Manager::Instance())
            Analytics_Event::Log_Event_Quest_Complete(manager->Get_Id_Quest(kind));
    });
}

// DataSaved holds the reporter beyond this object's life, so an empty one replaces it here.
void Daily_Quest_Manager::On_Destroy_Singleton() { DataSaved::Set_Quest_Complete_Reporter({}); }

void Daily_Quest_Manager::Start()
{
    // The direct call covers the start, since the timer first fires after a full period. Real time
    // keeps the check going while game time is paused or slowed, so midnight is noticed during a
    // pause too.
    Check_New_Day();
    Invoke_Repeating(k_Call_Check_New_Day, k_Day_Check_Period, k_Day_Check_Period, [this] { Check_New_Day(); },
                     engine::Time_Kind::Real);
}

// ---- The day ----

bool Daily_Quest_Manager::Check_New_Day()
{
    // Leaves before any marker in the save is touched, so the day is not used up and a later check
    // can still draw it once a catalogue is there. The check repeats, hence the warning given
    // once.
    if (!m_Content || m_Content->m_All_Data_Daily_Quest.empty()) {
        engine::Log::Warning_Once("Daily_Quest_Manager.no_content", "Daily_Quest_Manager: no quest catalogue; no quests are drawn");
        is_New_Day = false;
        return false;
    }
    // A save without the marker has never begun a quest day; its last date is then not consulted
    // at all.
    bool is_New = !DataSaved::Get_Has_Is_New_Day();
    if (!is_New) {
        const std::int64_t days = MyExtensions::Get_Sub_Day(DataSaved::Get_Now(),
                                                            MyExtensions::TimeStamp_To_Date(DataSaved::Get_Last_Date_Played()));
        // With the 10th stored and the 7th today, days is -3: the date becomes the 7th, the quests
        // stay, and the 8th counts as new. At -1 the stored date is kept, so the next quest day
        // waits until the calendar passes it.
        if (days <= -k_Days_Clock_Corrected) {
            engine::Log::Warning("Daily_Quest_Manager: the device clock went back ", -days,
                                 " days; today's quests stay and the next day starts at midnight");
            DataSaved::Set_Last_Date_Played(DataSaved::Get_TimeStamp_Today());
        }
        // A gap of several days still begins just one quest day. A raised marker in the save asks
        // for a new day even when the date has not moved.
        is_New = days >= 1 || DataSaved::Get_Is_New_Day();
    }
    // The field says that a new day was detected, the return value that a set was really drawn and
    // stored. They differ when the save refuses the batch.
    is_New_Day = is_New;
    return is_New && Set_Is_New_Day_Daily_Quest();
}

bool Daily_Quest_Manager::Set_Is_New_Day_Daily_Quest()
{
    if (!m_Content) return false;
    // Read once and used for the guard, the seed and the stored date, so the three agree even if
    // midnight passes during the call.
    const std::int64_t today = DataSaved::Get_TimeStamp_Today();
    // Once per date: a quest day already begun today (its marker down, its date today or later) is
    // not begun again, whoever asks.
    if (DataSaved::Get_Has_Is_New_Day() && !DataSaved::Get_Is_New_Day() && DataSaved::Get_Last_Date_Played() >= today)
        return false;
    const int sum_Day_Played = DataSaved::Get_Sum_Day_Played();
    // The markers, the draw and the counter land together: markers first and the draw after would let
    // a kill in between skip the day's set, and a draw without its markers would be drawn again.
    m_Random.Set_Seed(static_cast<std::uint64_t>(today) * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(sum_Day_Played));
    Save_Batch batch;
    DataSaved::Set_Is_New_Day(false);
    DataSaved::Set_Last_Date_Played(today);
    // Needs the counter from before the increase below: 0 selects the first day's fixed set.
    Init_Quest_To_Day(sum_Day_Played);
    DataSaved::Set_Sum_Day_Played(sum_Day_Played + 1);
    if (!batch.Commit()) {
        engine::Log::Error("Daily_Quest_Manager: the save did not take the new quest day; it is tried again");
        return false;
    }
    // Reported only after the commit, so a refused day sends no events and its retry does not
    // report it twice.
    for (Type_Mission_Daily slot : k_Slots)
        Analytics_Event::Log_Event_Quest_Daily(Get_Id_Quest(DataSaved::Get_Type_Quest_Mission_Daily(slot)));
    Notify_Data_Quest_Change();
    return true;
}

std::int64_t Daily_Quest_Manager::Get_Seconds_To_Midnight()
{
    const engine::Date_Time now = DataSaved::Get_Now();
    // Adds one day to today's date to get the coming midnight: at 23:59:30 the result is 30. The
    // current time is read once so that both ends belong to the same day.
    const std::int64_t midnight = MyExtensions::Get_TimeStamp(now.Get_Date().Add_Days(1));
    return std::max<std::int64_t>(0, midnight - MyExtensions::Get_TimeStamp(now));
}

Type_Quest_Daily Daily_Quest_Manager::Draw_From(const std::vector<Type_Quest_Daily>& pool)
{
    // The loader refuses an empty pool; this keeps a hand-made catalogue from dividing by zero.
    if (pool.empty()) {
        engine::Log::Error("Daily_Quest_Manager: a quest pool is empty; the first quest is drawn instead");
        return Type_Quest_Daily::Survive_1_Night;
    }
    // The remainder brings the drawn number into the pool: 7 with a pool of 5 picks index 2.
    const int drawn = m_Random.Range(0, k_Draw_Range);
    return pool[static_cast<std::size_t>(drawn) % pool.size()];
}

void Daily_Quest_Manager::Init_Quest_To_Day(int sum_Day_Played)
{
    // This is the first use of the seeded generator, before the quest draws. Moving it or adding a
    // draw changes which quests a given date and counter produce.
    DataSaved::Set_Type_Character_Mission_Daily(DataSaved::Get_Random_Skin_Bought(m_Random));
    // The night is fixed for the whole quest day. Descriptions and the level filter read this
    // stored index, so unlocking further levels during the day does not shift the goal.
    DataSaved::Set_Level_Night_Story_Quest(DataSaved::Get_Max_Level_Unlocked_Index());
    std::array<Type_Quest_Daily, k_Slot_Count> kinds{};
    // Counters 0, 1 and 2 use the catalogue's hand-set days; a null pointer means that the slots
    // are drawn from the level pools.
    const std::vector<Type_Quest_Daily>* fixed = sum_Day_Played == 0   ? &m_Content->m_Quest_Day_1
                                                 : sum_Day_Played == 1 ? &m_Content->m_Quest_Day_2
                                                 : sum_Day_Played == 2 ? &m_Content->m_Quest_Day_3
                                                                       : nullptr;
    if (fixed) {
        // A fixed list shorter than three slots is filled up by draws from that same list.
        for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = i < fixed->size() ? (*fixed)[i] : Draw_From(*fixed);
    } else if (sum_Day_Played == 6) {
        // The seventh quest day always asks for a win with the day's character.
        kinds = {Type_Quest_Daily::Win_And_Use_Character, Draw_From(m_Content->m_Data_Daily_Quest_Level_2),
                 Draw_From(m_Content->m_Data_Daily_Quest_Level_3)};
    } else {
        // Braces evaluate their items from left to right, so the draws use the generator in slot
        // order and the same seed gives the same set.
        kinds = {Draw_From(m_Content->m_Data_Daily_Quest_Level_1), Draw_From(m_Content->m_Data_Daily_Quest_Level_2),
                 Draw_From(m_Content->m_Data_Daily_Quest_Level_3)};
    }
    // All four values are replaced for each slot. A completion flag left from yesterday would make
    // Check_Complete_Quest skip the new quest. A reward not claimed by now is gone.
    for (std::size_t i = 0; i < k_Slots.size(); ++i) {
        DataSaved::Set_Progress_Mission_Daily(k_Slots[i], 0);
        DataSaved::Set_Is_Claimed_Mission_Daily(k_Slots[i], false);
        DataSaved::Set_Is_Complete_Mission_Daily(k_Slots[i], false);
        DataSaved::Set_Type_Quest_Mission_Daily(k_Slots[i], kinds[i]);
    }
}

// ---- Steps and tests ----

bool Daily_Quest_Manager::Is_Survival(Type_Quest_Daily kind)
{
    return kind == Type_Quest_Daily::Survive_1_Night || kind == Type_Quest_Daily::Survive_2_Night ||
           kind == Type_Quest_Daily::Survive_3_Night;
}

void Daily_Quest_Manager::Check_Quest(Type_Condition_Quest condition, Type_Turret building, int level)
{
    // A step's progress and the completion it brings are one change.
    Save_Batch batch;
    for (Type_Mission_Daily slot : k_Slots) {
        const Type_Quest_Daily kind = DataSaved::Get_Type_Quest_Mission_Daily(slot);
        const Data_Daily_Quest* record = Get_Data_Daily_Quest(kind);
        if (!record || !Has_Condition(*record, condition)) continue;
        // Kills are counted, and so are wins when winning is the quest's sole condition. With a
        // further condition, such as the day's character, a win is tested with the caller's level
        // instead of a running count.
        const bool is_Counting = condition == Type_Condition_Quest::Kill_Monster ||
                                 (condition == Type_Condition_Quest::Win && record->m_Condition_Quest.size() == 1);
        int value = level;
        if (is_Counting) {
            // Skipped before the increase, so a replay leaves a survival quest's progress
            // untouched.
            if (Is_Survival(kind) && Is_Replay()) continue;
            DataSaved::Increase_Progress_Mission_Daily(slot);
            // Read back after the increase, so the test sees this step too: a goal of 3 with 2
            // stored becomes 3 and completes now.
            value = DataSaved::Get_Progress_Mission_Daily(slot);
        }
        Check_Complete_Quest(slot, condition, building, value);
    }
    if (!batch.Commit()) engine::Log::Error("Daily_Quest_Manager: the save did not take a quest step");
}

void Daily_Quest_Manager::Increase_Progress_Upgrade(Type_Turret building, int level)
{
    Save_Batch batch;
    for (Type_Mission_Daily slot : k_Slots) {
        const Data_Daily_Quest* record = Get_Data_Daily_Quest(DataSaved::Get_Type_Quest_Mission_Daily(slot));
        if (!record) continue;
        // Stores the level reached, not a number of upgrades, and only below the goal: for a goal
        // of 8, level 5 is kept as 5, while level 8 is left to Check_Quest, which marks
        // completion.
        const bool upgrades = std::any_of(record->m_Condition_Quest.begin(), record->m_Condition_Quest.end(),
                                          [building, level](const Model_Condition_Quest& c) {
                                              return c.m_Type_Condition_Quest == Type_Condition_Quest::Upgrade &&
                                                     c.m_Type_Turret == building && level < c.m_Amount_Or_Level;
                                          });
        if (upgrades) DataSaved::Set_Progress_Mission_Daily(slot, level);
    }
    if (!batch.Commit()) engine::Log::Error("Daily_Quest_Manager: the save did not take an upgrade's progress");
}

// Gives the first slot in order whose quest has the condition, finished or not, and None when no
// slot has it.
Type_Mission_Daily Daily_Quest_Manager::Contain_Quest(Type_Condition_Quest condition) const
{
    for (Type_Mission_Daily slot : k_Slots)
        if (const Data_Daily_Quest* record = Get_Data_Daily_Quest(DataSaved::Get_Type_Quest_Mission_Daily(slot)))
            if (Has_Condition(*record, condition)) return slot;
    return Type_Mission_Daily::None;
}

void Daily_Quest_Manager::Check_Complete_Quest(Type_Mission_Daily slot, Type_Condition_Quest condition, Type_Turret building,
                                               int level)
{
    // A finished slot is left alone, so later steps do not store its completion again.
    if (DataSaved::Get_Is_Complete_Mission_Daily(slot)) return;
    const Data_Daily_Quest* record = Get_Data_Daily_Quest(DataSaved::Get_Type_Quest_Mission_Daily(slot));
    if (record && Check_Complete_Record(*record, condition, building, level))
        DataSaved::Set_Is_Complete_Mission_Daily(slot, true);
}

bool Daily_Quest_Manager::Check_Complete_Record(const Data_Daily_Quest& record, Type_Condition_Quest condition,
                                                Type_Turret building, int level)
{
    if (Is_Survival(record.m_Type_Quest_Daily) && Is_Replay()) return false;
    // Either listed building is enough here, so the loop below, which demands every condition,
    // does not apply. Level and condition are not looked at; Check_Quest has already matched the
    // condition.
    if (record.m_Type_Quest_Daily == Type_Quest_Daily::Build_1_Of_2_Turret) {
        return building != Type_Turret::None &&
               std::any_of(record.m_Condition_Quest.begin(), record.m_Condition_Quest.end(),
                           [building](const Model_Condition_Quest& c) { return c.m_Type_Turret == building; });
    }
    // Every condition must hold for this one step. A win with the day's character passes when the
    // save confirms the character and the reported step is a win that reaches its amount.
    for (const Model_Condition_Quest& c : record.m_Condition_Quest) {
        // The day's character is a state of the match, not a step: it holds whatever step is tested.
        if (c.m_Type_Condition_Quest == Type_Condition_Quest::Use_Character) {
            if (!DataSaved::Get_Is_Same_Character_Quest_Daily()) return false;
            continue;
        }
        if (c.m_Type_Condition_Quest != condition) return false;
        // An upgrade names its building; like every other step it must also reach the amount (the
        // level the quest asks for), so a call made below the goal completes nothing.
        if (c.m_Type_Condition_Quest == Type_Condition_Quest::Upgrade && (building == Type_Turret::None || building != c.m_Type_Turret))
            return false;
        if (level < c.m_Amount_Or_Level) return false;
    }
    return true;
}

bool Daily_Quest_Manager::Check_Is_Claimed_All_Quest()
{
    return std::all_of(k_Slots.begin(), k_Slots.end(), [](Type_Mission_Daily slot) { return DataSaved::Get_Is_Claimed_Mission_Daily(slot); });
}

void Daily_Quest_Manager::Notify_Data_Quest_Change() { m_Live_Data_Quest_Daily_Change->Set_Value(true); }

// ---- The catalogue and rows ----

const Data_Daily_Quest* Daily_Quest_Manager::Get_Data_Daily_Quest(Type_Quest_Daily kind) const
{
    // The kind's numeric value is the index, so the catalogue must be in enum order. An entry out
    // of place gives null instead of another quest's goal and reward. The pointer refers into the
    // catalogue and is not owned by the caller.
    if (!m_Content) return nullptr;
    const auto index = static_cast<std::size_t>(kind);
    const auto& all = m_Content->m_All_Data_Daily_Quest;
    return index < all.size() && all[index].m_Type_Quest_Daily == kind ? &all[index] : nullptr;
}

std::string Daily_Quest_Manager::Get_Id_Quest(Type_Quest_Daily kind) const
{
    const Data_Daily_Quest* record = Get_Data_Daily_Quest(kind);
    // Falls back to the enum's name so that an event still identifies a quest the catalogue lacks.
    return record ? record->m_Id_Quest : std::string(Enum_Name(kind));
}

std::string Daily_Quest_Manager::Get_Descriptions(Type_Quest_Daily kind) const
{
    const Data_Daily_Quest* record = Get_Data_Daily_Quest(kind);
    if (!record) return {};
    // The stored night is an index from 0, the text counts from 1: index 4 gives "5", and a
    // three-night quest gets "5", "6" and "7" for its placeholders.
    const int night = DataSaved::Get_Level_Night_Story_Quest() + 1;
    std::vector<std::string> values = {std::to_string(night)};
    switch (kind) {
    case Type_Quest_Daily::Survive_2_Night: values.push_back(std::to_string(night + 1)); break;
    case Type_Quest_Daily::Survive_3_Night:
        values.push_back(std::to_string(night + 1));
        values.push_back(std::to_string(night + 2));
        break;
    case Type_Quest_Daily::Win_And_Use_Character:
        // Replaces the list instead of extending it: here {0} is the character's name and {1} the
        // night. The content is known to exist because the record was found in it.
        values = {Pick(m_Content->Get_Data_Info_Character(DataSaved::Get_Type_Character_Mission_Daily()).name_Character),
                  std::to_string(night)};
        break;
    default: break;
    }
    return Fill(Pick(record->m_Description), values);
}

Daily_Quest_Manager::Quest_Row Daily_Quest_Manager::Get_Row(Type_Mission_Daily slot) const
{
    Quest_Row row;
    row.m_Kind = DataSaved::Get_Type_Quest_Mission_Daily(slot);
    const bool is_Complete = DataSaved::Get_Is_Complete_Mission_Daily(slot);
    // Claimed is tested first because a claimed slot still has its completion flag set.
    row.m_State = DataSaved::Get_Is_Claimed_Mission_Daily(slot) ? Row_State::Claimed
                  : is_Complete                                 ? Row_State::Claimable
                                                                : Row_State::In_Progress;
    const Data_Daily_Quest* record = Get_Data_Daily_Quest(row.m_Kind);
    // Without a record the row still carries its kind and state; m_Has_Record tells the reader
    // that text and reward were not filled in.
    if (!record) return row;
    row.m_Has_Record = true;
    row.m_Description = Get_Descriptions(row.m_Kind);
    row.m_Reward = record->m_Reward.number;
    switch (row.m_Kind) {
    // Reached or not: these show one step, whatever level was kept as progress.
    case Type_Quest_Daily::Upgrade_Door_LV_8:
    case Type_Quest_Daily::Upgrade_Bed_LV_8:
    case Type_Quest_Daily::Energy_Tower_LV_3:
    case Type_Quest_Daily::Build_1_Of_2_Turret:
        row.m_Total = 1;
        row.m_Current = is_Complete ? 1 : 0;
        break;
    default:
        // One condition shows its amount, at least 1 so that the total is never zero; several
        // conditions show as a single step.
        row.m_Total = record->m_Condition_Quest.size() == 1 ? std::max(1, record->m_Condition_Quest[0].m_Amount_Or_Level) : 1;
        // A complete quest shows its full total whatever progress was stored, and an open one is
        // capped at the total.
        row.m_Current = is_Complete ? row.m_Total : std::min(DataSaved::Get_Progress_Mission_Daily(slot), row.m_Total);
        break;
    }
    return row;
}

// ---- Claims ----

std::optional<Daily_Quest_Manager::Claim> Daily_Quest_Manager::Claim_Quest(Type_Mission_Daily slot)
{
    if (!DataSaved::Get_Is_Complete_Mission_Daily(slot) || DataSaved::Get_Is_Claimed_Mission_Daily(slot)) return std::nullopt;
    const Data_Daily_Quest* record = Get_Data_Daily_Quest(DataSaved::Get_Type_Quest_Mission_Daily(slot));
    if (!record) return std::nullopt;
    Claim claim;
    // Taken before the payment, and its counterpart after the commit, so the caller has both ends
    // of the change in coins.
    claim.m_Coin_Before = DataSaved::Get_Sum_Coin();
    // Payment and claim flag go in one batch: stored apart, an interruption between them could
    // lose the reward or let it be claimed twice.
    Save_Batch batch;
    DataSaved::Increase_Coin(record->m_Reward.number, false);
    DataSaved::Set_Is_Claimed_Mission_Daily(slot, true);
    if (!batch.Commit()) {
        engine::Log::Error("Daily_Quest_Manager: the save did not take the claim of ", Enum_Name(slot));
        return std::nullopt;
    }
    claim.m_Coin_After = DataSaved::Get_Sum_Coin();
    return claim;
}

// ---- Match steps ----

bool Daily_Quest_Manager::Get_Is_Playing_Quest_Level()
{
    // With index 4 stored at the start of the day, story levels from index 4 up count and index 3
    // does not. Once index 5 is unlocked, replaying 4 still passes here, but survival quests
    // refuse it through Is_Replay.
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story &&
           DataSaved::Get_Current_Loading_Level() >= DataSaved::Get_Level_Night_Story_Quest();
}

void Daily_Quest_Manager::Report(Type_Condition_Quest condition, Type_Turret building, int level)
{
    Daily_Quest_Manager* manager = Instance();
    // Match code may report without checking anything first: with no manager, or outside the quest
    // levels, the step is dropped.
    if (!manager || !Get_Is_Playing_Quest_Level()) return;
    manager->Check_Quest(condition, building, level);
    manager->Notify_Data_Quest_Change();
}

void Daily_Quest_Manager::Report_Upgrade(Type_Turret building, int level)
{
    Daily_Quest_Manager* manager = Instance();
    if (!manager || !Get_Is_Playing_Quest_Level()) return;
    // The caller's level counts from 0 and quest goals from 1, so 7 is tested as level 8. Both
    // calls need the same shifted value, as one stores progress below the goal and the other
    // completes at it.
    manager->Increase_Progress_Upgrade(building, level + 1);
    manager->Check_Quest(Type_Condition_Quest::Upgrade, building, level + 1);
    manager->Notify_Data_Quest_Change();
}

// The level of 0 is not used for kills, since Check_Quest replaces it with the slot's running
// count.
void Daily_Quest_Manager::Report_Monster_Kill() { Report(Type_Condition_Quest::Kill_Monster, Type_Turret::None, 0); }
