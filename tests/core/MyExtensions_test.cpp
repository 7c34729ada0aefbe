// Tests of the pure MyExtensions helpers and of the animation names in Animations.
#include "core/MyExtensions.h"

#include "core/Animations.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using engine::Date_Time;
using engine::Vec2;
using engine::Vec3;

namespace {

// Collects warnings so a test can count what was reported.
class Log_Capture {
public:
    // Takes over the engine's log output for as long as the object lives, so a test makes one just
    // before the call whose warnings it counts.
    Log_Capture()
    {
        // The sink keeps a pointer to this object, so the object must stay where it is until the
        // destructor removes the sink. Levels below Warning are dropped and do not affect the
        // counts.
        engine::Log::Set_Sink([this](engine::Log_Level level, std::string_view text) {
            if (level >= engine::Log_Level::Warning) m_Lines.emplace_back(text);
        });
    }
    // Sets an empty sink rather than the one that was there before, so captures must not be
    // nested: the end of the inner one would also end the outer one.
    ~Log_Capture() { engine::Log::Set_Sink({}); }
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
};

} // namespace

// ---- Time stamps ----

TEST(MyExtensions, time_stamps_count_whole_seconds_and_days_toward_the_past)
{
    struct Case {
        Date_Time at;
        std::int64_t stamp;
        std::int64_t midnight_stamp;
        std::int64_t day;
    };
    // The rows before 1970 show that rounding goes down and not toward zero. Half a second before
    // the epoch is -500 ms, which must give second -1 and day -1, where plain integer division
    // would give 0 for both. The leap day row ties the columns together: 19782 days times 86400 is
    // 1709164800, and twelve more hours give 1709208000.
    const Case cases[] = {
        {Date_Time::From_Civil(1970, 1, 1), 0, 0, 0},
        {Date_Time::From_Civil(1970, 1, 1, 0, 0, 0, 999), 0, 0, 0},
        {Date_Time::From_Civil(2024, 2, 29, 12, 0, 0, 250), 1709208000, 1709164800, 19782},
        {Date_Time::From_Civil(1969, 12, 31, 23, 59, 59, 500), -1, -86400, -1},
        {Date_Time::From_Civil(1969, 12, 31, 12), -43200, -86400, -1},
        {Date_Time::From_Civil(1969, 12, 31), -86400, -86400, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.m_Local_Ms);
        EXPECT_EQ(MyExtensions::Get_TimeStamp(c.at), c.stamp);
        EXPECT_EQ(MyExtensions::Get_TimeStamp_Seconds(c.at), c.stamp);
        // Despite its name this returns seconds too, but those of the day's midnight, so it equals
        // the day number times 86400.
        EXPECT_EQ(MyExtensions::Get_TimeStamp_Not_Second(c.at), c.midnight_stamp);
        EXPECT_EQ(MyExtensions::Get_TimeStamp_Day(c.at), c.day);
    }
}

TEST(MyExtensions, a_stamp_turns_back_into_the_same_second_and_damaged_stamps_saturate)
{
    // Negative stamps are included because the way back also has to round down: -1 must not return
    // as 0.
    for (std::int64_t stamp : std::vector<std::int64_t>{0, -1, 1709208000, -2203891200}) {
        SCOPED_TRACE(stamp);
        EXPECT_EQ(MyExtensions::Get_TimeStamp(MyExtensions::TimeStamp_To_Date(stamp)), stamp);
    }
    EXPECT_EQ(MyExtensions::TimeStamp_To_Date(1709208000), Date_Time::From_Civil(2024, 2, 29, 12));
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // A date is held in milliseconds, so multiplying the largest stamp by 1000 would overflow. The
    // conversion stops at the limit instead, and reading the date back gives that limit in
    // seconds.
    EXPECT_EQ(MyExtensions::Get_TimeStamp(MyExtensions::TimeStamp_To_Date(max)), max / 1000);
    // -max - 1 is the smallest 64-bit value, written this way because its positive counterpart
    // does not fit. The lower limit mirrors the upper one exactly.
    EXPECT_EQ(MyExtensions::Get_TimeStamp(MyExtensions::TimeStamp_To_Date(-max - 1)), -(max / 1000));
}

