// The storage layer: composed names, flag and type checks on read, batches and the signals they hold back.
#include "save/UtilGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/Memory_Preferences.h"
#include "engine/Preferences.h"
#include "save/Save_Batch.h"
#include "tests/support/Save_Fixture.h"

namespace {

using engine::Preference_Value;

// Writes through the UtilGame functions and then looks at the raw contents of the fixture's store,
// so that a value's name and type are checked as well as its round trip. Writes go straight to the
// store unless a Save_Batch is open; then they stay pending, readable through UtilGame, until the
// outermost batch commits. Damaged values are planted past the typed setters, and warnings are
// counted to show that repeated reads do not repeat the log line.
class UtilGame_Test : public test_support::Save_Fixture {};

TEST_F(UtilGame_Test, names_are_key_sub_key_and_app_id_and_both_forms_meet)
{
    struct Case {
        const char* key;
        const char* child;
        const char* stored_name;
    };
    const Case cases[] = {
        {"key_coin", "none", "key_coin_none_studio.bedlock.game"},
        {"KEY_Skin_Character_Bought_Zues", "none", "KEY_Skin_Character_Bought_Zues_none_studio.bedlock.game"},
        {"KEY_Is_Using_Skin_2Miner", "none", "KEY_Is_Using_Skin_2Miner_none_studio.bedlock.game"},
        {"key_coin", "other", "key_coin_other_studio.bedlock.game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored_name);
        EXPECT_EQ(UtilGame::Compose_Name(c.key, c.child), c.stored_name);
        UtilGame::SetDataInt(c.key, 7, c.child);
        // Looks in the store's own map, because reading back through UtilGame would also pass if
        // the name were composed wrongly in both directions.
        EXPECT_EQ(m_Contents->values.at(c.stored_name), Preference_Value(7));
    }
    // One form names the sub key and the other leaves it out; both must meet at
    // X_none_studio.bedlock.game, or a flag saved by one would be lost to the other.
    UtilGame::SetDataBool("X", true, "none");
    EXPECT_TRUE(UtilGame::GetBool("X", false));
    UtilGame::SetInt("Y", 12);
    EXPECT_EQ(UtilGame::GetDataInt("Y", 0, "none"), 12);
    EXPECT_TRUE(UtilGame::isHashkeyData("Y", "none"));
    EXPECT_TRUE(UtilGame::DeleteKey("Y"));
    EXPECT_FALSE(UtilGame::isHashkey("Y"));
}

TEST_F(UtilGame_Test, logical_key_is_found_only_in_names_of_this_game)
{
    struct Case {
        const char* stored_name;
        std::optional<std::string> logical;
    };
    // The logical key is what stands before _none_studio.bedlock.game and may hold underscores
    // itself. An empty key, another app id, another sub key such as x, or a foreign name gives no
    // key.
    const Case cases[] = {
        {"key_coin_none_studio.bedlock.game", "key_coin"},
        {"KEY_LEVEL_COMPLETE_12_none_studio.bedlock.game", "KEY_LEVEL_COMPLETE_12"},
        {"_none_studio.bedlock.game", std::nullopt},
        {"key_coin_none_studio.other.game", std::nullopt},
        {"key_coin_x_studio.bedlock.game", std::nullopt},
        {"IABTCF_AddtlConsent", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UtilGame::Logical_Key_Of(c.stored_name), c.logical) << c.stored_name;
}

TEST_F(UtilGame_Test, flags_are_stored_as_one_and_zero_and_anything_else_reads_as_the_default_logged_once)
{
    UtilGame::SetBool("On", true);
    UtilGame::SetBool("Off", false);
    EXPECT_EQ(Stored("On"), Preference_Value(1));
    EXPECT_EQ(Stored("Off"), Preference_Value(0));

    // The raw writes get past the typed setters: 7 is an integer but neither 1 nor 0, and the text
    // "true" has the wrong type altogether.
    Store_Raw("Damaged", 7);
    Store_Raw("Text", std::string("true"));
    // Three passes read each damaged name six times, by GetBool alone or by GetBool and Read_Int
    // together, yet one warning per name is expected below.
    for (int read = 0; read < 3; ++read) {
        // Both defaults are tried, so a fixed answer for a damaged flag could not pass.
        EXPECT_TRUE(UtilGame::GetBool("Damaged", true));
        EXPECT_FALSE(UtilGame::GetBool("Damaged", false));
        EXPECT_TRUE(UtilGame::GetBool("Text", true));
        EXPECT_EQ(UtilGame::Read_Int("Text"), std::nullopt);
    }
    EXPECT_EQ(Count_Warnings_Containing("Damaged"), 1u);
    EXPECT_EQ(Count_Warnings_Containing("Text"), 1u);
    // A name that was not stored is an ordinary case: it gives no value and, unlike a damaged one,
    // no warning.
    EXPECT_EQ(UtilGame::Read_Int("Absent"), std::nullopt);
    EXPECT_EQ(Count_Warnings_Containing("Absent"), 0u);
}

TEST_F(UtilGame_Test, set_data_int_logs_the_stored_name_at_debug_level)
{
    engine::Log::Set_Min_Level(engine::Log_Level::Debug);
    std::vector<std::string> lines;
    // The sink keeps Debug lines alone, so a message at another level cannot upset the count of
    // one.
    engine::Log::Set_Sink([&](engine::Log_Level level, std::string_view text) {
        if (level == engine::Log_Level::Debug) lines.emplace_back(text);
    });
    UtilGame::SetDataInt("key_coin", 3, "none");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "KEY_OK : key_coin_none_studio.bedlock.game");
}

// What is tested: a batch lands whole at its outermost commit and the calls it held back run only then.
// Actions: nested batches with writes and After_Commit calls; then an abandoned one; then a failing one.
// Expected: nothing is stored or run before the outer commit; an abandoned or failed batch stores
// nothing and runs nothing.
TEST_F(UtilGame_Test, a_batch_lands_whole_and_its_deferred_calls_run_only_after_it_lands)
{
    int runs = 0;
    {
        Save_Batch outer;
        UtilGame::SetInt("a", 1);
        UtilGame::After_Commit([&] { ++runs; });
        {
            Save_Batch inner;
            UtilGame::SetInt("b", 2);
            UtilGame::After_Commit([&] { ++runs; });
            // The inner commit reports success although nothing is stored yet; it hands its writes
            // and held calls on to the outer batch.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(UtilGame::GetInt("b", 0), 2) << "reads inside see the pending value";
        EXPECT_FALSE(Has("a"));
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(Stored("a"), Preference_Value(1));
    EXPECT_EQ(Stored("b"), Preference_Value(2));
    EXPECT_EQ(runs, 2);

    {
        Save_Batch outer;
        UtilGame::SetInt("c", 3);
        UtilGame::After_Commit([&] { ++runs; });
        Save_Batch inner;
        UtilGame::SetInt("d", 4);
        // Abandoning the inner batch dooms the outer one too: its commit fails, and "c" is lost
        // although it was written before the inner batch opened.
        inner.Abandon();
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_FALSE(Has("c"));
    EXPECT_FALSE(Has("d"));

    {
        Save_Batch scope_left_without_commit;
        UtilGame::SetInt("e", 5);
        UtilGame::After_Commit([&] { ++runs; });
    }
    EXPECT_FALSE(Has("e"));

    Fail_Writes_Touching("g");
    {
        Save_Batch failing;
        UtilGame::SetInt("f", 6);
        // The failure is set for "g", yet "f" must be missing as well, since a commit stores the
        // whole batch or none of it.
        UtilGame::SetInt("g", 7);
        UtilGame::After_Commit([&] { ++runs; });
        EXPECT_FALSE(failing.Commit());
    }
    EXPECT_FALSE(Has("f"));
    // Still 2 from the first block: the calls held by the abandoned, the uncommitted and the
    // failed batch were dropped, not postponed.
    EXPECT_EQ(runs, 2);

    UtilGame::After_Commit([&] { ++runs; });
    EXPECT_EQ(runs, 3) << "outside a batch a deferred call runs at once";
    EXPECT_FALSE(UtilGame::Is_Batch_Open());
}

TEST_F(UtilGame_Test, the_store_cannot_be_swapped_while_a_batch_is_open)
{
    Save_Batch batch;
    UtilGame::SetInt("pending", 1);
    // Pending writes belong to the store the batch was opened on, so a swap is refused with false
    // and a release with null, and the commit below still reaches the first store.
    EXPECT_FALSE(UtilGame::Use_Store(std::make_unique<engine::Memory_Preferences>()));
    EXPECT_EQ(UtilGame::Release_Store(), nullptr);
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(Stored("pending"), Preference_Value(1));
}

TEST_F(UtilGame_Test, without_a_store_a_memory_store_stands_in_and_says_so_once)
{
    UtilGame::Release_Store();
    EXPECT_FALSE(UtilGame::Has_Store());
    EXPECT_TRUE(UtilGame::SetInt("key_coin", 4));
    EXPECT_EQ(UtilGame::GetInt("key_coin", 0), 4);
    EXPECT_EQ(Count_Warnings_Containing("no save store is open"), 1u);
}

TEST_F(UtilGame_Test, network_reachability_is_offline_by_default_and_follows_the_setting_or_probe)
{
    // The variable may be inherited from the shell that runs the tests, so it is cleared before
    // the default is checked.
    unsetenv("BEDLOCK_NETWORK_REACHABLE");
    EXPECT_FALSE(UtilGame::IsConnectionNetwork());
    setenv("BEDLOCK_NETWORK_REACHABLE", "1", 1);
    EXPECT_TRUE(UtilGame::IsConnectionNetwork());
    // The value must be exactly 1; another word, even an affirmative one, counts as offline.
    setenv("BEDLOCK_NETWORK_REACHABLE", "yes", 1);
    EXPECT_FALSE(UtilGame::IsConnectionNetwork());
    unsetenv("BEDLOCK_NETWORK_REACHABLE");
    // With the variable already cleared, the true answer can come from the probe alone.
    UtilGame::Set_Network_Probe([] { return true; });
    EXPECT_TRUE(UtilGame::IsConnectionNetwork());
    UtilGame::Set_Network_Probe({});
    EXPECT_FALSE(UtilGame::IsConnectionNetwork());
}

} // namespace
