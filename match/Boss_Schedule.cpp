// Boss_Schedule: preparing the timetable and taking due entries, groups and warnings off it.
#include "match/Boss_Schedule.h"

#include <algorithm>
#include <climits>

namespace {

int Seconds_Of(const Model_Boss& entry) { return Data_Character_Join_Game::Get_Second_By_Time(entry.time_Spawn); }

} // namespace

void Boss_Schedule::Prepare(const std::vector<Model_Boss>& entries)
{
    m_All_Data_Boss = entries;
    m_All_Boss_In_Map.clear();
    m_Time_Will_Spawn_Boss.clear();
    m_All_Time_Count_Down.clear();
    for (int i = static_cast<int>(m_All_Data_Boss.size()) - 1; i >= 0; --i) {
        const Model_Boss& entry = m_All_Data_Boss[static_cast<std::size_t>(i)];
        if (entry.is_Player_Control || Seconds_Of(entry) > 0) continue;
        m_All_Boss_In_Map.push_back(entry);
        m_All_Data_Boss.erase(m_All_Data_Boss.begin() + i);
    }
    std::vector<int> groups;
    for (const Model_Boss& entry : m_All_Data_Boss)
        if (!entry.is_Player_Control && std::find(groups.begin(), groups.end(), Seconds_Of(entry)) == groups.end())
            groups.push_back(Seconds_Of(entry));
    std::sort(groups.begin(), groups.end());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        m_Time_Will_Spawn_Boss.push_back(groups[i] - k_Time_Warning);
        m_All_Time_Count_Down.push_back(i == 0 ? groups[0] : groups[i] - groups[i - 1]);
    }
}

std::vector<Model_Boss> Boss_Schedule::Take_Due(int elapsed)
{
    std::vector<Model_Boss> due;
    for (int i = static_cast<int>(m_All_Data_Boss.size()) - 1; i >= 0; --i) {
        const Model_Boss& entry = m_All_Data_Boss[static_cast<std::size_t>(i)];
        if (entry.is_Player_Control || Seconds_Of(entry) > elapsed) continue;
        due.push_back(entry);
        m_All_Data_Boss.erase(m_All_Data_Boss.begin() + i);
    }
    return due;
}

// A group is one moment of the clock: entries are matched by their time in seconds, as the timed
// release matches them, so a time written as 0:90 and one written as 1:30 arrive together either way.
Boss_Schedule::Group Boss_Schedule::Take_Next_Group()
{
    Group group;
    int next = INT_MAX;
    for (const Model_Boss& entry : m_All_Data_Boss)
        if (!entry.is_Player_Control) next = std::min(next, Seconds_Of(entry));
    if (next == INT_MAX) return group;
    group.m_Seconds = next;
    for (int i = static_cast<int>(m_All_Data_Boss.size()) - 1; i >= 0; --i) {
        const Model_Boss& entry = m_All_Data_Boss[static_cast<std::size_t>(i)];
        if (entry.is_Player_Control || Seconds_Of(entry) != next) continue;
        group.m_Entries.push_back(entry);
        m_All_Data_Boss.erase(m_All_Data_Boss.begin() + i);
    }
    // Its own warning, not simply the first one left: once this group's warning has been shown, the
    // first one left belongs to the group after it, which would then come unannounced.
    const auto own = std::find(m_Time_Will_Spawn_Boss.begin(), m_Time_Will_Spawn_Boss.end(), next - k_Time_Warning);
    if (own != m_Time_Will_Spawn_Boss.end()) {
        m_Time_Will_Spawn_Boss.erase(own);
        group.m_Was_Warning_Pending = true;
    }
    return group;
}

std::optional<int> Boss_Schedule::Take_Warning_Due(int elapsed)
{
    std::optional<int> group_To_Warn;
    while (!m_Time_Will_Spawn_Boss.empty() && m_Time_Will_Spawn_Boss.front() <= elapsed) {
        const int group = m_Time_Will_Spawn_Boss.front() + k_Time_Warning;
        m_Time_Will_Spawn_Boss.erase(m_Time_Will_Spawn_Boss.begin());
        if (group > elapsed) group_To_Warn = group;
    }
    return group_To_Warn;
}