// The two differences are independent of each other: days compare calendar dates, seconds compare
// whole-second stamps, and neither can be calculated from the other.
TEST(MyExtensions, sub_day_counts_midnights_and_sub_second_counts_whole_seconds)
{
    struct Case {
        Date_Time later;
        Date_Time earlier;
        std::int64_t days;
        std::int64_t seconds;
    };
    // Two minutes across midnight count as one day, while 23 hours and 58 minutes within one date
    // count as none. In the last row only 200 ms pass, from 23:59:59.900 to 00:00:00.100, yet the
    // result is 1 second because each time is cut to its whole second before subtracting. The 366
    // comes from the leap day between the two dates.
    const Case cases[] = {
        {Date_Time::From_Civil(2024, 3, 2, 0, 1), Date_Time::From_Civil(2024, 3, 1, 23, 59), 1, 120},
        {Date_Time::From_Civil(2024, 3, 1, 23, 59), Date_Time::From_Civil(2024, 3, 1, 0, 1), 0, 86280},
        {Date_Time::From_Civil(2024, 3, 1, 0, 1), Date_Time::From_Civil(2024, 3, 2, 23, 59), -1, -172680},
        {Date_Time::From_Civil(1970, 1, 1, 0, 1), Date_Time::From_Civil(1969, 12, 31, 23, 59), 1, 120},
        {Date_Time::From_Civil(2024, 3, 1), Date_Time::From_Civil(2023, 3, 1), 366, 366 * 86400},
        {Date_Time::From_Civil(2024, 1, 1, 0, 0, 0, 100), Date_Time::From_Civil(2023, 12, 31, 23, 59, 59, 900), 1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.later.m_Local_Ms);
        EXPECT_EQ(MyExtensions::Get_Sub_Day(c.later, c.earlier), c.days);
        EXPECT_EQ(MyExtensions::Get_Sub_Second(c.later, c.earlier), c.seconds);
    }
}

// ---- Time texts ----

TEST(MyExtensions, time_texts_show_two_digit_parts_and_drop_the_larger_units)
{
    struct Case {
        std::int64_t seconds;
        const char* minutes_text;
        const char* hours_text;
    };
    // Units above the largest one shown are dropped, not added to it. 3700 seconds are 61 minutes
    // and 40 seconds, but the short form shows 01:40; 90061 seconds are a day, an hour, a minute
    // and a second, and the long form leaves out the day.
    const Case cases[] = {
        {0, "00:00", "00:00:00"},
        {59, "00:59", "00:00:59"},
        {60, "01:00", "00:01:00"},
        {3599, "59:59", "00:59:59"},
        {3600, "00:00", "01:00:00"},
        {3700, "01:40", "01:01:40"},
        {86399, "59:59", "23:59:59"},
        {86400, "00:00", "00:00:00"},
        {90061, "01:01", "01:01:01"},
        {std::numeric_limits<std::int64_t>::max(), "30:07", "15:30:07"},
        // A countdown that ran past its end shows zero, not "00:-5".
        {-5, "00:00", "00:00:00"},
        {std::numeric_limits<std::int64_t>::min(), "00:00", "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(MyExtensions::Format_Time(c.seconds), c.minutes_text);
        EXPECT_EQ(MyExtensions::Format_Time_Hour(c.seconds), c.hours_text);
    }
}

// ---- List codec ----

TEST(MyExtensions, int_lists_join_with_bars_and_read_back_unchanged)
{
    const std::vector<std::vector<int>> lists = {{}, {7}, {1, 2, 3}, {-4, 0, 12}, {INT_MIN, INT_MAX}};
    // Matched with the lists by index, so an entry added to one array needs its partner at the
    // same place in the other.
    const char* texts[] = {"", "7", "1|2|3", "-4|0|12", "-2147483648|2147483647"};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(MyExtensions::Convert_ListInt_To_String(lists[i]), texts[i]);
        // Reading back is checked against the original list and not the text, so both directions
        // must agree, including at the two ends of the int range.
        EXPECT_EQ(MyExtensions::Convert_String_To_ListInt(texts[i]), lists[i]);
    }
}

