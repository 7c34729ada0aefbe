// The soak run: many seeded whole matches across the story, very-hard and challenge lists, each checked
// for the promises a night must keep however it goes.
//
// BEDLOCK_SOAK_MATCHES sets how many matches (default: a short slice for every test run) and
// BEDLOCK_SOAK_SHARD ("i/n") which of them this process plays: match m belongs to shard m mod n. The
// `soak` label (`make soak`) runs the full set in shards under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/App_Runtime.h"
#include "app/Headless_Runner.h"
#include "core/Enum_Names.h"
#include "data/Game_Content.h"
#include "defence/Base_Turret.h"
#include "engine/Engine.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "tests/support/Content_Fixtures.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

struct Soak_Match {
    const char* m_Mode;
    int m_Level;   // from 1
    std::uint64_t m_Seed;
};

int Env_Int(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end && *end == 0 && value > 0 && value < 100000 ? static_cast<int>(value) : fallback;
}

// The matches of this shard: the modes take turns, and each mode walks its list with a stride that
// visits every level before any comes again, so a short slice already spans easy and hard nights.
std::vector<Soak_Match> Matches_Of_Shard(const Game_Content& content)
{
    const int total = Env_Int("BEDLOCK_SOAK_MATCHES", 3);
    int shard = 0;
    int shards = 1;
    if (const char* text = std::getenv("BEDLOCK_SOAK_SHARD")) {
        std::istringstream in(text);
        char slash = 0;
        if (!(in >> shard >> slash >> shards) || slash != '/' || shards < 1 || shard < 0 || shard >= shards) {
            shard = 0;
            shards = 1;
        }
    }
    const char* const modes[] = {"story", "very-hard", "challenge"};
    std::vector<Soak_Match> matches;
    for (int m = shard; m < total; m += shards) {
        const char* mode = modes[m % 3];
        const int count = static_cast<int>(
            content.Get_Data_Info_Level_Manager(std::string(mode) == "challenge", std::string(mode) == "very-hard").m_All_Level.size());
        const int turn = m / 3;
        matches.push_back({mode, count > 0 ? 1 + (turn * 7) % count : 1, 9000 + static_cast<std::uint64_t>(m)});
    }
    return matches;
}

// Looks at the live match once a second: what the occupants hold and what every item's level and price
// are. The first faults are kept with the clock second they were seen at.
class Night_Watch {
public:
    explicit Night_Watch(const Game_Content& content) : m_Content(content)
    {
        for (const Data_Info_Turret& table : content.m_All_Info_Turrets)
            m_Highest_Level = std::max(m_Highest_Level, Game_Content::Get_Max_Level(table));
    }

    void After_Frame()
    {
        Game_Controller* controller = Game_Controller::Instance();
        if (controller && controller->Get_Is_Show_UI_Win_Lose()) Count_Results();
        if (++m_Frame % 50 != 0) return;
        const int second = controller ? controller->Get_Time_Increase() : -1;
        if (Player_Manager* roster = Player_Manager::Instance())
            for (int slot = 0; slot < Player_Manager::k_Slots; ++slot)
                if (const Data_Player* player = roster->Get_Data_Player(static_cast<Type_Player>(slot))) {
                    if (player->Get_Sum_Coin() < 0) Fault(second, "slot " + std::to_string(slot) + " holds negative coins");
                    if (player->Get_Sum_Energy() < 0) Fault(second, "slot " + std::to_string(slot) + " holds negative energy");
                }
        if (m_Frame % 250 != 0) return;
        for (const auto& object : engine::Engine::Get().Get_Scenes().Get_Active_Scene().Get_Objects()) {
            if (!object->Is_Alive()) continue;
            const Base_Turret* item = object->Get_Component<Base_Turret>();
            if (!item || item->Get_Type_Turret() == Type_Turret::None) continue;
            const int kind = static_cast<int>(item->Get_Type_Turret());
            if (kind < 0 || kind >= static_cast<int>(m_Content.m_All_Info_Turrets.size())) {
                Fault(second, "an item of kind " + std::to_string(kind) + " has no table");
                continue;
            }
            // A build tile keeps the level of the item removed from it (a dead bed shows its bed's
            // picture), so it is held to the highest level any table has.
            const int last = item->Get_Type_Turret() == Type_Turret::Ground
                                 ? m_Highest_Level
                                 : Game_Content::Get_Max_Level(m_Content.Get_Turret_Table(item->Get_Type_Turret()));
            const std::string name = std::string(Enum_Name(item->Get_Type_Turret()));
            if (item->Get_Level_Curr() < 0 || item->Get_Level_Curr() > last)
                Fault(second, name + " at level " + std::to_string(item->Get_Level_Curr()) + " of 0.." + std::to_string(last));
            const Model_Price& price = item->Get_Price_Upgrade();
            if (price.price_Coin < 0 || price.price_Energy < 0) Fault(second, name + " asks a negative price");
        }
    }

