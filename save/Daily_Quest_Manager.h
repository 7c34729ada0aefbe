// Daily_Quest_Manager: the day's three quests — the day check, the draw, match steps, completion and claims.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Random.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Game_Content;
struct Data_Daily_Quest;

// Made with the app-wide objects and kept for the whole run. All quest state lives in the save; this
// component holds only the catalogue and the change signal the quest displays listen to.
//
// It is the game's one calendar for quests: every "new day" comes from its day check, which reads the
// device clock through DataSaved once a second, and only it draws a day's quests — once per date, the
// draw and its markers in one change of the save. The panels count down to midnight from the same
// clock and, at zero, ask for a day check; they never draw themselves, so a panel open at midnight
// cannot draw a second set (or one for the old date, when its count ran out early).
//
// The draws use a generator of their own, seeded by the date and the quest-day count: a new day that
// begins during a match must not move the match's generator, and the same day always draws the same.
//
// Match steps reach it through the static Report functions, which count nothing while no manager
// exists or while the match does not count for quests (not a story match at the quest level).
class Daily_Quest_Manager final : public Singleton<Daily_Quest_Manager> {
public:
    static constexpr double k_Day_Check_Period = 1.0;
    // A random member of a pool: an integer drawn from 0 to 9998, modulo the pool's size.
    static constexpr int k_Draw_Range = 9999;
    static constexpr int k_Slot_Count = 3;

    // The catalogue; `content` outlives the component.
    void Set_Content(const Game_Content* content) { m_Content = content; }
    const Game_Content* Get_Content() const { return m_Content; }

    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Quest_Daily_Change =
        std::make_shared<Bool_Global_Variable>("Live_Data_Quest_Daily_Change");
    // The result of the last day check.
    bool is_New_Day = false;

    // ---- The day ----
    // The day check: a first run, a date at least one day past the last quest day, or a marker left
    // by an interrupted day start begins a new quest day. Answers whether it drew.
    bool Check_New_Day();
    // Starts a new quest day (markers, draw and counter in one change) unless today already has one;
    // answers whether it drew.
    bool Set_Is_New_Day_Daily_Quest();
    // Seconds from now to the next local midnight of the device clock (what the panels count down).
    static std::int64_t Get_Seconds_To_Midnight();

    // ---- Steps and tests ----
    void Check_Quest(Type_Condition_Quest condition, Type_Turret building, int level);
    // Every slot whose quest upgrades `building` to beyond `level` keeps `level` as its progress.
    void Increase_Progress_Upgrade(Type_Turret building, int level);
    // The first slot whose quest holds the condition, or None.
    Type_Mission_Daily Contain_Quest(Type_Condition_Quest condition) const;
    void Check_Complete_Quest(Type_Mission_Daily slot, Type_Condition_Quest condition, Type_Turret building, int level);
    // A quest record's own test of one step.
    static bool Check_Complete_Record(const Data_Daily_Quest& record, Type_Condition_Quest condition,
                                      Type_Turret building, int level);
    static bool Check_Is_Claimed_All_Quest();
    void Notify_Data_Quest_Change();

    // ---- The catalogue and what a row shows ----
    // Nothing for a kind the catalogue does not hold.
    const Data_Daily_Quest* Get_Data_Daily_Quest(Type_Quest_Daily kind) const;
    std::string Get_Id_Quest(Type_Quest_Daily kind) const;
    // The description in the saved language, its placeholders filled (night numbers count from 1).
    std::string Get_Descriptions(Type_Quest_Daily kind) const;

    enum class Row_State { In_Progress, Claimable, Claimed };
    struct Quest_Row {
        Type_Quest_Daily m_Kind = Type_Quest_Daily::Survive_1_Night;
        bool m_Has_Record = false;
        std::string m_Description;
        int m_Reward = 0;
        int m_Current = 0;
        int m_Total = 1;
        Row_State m_State = Row_State::In_Progress;
    };
    Quest_Row Get_Row(Type_Mission_Daily slot) const;

    // ---- Claims ----
    struct Claim {
        int m_Coin_Before = 0;
        int m_Coin_After = 0;
    };
    // Pays a complete, unclaimed slot's coins and marks it claimed in one change, before anything is
    // shown, so a kill during the counting effect cannot lose the claim or pay it twice. Nothing
    // (nullopt) for a slot that is not claimable or when the save refused the change. No signal is
    // raised: the caller raises the coin signal when its counting effect ends.
    std::optional<Claim> Claim_Quest(Type_Mission_Daily slot);

    // ---- Match steps (the callers check that the step is the human's) ----
    // Whether the match counts for quests: a story match at or beyond the quest level.
    static bool Get_Is_Playing_Quest_Level();
    // A step, counted when the match counts: the check, then the change signal.
    static void Report(Type_Condition_Quest condition, Type_Turret building, int level);
    // An item of the human stands at `level` (from 0; players count level + 1): each quest to upgrade
    // `building` keeps level + 1 as its progress below its goal (the condition's level, 8 for a bed)
    // and is completed once level + 1 reaches it.
    static void Report_Upgrade(Type_Turret building, int level);
    // A monster was killed (not a forced death). The monster side calls this on every kill.
    static void Report_Monster_Kill();

    void Start() override;

protected:
    void Awake_Singleton() override;
    void On_Destroy_Singleton() override;

private:
    void Init_Quest_To_Day(int sum_Day_Played);
    Type_Quest_Daily Draw_From(const std::vector<Type_Quest_Daily>& pool);
    static bool Is_Survival(Type_Quest_Daily kind);

    const Game_Content* m_Content = nullptr;
    engine::Random m_Random;
};