TEST(MyExtensions, reading_an_int_list_skips_bad_pieces_and_logs_each_one)
{
    struct Case {
        const char* text;
        std::vector<int> list;
        std::size_t warnings;
    };
    // Empty pieces between bars are skipped without a warning, while a piece holding just a space
    // does warn, which is the fourth warning of the last row. Spaces around a number and a leading
    // plus are accepted. A number followed by other characters is refused as a whole, so "12abc"
    // does not yield 12, and a value one beyond the int range is dropped rather than clamped.
    const Case cases[] = {
        {"1||3", {1, 3}, 0},
        {"|", {}, 0},
        {"4|", {4}, 0},
        {" 7 |+8", {7, 8}, 0},
        {"1|x|3", {1, 3}, 1},
        {"1.5|2", {2}, 1},
        {"12abc", {}, 1},
        {"2147483648|-2147483649|5", {5}, 2},
        {"99999999999999999999", {}, 1},
        {"-|+|+-3| ", {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each row, so the count starts at zero.
        Log_Capture log;
        EXPECT_EQ(MyExtensions::Convert_String_To_ListInt(c.text), c.list);
        EXPECT_EQ(log.Lines().size(), c.warnings);
    }
}

TEST(MyExtensions, a_skipped_piece_is_named_with_its_reason)
{
    Log_Capture log;
    MyExtensions::Convert_String_To_ListInt("1|abc|2147483648");
    // ASSERT stops the test here, because the lines below index into the list and would read past
    // its end if a warning were missing.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("value = abc | not a whole number"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[1].find("value = 2147483648 | out of int range"), std::string::npos) << log.Lines()[1];
    EXPECT_NE(log.Lines()[1].find("1|abc|2147483648"), std::string::npos) << "the whole list is named";
}

TEST(MyExtensions, adding_one_piece_appends_only_a_number)
{
    // The return value tells whether a number was appended. A refused piece leaves the list as it
    // was, and the caller cannot tell an empty piece from a bad one except through the log.
    Log_Capture log;
    std::vector<int> data = {1};
    EXPECT_TRUE(MyExtensions::Add_String_To_ListInt(data, "-3"));
    EXPECT_FALSE(MyExtensions::Add_String_To_ListInt(data, ""));
    EXPECT_FALSE(MyExtensions::Add_String_To_ListInt(data, "three"));
    EXPECT_EQ(data, (std::vector<int>{1, -3}));
    EXPECT_EQ(log.Lines().size(), 1u) << "the empty piece is skipped quietly";
}

// ---- Geometry ----

TEST(MyExtensions, a_point_is_in_the_rectangle_only_strictly_inside_it)
{
    struct Case {
        Vec2 point;
        bool inside;
    };
    const Vec2 lower_left{1.0f, 2.0f};
    const Vec2 upper_right{5.0f, 6.0f};
    // Points on an edge or a corner count as outside, so two rectangles that share an edge do not
    // both claim a point on it. NaN is outside because every ordered comparison with it is false.
    const Case cases[] = {
        {{3.0f, 4.0f}, true},  {{1.001f, 5.999f}, true}, {{1.0f, 4.0f}, false}, {{5.0f, 4.0f}, false},
        {{3.0f, 2.0f}, false}, {{3.0f, 6.0f}, false},    {{1.0f, 2.0f}, false}, {{5.0f, 6.0f}, false},
        {{0.0f, 4.0f}, false}, {{3.0f, 7.0f}, false},    {{std::nanf(""), 4.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(MyExtensions::Find_Point_In_Rectangle(lower_left, upper_right, c.point), c.inside);
    }
    // Corners given the wrong way round contain nothing.
    EXPECT_FALSE(MyExtensions::Find_Point_In_Rectangle(upper_right, lower_left, {3.0f, 4.0f}));
}

TEST(MyExtensions, rounding_takes_halves_away_from_zero)
{
    struct Case {
        float value;
        int rounded;
    };
    // 0.49999997 is the largest float below one half. Adding 0.5 to it in float arithmetic gives
    // exactly 1, so rounding by adding a half and cutting off would return 1 where 0 is expected.
    // The negative halves rule out rounding by floor(x + 0.5), which would turn -2.5 into -2.
    const Case cases[] = {
        {2.5f, 3}, {-2.5f, -3}, {0.5f, 1}, {-0.5f, -1}, {1.5f, 2}, {-1.2f, -1}, {3.7f, 4}, {-3.7f, -4},
        {1.49999f, 1}, {0.49999997f, 0}, {-0.49999997f, 0}, {0.0f, 0}, {-0.0f, 0},
        // Corrupt positions give a defined answer instead of an out-of-range conversion.
        {1e10f, INT_MAX}, {-1e10f, INT_MIN}, {std::numeric_limits<float>::infinity(), INT_MAX}, {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MyExtensions::Round_To_Int_Neareast(c.value), c.rounded);
    }
    // Both coordinates follow the same rule, so 2.5 and -2.5 land equally far from zero.
    EXPECT_EQ(MyExtensions::To_Vector2Int({2.5f, -2.5f}), (engine::Vec2_Int{3, -3}));
}

// Positions are rounded to tiles first. If the columns differ, x alone decides, however far apart
// the rows are; y matters only within one column.
TEST(MyExtensions, the_direction_between_tiles_is_horizontal_first_then_vertical)
{
    struct Case {
        Vec3 from;
        Vec3 target;
        Type_Direction direction;
    };
    // From 2.4 to 2.6 is a small step, but it crosses from column 2 to 3 and gives Right although
    // y grows by 4. From 2.4 to 2.45 stays in column 2, so y decides. Bottom is also the answer
    // when both tiles are the same, so callers cannot use the result to detect that nothing moved.
    const Case cases[] = {
        {{2.4f, 5.0f}, {2.6f, 9.0f}, Type_Direction::Right}, // rounded x 2 and 3
        {{3.0f, 5.0f}, {1.0f, 9.0f}, Type_Direction::Left},
        {{2.4f, 5.0f}, {2.45f, 9.0f}, Type_Direction::Top},  // same tile column
        {{2.0f, 5.0f}, {2.0f, 1.0f}, Type_Direction::Bottom},
        {{2.0f, 5.0f}, {2.0f, 5.0f}, Type_Direction::Bottom}, // the same tile
        {{2.0f, 5.0f}, {2.0f, 5.4f}, Type_Direction::Bottom}, // y differs only within the tile
        {{-2.5f, 0.0f}, {-2.4f, 0.0f}, Type_Direction::Right}, // -3 and -2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " to " << c.target.x << "," << c.target.y);
        EXPECT_EQ(MyExtensions::Get_Type_Direction(c.from, c.target), c.direction);
    }
}

TEST(MyExtensions, the_straight_position_is_one_tile_on_rounded_to_whole_tiles)
{
    struct Case {
        Vec3 from;
        Type_Direction direction;
        Vec3 expected;
    };
    // Rounding comes before the step: (3.2, 4.6) becomes (3, 5), and Top then gives (3, 6).
    // Directions other than the four straight ones only round, and z passes through unrounded. In
    // the last row -1.5 rounds to -2 and one step up gives -1.
    const Case cases[] = {
        {{3.2f, 4.6f, 0.0f}, Type_Direction::Top, {3.0f, 6.0f, 0.0f}},
        {{3.2f, 4.6f, 0.0f}, Type_Direction::Bottom, {3.0f, 4.0f, 0.0f}},
        {{3.2f, 4.6f, 0.0f}, Type_Direction::Left, {2.0f, 5.0f, 0.0f}},
        {{3.2f, 4.6f, 0.0f}, Type_Direction::Right, {4.0f, 5.0f, 0.0f}},
        {{3.2f, 4.6f, 2.5f}, Type_Direction::None, {3.0f, 5.0f, 2.5f}},
        {{3.2f, 4.6f, -1.0f}, Type_Direction::Top_Left, {3.0f, 5.0f, -1.0f}},
        {{-0.5f, -1.5f, 0.0f}, Type_Direction::Top, {-1.0f, -1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        EXPECT_EQ(MyExtensions::Get_Straight_Pos(c.from, c.direction), c.expected);
    }
}

TEST(MyExtensions, corner_turns_rotate_straight_directions_a_quarter_and_keep_the_rest)
{
    struct Case {
        Type_Direction direction;
        Type_Direction clockwise;
        Type_Direction counter_clockwise;
    };
    // The two turns undo each other: Top goes clockwise to Right, and Right goes counter-clockwise
    // back to Top. A change to one table has to be matched in the other.
    const Case cases[] = {
        {Type_Direction::Top, Type_Direction::Right, Type_Direction::Left},
        {Type_Direction::Right, Type_Direction::Bottom, Type_Direction::Top},
        {Type_Direction::Bottom, Type_Direction::Left, Type_Direction::Right},
        {Type_Direction::Left, Type_Direction::Top, Type_Direction::Bottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        EXPECT_EQ(MyExtensions::Get_Corner_Direction_By_Clock(c.direction), c.clockwise);
        EXPECT_EQ(MyExtensions::Get_Corner_Direction_By_Reflect_Clock(c.direction), c.counter_clockwise);
    }
    // None and the eight corner directions have no quarter turn here and must come back unchanged
    // from both functions.
    for (Type_Direction other : {Type_Direction::None, Type_Direction::Top_Left, Type_Direction::Bottom_Left,
                                 Type_Direction::Top_Right, Type_Direction::Bottom_Right, Type_Direction::Left_Top,
                                 Type_Direction::Left_Bottom, Type_Direction::Right_Top,
                                 Type_Direction::Right_Bottom}) {
        SCOPED_TRACE(static_cast<int>(other));
        EXPECT_EQ(MyExtensions::Get_Corner_Direction_By_Clock(other), other);
        EXPECT_EQ(MyExtensions::Get_Corner_Direction_By_Reflect_Clock(other), other);
    }
}

// ---- Animations ----

TEST(Animations, body_animation_names_with_the_werewolf_second_strike_spelled_apart)
{
    struct Case {
        Type_Animation animation;
        Type_Player body;
        const char* name;
    };
    // The body matters only for the second strike: Attack2 and Attack_SKill_C share one name,
    // spelled with a hyphen for the werewolf and without it for the others tested. None and a
    // number outside the enumeration, such as 42, fall back to "idle", so a caller gets a name
    // even for a bad value.
    const Case cases[] = {
        {Type_Animation::Attack, Type_Player::Boss_Were_Wolf, "attack"},
        {Type_Animation::Die, Type_Player::Player_1, "die"},
        {Type_Animation::Run, Type_Player::Boss_Dracula, "run"},
        {Type_Animation::Move, Type_Player::Boss_Medusa, "move"},
        {Type_Animation::Attack2, Type_Player::Boss_Were_Wolf, "attack-2"},
        {Type_Animation::Attack_SKill_C, Type_Player::Boss_Were_Wolf, "attack-2"},
        {Type_Animation::Attack2, Type_Player::Boss_Succubus, "attack2"},
        {Type_Animation::Attack_SKill_C, Type_Player::None, "attack2"},
        {Type_Animation::Idle, Type_Player::Boss_Were_Wolf, "idle"},
        {Type_Animation::None, Type_Player::Boss_Dracula, "idle"},
        {static_cast<Type_Animation>(42), Type_Player::Boss_Dracula, "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.animation));
        EXPECT_EQ(Animations::Get_Name_Animation(c.animation, c.body), c.name);
    }
}

// --- Helpers that touch the engine ---

#include "tests/support/Engine_Fixture.h"

namespace {

// Gives these tests a scene, a clock and a random generator, which the pure helpers above do
// without.
class MyExtensions_Engine_Test : public test_support::Engine_Fixture {};

// Samples the animation at a few fixed moments. The frame counts matter, because a frame advances
// the time by 0.02 s: 25 + 24 + 1 frames make exactly one second.
TEST_F(MyExtensions_Engine_Test, collect_pop_rises_in_three_steps_and_then_calls_done)
{
    auto& owner = Make_Object("Owner").Add_Component<test_support::Plain_Component>();
    engine::Scene_Object& pop = Make_Object("Pop");
    int done = 0;
    MyExtensions::Play_Anim_Collect_Tween(owner, &pop, [&] { ++done; }, engine::Vec3{1.0f, 2.0f, 0.0f});
    // Checked before any frame has run: the start scale is set by the call itself, so the object
    // does not flash at full size.
    EXPECT_FLOAT_EQ(pop.Get_Local_Scale().x, 0.0f);
    Run_Frames(25);   // 0.5 s
    // From a start at y = 2 the pop has risen 0.325 after half a second, which is half of the full
    // 0.65, and its scale is above 1 before it shrinks away.
    EXPECT_FLOAT_EQ(pop.Get_Local_Position().y, 2.325f);
    EXPECT_FLOAT_EQ(pop.Get_Local_Scale().x, 1.1f);
    Run_Frames(24);   // 0.98 s: still shrinking
    // One frame before the end the callback must not have run yet; the next frame finishes the
    // motion and calls it once.
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(pop.Get_Local_Position().y, 2.642f, 1e-4f);
    Run_Frames(1);
    EXPECT_FLOAT_EQ(pop.Get_Local_Position().y, 2.65f);
    EXPECT_FLOAT_EQ(pop.Get_Local_Scale().x, 0.0f);
    EXPECT_EQ(done, 1);
    MyExtensions::Play_Anim_Collect_Tween(owner, nullptr, [&] { ++done; });   // a missing target does nothing
    Run_Seconds(2.0);
    EXPECT_EQ(done, 1);
}

TEST_F(MyExtensions_Engine_Test, shuffle_uses_the_seeded_game_generator)
{
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    // Setting the same seed before each call restarts the generator, so equal lists must end in
    // the same order. This holds only while Shuffle draws from the engine's generator and nothing
    // else draws in between.
    Get_Engine().Get_Random().Set_Seed(99);
    MyExtensions::Shuffle(a);
    Get_Engine().Get_Random().Set_Seed(99);
    MyExtensions::Shuffle(b);
    EXPECT_EQ(a, b);
}

TEST_F(MyExtensions_Engine_Test, destroy_all_children_and_null_safe_setters)
{
    engine::Scene_Object& parent = Make_Object("Parent");
    // A handle is used instead of a reference because it can be asked whether its object still
    // exists; a reference would dangle after the destruction.
    engine::Handle<engine::Scene_Object> child = Make_Object("A", &parent);
    Make_Object("B", &parent);
    MyExtensions::Destroy_All_Children(&parent);
    // No frame has run since the call, so the handle has to be empty immediately.
    EXPECT_FALSE(child);
    MyExtensions::Destroy_All_Children(nullptr);
    MyExtensions::Set_Active(nullptr, true);
    MyExtensions::Set_Active(&parent, false);
    EXPECT_FALSE(parent.Is_Active_Self());
    // Two missing arguments do not count as equal, so a caller without a room gets no match by
    // accident.
    EXPECT_FALSE(MyExtensions::Equal_Id_Room(nullptr, nullptr));
}

} // namespace

#include "engine/Particle_Effect.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "engine/World_Text.h"

namespace {

// The two kinds of text differ on purpose in how they treat an empty value, so code moved from one
// to the other changes behaviour.
TEST_F(MyExtensions_Engine_Test, text_setters_keep_their_rules_and_skip_missing_elements)
{
    auto& world = Make_Object("Label").Add_Component<engine::World_Text>();
    MyExtensions::Set_Text(&world, "Cửa 80%");
    MyExtensions::Set_Text(&world, "");   // a world text keeps its last non-empty value
    EXPECT_EQ(world.Get_Text(), "Cửa 80%");

    // Interface elements are built under an object with a canvas, whereas the world text above
    // stands on an object of its own.
    engine::Scene_Object& canvas = Make_Object("Canvas");
    canvas.Add_Component<engine::UI_Canvas>();
    auto& ui = engine::UI_Rect::Create(canvas, "Clock").Get_Object().Add_Component<engine::UI_Text>();
    MyExtensions::Set_Text(&ui, "x");
    MyExtensions::Set_Text(&ui, "");      // an interface text takes the empty value too
    EXPECT_EQ(ui.Get_Text(), "");
    MyExtensions::Set_Text(&ui, 42);
    EXPECT_EQ(ui.Get_Text(), "42");
    // The same rules as in the time text tests apply: 3700 seconds lose their hour here, and 90061
    // lose their day in the hour form below.
    MyExtensions::Set_Text_To_Time(&ui, 3700);
    EXPECT_EQ(ui.Get_Text(), "01:40");
    MyExtensions::Set_Text_To_Time_Hour(&ui, 90061);
    EXPECT_EQ(ui.Get_Text(), "01:01:01");
    MyExtensions::Set_Text_To_Time(nullptr, 5);
    // The cast selects the overload, since a bare nullptr does not say which kind of text is
    // meant.
    MyExtensions::Set_Text(static_cast<engine::World_Text*>(nullptr), "x");
}

TEST_F(MyExtensions_Engine_Test, auto_hidden_effect_hides_after_its_duration_of_game_time)
{
    engine::Particle_Settings settings;
    settings.m_Duration = 0.5f;
    auto& effect = Make_Object("Upgrade").Add_Component<engine::Particle_Effect>(settings);
    // Hidden first, so the following check proves that playing the effect also shows its object.
    effect.Get_Object().Set_Active(false);
    MyExtensions::PLay_Effect(&effect, true, true);
    EXPECT_TRUE(effect.Get_Object().Is_Active_Self());
    // Two seconds of frames are four times the effect's duration, yet it stays visible because the
    // wait counts scaled time, which stands still at 0.
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Run_Seconds(2.0);
    EXPECT_TRUE(effect.Get_Object().Is_Active_Self());
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    // Exactly the duration of 0.5 s at normal speed; the frozen stretch has added nothing to the
    // wait.
    Run_Seconds(0.5);
    EXPECT_FALSE(effect.Get_Object().Is_Active_Self());
    MyExtensions::PLay_Effect(nullptr, true, true);
}

} // namespace