    int Get_Results_Seen() const { return m_Results; }
    const std::vector<std::string>& Get_Faults() const { return m_Faults; }

private:
    void Count_Results()
    {
        // Only in the few frames between the result and the end of the run: a scene-wide search.
        for (const auto& object : engine::Engine::Get().Get_Scenes().Get_Active_Scene().Get_Objects())
            if (const UI_Win_Lose* result = object->Is_Alive() ? object->Get_Component<UI_Win_Lose>() : nullptr)
                m_Results = std::max(m_Results, result->Get_Count_Open());
    }

    void Fault(int second, const std::string& what)
    {
        if (m_Faults.size() < 8) m_Faults.push_back("at clock second " + std::to_string(second) + ": " + what);
    }

    const Game_Content& m_Content;
    int m_Highest_Level = 0;
    std::int64_t m_Frame = 0;
    int m_Results = 0;
    std::vector<std::string> m_Faults;
};

class Soak : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ostringstream err;
        ASSERT_TRUE(m_Runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
    }

    static Match_Run Run_Of(const Soak_Match& match)
    {
        Match_Run run;
        run.m_Level_Index = match.m_Level - 1;
        run.m_Is_Challenge = std::string(match.m_Mode) == "challenge";
        run.m_Is_Very_Hard = std::string(match.m_Mode) == "very-hard";
        run.m_Seed = match.m_Seed;
        return run;
    }

    App_Runtime m_Runtime;
};

// What is tested: every match of the shard, played whole, watched once a second and read at its end.
// Expected: exactly one result (shown once, never stopped at the cap); nobody's coins or energy below
// zero at any second; every item's level within its table and its price not negative; every monster's
// difficulty class within its tables and its health within 0 and its maximum; after a win by killing them all no
// monster alive; and the shard's first match played again with its seed ends in the same checksum.
TEST_F(Soak, every_night_keeps_its_promises_and_a_seed_repeats_its_match)
{
    const Game_Content& content = m_Runtime.Get_Content();
    const std::vector<Soak_Match> matches = Matches_Of_Shard(content);
    ASSERT_FALSE(matches.empty());
    for (const Soak_Match& match : matches) {
        SCOPED_TRACE(std::string(match.m_Mode) + " level " + std::to_string(match.m_Level) + ", seed " +
                     std::to_string(match.m_Seed));
        Night_Watch watch(content);
        Match_Run run = Run_Of(match);
        run.m_After_Frame = [&watch] { watch.After_Frame(); };
        const Match_Report report = Play_Headless_Match(m_Runtime, run).m_Report;

        EXPECT_TRUE(report.m_Has_Result);
        EXPECT_FALSE(report.m_Is_Stopped_At_Cap);
        EXPECT_EQ(watch.Get_Results_Seen(), 1);
        for (const std::string& fault : watch.Get_Faults()) ADD_FAILURE() << fault;
        for (const Match_Report::Occupant& occupant : report.m_Occupants) {
            EXPECT_GE(occupant.m_Coins, 0);
            EXPECT_GE(occupant.m_Energy, 0);
            EXPECT_GE(occupant.m_Coins_Earned, 0);
        }
        for (const Boss_Report& monster : report.m_Monsters) {
            const int index = static_cast<int>(monster.m_Kind) - 100;
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int>(content.m_All_Info_Boss.size()));
            // The difficulty class indexes the kind's experience and stat lists; the level has no table.
            const Data_Info_Boss& table = content.m_All_Info_Boss[static_cast<std::size_t>(index)];
            const int difficulty = static_cast<int>(monster.m_Difficulty);
            EXPECT_GE(monster.m_Level, 0);
            EXPECT_GE(difficulty, 0);
            EXPECT_LT(difficulty, static_cast<int>(table.XP_By_Levels.size())) << Enum_Name(monster.m_Kind);
            EXPECT_LT(difficulty, static_cast<int>(table.m_Stat_Boss_By_Level.size())) << Enum_Name(monster.m_Kind);
            EXPECT_LT(difficulty, static_cast<int>(table.m_Stat_Boss_Very_Hard_By_Level.size())) << Enum_Name(monster.m_Kind);
            EXPECT_GE(monster.m_Health, 0.0f);
            EXPECT_LE(monster.m_Health, monster.m_Max_Health);
        }
        if (report.m_Has_Result && report.m_Status == Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire) {
            for (const Boss_Report& monster : report.m_Monsters) {
                EXPECT_FALSE(monster.m_Is_Alive) << Enum_Name(monster.m_Kind);
            }
        }
        if (&match == &matches.front()) {
            EXPECT_EQ(Play_Headless_Match(m_Runtime, Run_Of(match)).m_Report.m_Checksum, report.m_Checksum);
        }
    }
}

} // namespace
