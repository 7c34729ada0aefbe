// Program_Launcher: PATH look-ups, a start with an argument vector, and reaping without waiting.
#include "engine/Program_Launcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(Program_Launcher, a_program_is_found_only_as_an_executable_in_an_absolute_folder_of_the_path)
{
    // Searching backwards from index 0 can match only at the very start, so 0 means the result
    // begins with a slash; an empty result would give npos and fail.
    EXPECT_EQ(engine::Program_Launcher::Find_On_Path("sh").rfind('/', 0), 0u);
    EXPECT_EQ(engine::Program_Launcher::Find_On_Path("no-such-program-of-bedlock"), "");
    EXPECT_EQ(engine::Program_Launcher::Find_On_Path("../sh"), "");
    EXPECT_EQ(engine::Program_Launcher::Find_On_Path(""), "");
}

TEST(Program_Launcher, launches_return_at_once_and_ended_programs_are_reaped_with_their_failures)
{
    engine::Program_Launcher launcher;
    const std::string yes = engine::Program_Launcher::Find_On_Path("true");
    const std::string no = engine::Program_Launcher::Find_On_Path("false");
    ASSERT_FALSE(yes.empty());
    ASSERT_FALSE(no.empty());
    // Both refused launches must leave nothing to reap, or the count below could exceed 1.
    EXPECT_FALSE(launcher.Launch({"true"})) << "only a full path is started";
    EXPECT_FALSE(launcher.Launch({}));
    ASSERT_TRUE(launcher.Launch({yes}));
    ASSERT_TRUE(launcher.Launch({no, "an argument"}));
    int failures = 0;
    // Reap does not wait for a running program, so it is polled for up to 200 x 10 ms, about two
    // seconds of sleeping, and the loop ends at the first failure.
    for (int attempt = 0; attempt < 200; ++attempt) {
        failures += launcher.Reap();
        if (failures > 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(failures, 1);
}

} // namespace
