// Boss_Schedule: the monster timetable of one match — which entries come when, and the warnings before them.
#pragma once

#include "match/Data_Character_Join_Game.h"

#include <optional>
#include <vector>

enum class Schedule_Event_Kind : int { Release = 0, Warning = 1, Sound_Alert = 2 };

// One thing the schedule did: a monster released (its kind and target level), a warning banner shown
// or its sound played; `m_Second` counts whole seconds since the match clock started.
struct Model_Schedule_Event {
    Schedule_Event_Kind m_Kind = Schedule_Event_Kind::Release;
    Type_Player m_Type_Boss = Type_Player::None;
    int m_Level = 0;
    int m_Second = 0;

    bool operator==(const Model_Schedule_Event&) const = default;
};

// The timetable only: it knows the set-up record's monster entries and answers which of them are due,
// which group comes next and which warning is due. Releasing them (the roster), the alerts and the
// clock are the match controller's. Entries the human controls have no spawn time: they are never
// counted into warnings or wave countdowns, never compared with the clock and never handed out.
class Boss_Schedule {
public:
    // Seconds a warning comes before its group.
    static constexpr int k_Time_Warning = 10;

    // Entries released at clock start (spawn time 0 or less) go to their own list, in reverse record
    // order; every later group gets one warning time, and the gaps between groups become the wave
    // countdowns of a challenge level.
    void Prepare(const std::vector<Model_Boss>& entries);

    // The entries whose spawn time has come by `elapsed` seconds, scanned from the last to the first
    // (the order they are released in), taken off the timetable. `level_Jump` plays no part here.
    std::vector<Model_Boss> Take_Due(int elapsed);

    struct Group {
        std::vector<Model_Boss> m_Entries;   // in release order; empty when no group is left
        int m_Seconds = 0;
        bool m_Was_Warning_Pending = false;  // its warning had not been shown yet (and now never will be)
    };
    // The next group (the smallest spawn time), taken off the timetable with its own warning.
    Group Take_Next_Group();

    // Takes every warning whose time has come by `elapsed`, and answers the time of the group to warn
    // of now: the latest of them whose group is still to come (a warning for a group that has already
    // arrived is dropped unseen). A group due in the first ten seconds has a warning time of 0 or
    // less, which no clock second equals; popping every due time keeps it from blocking the rest.
    std::optional<int> Take_Warning_Due(int elapsed);

    const std::vector<Model_Boss>& Get_All_Data_Boss() const { return m_All_Data_Boss; }
    const std::vector<Model_Boss>& Get_All_Boss_In_Map() const { return m_All_Boss_In_Map; }
    // Warning times in elapsed seconds, ascending; each group's time less ten.
    const std::vector<int>& Get_Time_Will_Spawn_Boss() const { return m_Time_Will_Spawn_Boss; }
    // The wave countdowns: the first group's time, then the gap from each group to the next. Empty
    // when every monster comes at clock start.
    const std::vector<int>& Get_All_Time_Count_Down() const { return m_All_Time_Count_Down; }

private:
    std::vector<Model_Boss> m_All_Data_Boss;
    std::vector<Model_Boss> m_All_Boss_In_Map;
    std::vector<int> m_Time_Will_Spawn_Boss;
    std::vector<int> m_All_Time_Count_Down;
};
