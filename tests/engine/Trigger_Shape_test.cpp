// Tests of trigger shape geometry: overlap and containment at the edges, rays, placement under scale and mirroring.
#include "engine/Trigger_Shape.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using engine::Rect;
using engine::Trigger_Shape;
using engine::Vec2;

using Kind = Trigger_Shape::Kind;

// Fills in the geometry by hand, so the overlap, containment and ray tables need no engine, scene
// or component.
Trigger_Shape::Geometry Circle(Vec2 center, float radius)
{
    Trigger_Shape::Geometry geometry;
    geometry.m_Kind = Kind::Circle;
    geometry.m_Center = center;
    geometry.m_Radius = radius;
    return geometry;
}

// Takes the full size but stores half of it: a size of {1, 1} becomes {0.5, 0.5}, so a box at the
// origin runs from -0.5 to 0.5 on both axes.
Trigger_Shape::Geometry Box(Vec2 center, Vec2 size)
{
    Trigger_Shape::Geometry geometry;
    geometry.m_Kind = Kind::Box;
    geometry.m_Center = center;
    geometry.m_Half_Size = size * 0.5f;
    return geometry;
}

// Shapes overlap only when they share area: touching edges and zero-size shapes never count.
TEST(Trigger_Shape, overlap_needs_shared_area_and_touching_is_not_enough)
{
    struct Case {
        const char* what;
        Trigger_Shape::Geometry a;
        Trigger_Shape::Geometry b;
        bool overlaps;
    };
    // The limits are exact: circles of radius 1 touch at distance 2 and share area at 1.99. For
    // the corner cases the box corner is at (0.5, 0.5). A circle at (1.25, 1.25) is 0.75 away on
    // each axis, about 1.06 in all and beyond its radius of 1; at (1.1, 1.1) it is about 0.85 away
    // and overlaps.
    const Case cases[] = {
        {"circles apart", Circle({0, 0}, 1), Circle({3, 0}, 1), false},
        {"circles touching", Circle({0, 0}, 1), Circle({2, 0}, 1), false},
        {"circles sharing a sliver", Circle({0, 0}, 1), Circle({1.99f, 0}, 1), true},
        {"circle inside a circle", Circle({0, 0}, 3), Circle({0.5f, 0}, 0.25f), true},
        {"boxes apart", Box({0, 0}, {1, 1}), Box({2, 0}, {1, 1}), false},
        {"boxes sharing an edge", Box({0, 0}, {1, 1}), Box({1, 0}, {1, 1}), false},
        {"boxes sharing a corner", Box({0, 0}, {1, 1}), Box({1, 1}, {1, 1}), false},
        {"boxes overlapping", Box({0, 0}, {1, 1}), Box({0.75f, 0.25f}, {1, 1}), true},
        {"box inside a box", Box({0, 0}, {4, 4}), Box({1, 1}, {0.5f, 0.5f}), true},
        {"circle touching a box side", Circle({1.5f, 0}, 1), Box({0, 0}, {1, 1}), false},
        {"circle across a box side", Circle({1.25f, 0}, 1), Box({0, 0}, {1, 1}), true},
        {"circle centre inside a box", Circle({0.25f, 0}, 0.1f), Box({0, 0}, {1, 1}), true},
        {"box inside a circle", Box({0, 0}, {0.5f, 0.5f}), Circle({0, 0}, 2), true},
        // Inside the box's bounds grown by the radius, but beyond the rounded corner.
        {"circle off a box corner", Circle({1.25f, 1.25f}, 1), Box({0, 0}, {1, 1}), false},
        {"circle over a box corner", Circle({1.1f, 1.1f}, 1), Box({0, 0}, {1, 1}), true},
        {"zero circle inside a box", Circle({0, 0}, 0), Box({0, 0}, {1, 1}), false},
        {"flat box inside a circle", Box({0, 0}, {0.5f, 0}), Circle({0, 0}, 2), false},
        {"flat box across a box", Box({0, 0}, {0, 2}), Box({0, 0}, {1, 1}), false},
    };
    // Each pair is tried both ways round, since the answer must not depend on which shape asks.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.what;
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.what << " (reversed)";
    }
}

// A point on an edge is inside, so a tap on the seam between two tiles still hits one of them.
TEST(Trigger_Shape, containment_includes_the_edge)
{
    struct Case {
        const char* what;
        Trigger_Shape::Geometry shape;
        Vec2 point;
        bool contains;
    };
    // The point (0.71, 0.71) is about 1.004 from the centre, just past a radius of 1. Shapes
    // without area contain nothing, not even their own centre, so the rule that edges count does
    // not extend to them.
    const Case cases[] = {
        {"circle centre", Circle({1, 1}, 0.5f), {1, 1}, true},
        {"circle rim", Circle({0, 0}, 1), {1, 0}, true},
        {"just outside a circle", Circle({0, 0}, 1), {0.71f, 0.71f}, false},
        {"box side", Box({0, 0}, {1, 1}), {0.5f, 0.2f}, true},
        {"box corner", Box({0, 0}, {1, 1}), {-0.5f, 0.5f}, true},
        {"just outside a box", Box({0, 0}, {1, 1}), {0.51f, 0}, false},
        {"zero circle at its centre", Circle({0, 0}, 0), {0, 0}, false},
        {"flat box on its line", Box({0, 0}, {2, 0}), {0.5f, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shape.Contains(c.point), c.contains) << c.what;
}

TEST(Trigger_Shape, ray_enters_at_the_near_edge_or_at_once_from_inside)
{
    struct Case {
        const char* what;
        Trigger_Shape::Geometry shape;
        Vec2 origin;
        Vec2 direction;
        float max_distance;
        bool hits;
        float distance;
    };
    const float endless = std::numeric_limits<float>::infinity();
    // A circle of radius 1 at x = 5 is entered at 4, so a reach of 3.5 misses and a reach of
    // exactly 4 hits. The box at (3, 0) covers x from 2 to 4 and y from -1 to 1; a ray along y = 1
    // runs on its edge, which counts, and enters at 2.
    const Case cases[] = {
        {"circle ahead", Circle({5, 0}, 1), {0, 0}, {1, 0}, endless, true, 4.0f},
        {"circle behind", Circle({-5, 0}, 1), {0, 0}, {1, 0}, endless, false, 0.0f},
        {"circle beside", Circle({5, 2}, 1), {0, 0}, {1, 0}, endless, false, 0.0f},
        {"circle beyond reach", Circle({5, 0}, 1), {0, 0}, {1, 0}, 3.5f, false, 0.0f},
        {"circle at exact reach", Circle({5, 0}, 1), {0, 0}, {1, 0}, 4.0f, true, 4.0f},
        {"from inside a circle", Circle({0, 0}, 1), {0.5f, 0}, {1, 0}, endless, true, 0.0f},
        {"box ahead", Box({0, 5}, {2, 2}), {0, 0}, {0, 1}, endless, true, 4.0f},
        {"box along its side line", Box({3, 0}, {2, 2}), {0, 1}, {1, 0}, endless, true, 2.0f},
        {"box missed diagonally", Box({3, 3}, {1, 1}), {0, 0}, {1, -1}, endless, false, 0.0f},
        {"from inside a box", Box({0, 0}, {2, 2}), {0.5f, 0.5f}, {-1, 0}, endless, true, 0.0f},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a Raycast that reports a hit without writing the distance fails
        // the check below.
        float distance = -1.0f;
        EXPECT_EQ(c.shape.Raycast(c.origin, c.direction, c.max_distance, distance), c.hits) << c.what;
        // The distance is compared for hits alone; the 0.0f in the rows that miss is just a
        // filler.
        if (c.hits) {
            EXPECT_FLOAT_EQ(distance, c.distance) << c.what;
        }
    }
}

// A second suite name is needed because gtest does not allow TEST and TEST_F to share one.
class Trigger_Shape_Test : public test_support::Engine_Fixture {};

TEST_F(Trigger_Shape_Test, offset_and_size_follow_world_scale_and_mirroring)
{
    engine::Scene_Object& parent = Make_Object("Parent");
    parent.Set_Local_Position({10, 0, 0});
    parent.Set_Local_Scale({2, 3});
    engine::Scene_Object& child = Make_Object("Child", &parent);
    child.Set_Local_Position({1, 0, 0});
    auto& shape = child.Add_Component<Trigger_Shape>();

    // The second argument is the offset. The child stands at x = 10 + 1 * 2 = 12; the offset {0.5,
    // 1} scales by {2, 3} to {1, 3}, so the centre is (13, 3). The size scales to {2, 3}, which
    // puts the lower corner at (12, 1.5).
    shape.Set_Box({1, 1}, {0.5f, 1});
    EXPECT_EQ(shape.Get_Bounds(), (Rect{12.0f, 1.5f, 2.0f, 3.0f}));

    // The centre moves from 12 + 1 to 12 - 1 = 11, so the left edge goes from 12 to 10.
    child.Set_Mirrored(true);   // the offset flips with the picture, the size does not
    EXPECT_EQ(shape.Get_Bounds(), (Rect{10.0f, 1.5f, 2.0f, 3.0f}));

    // The radius becomes 0.5 * 3 = 1.5 around (12, 0), as no offset is given. The point 1.4 above
    // the centre is inside that, but would be outside with the smaller factor, which gives a
    // radius of 1.
    shape.Set_Circle(0.5f);     // an uneven scale gives a circle the larger factor
    EXPECT_EQ(shape.Get_Bounds(), (Rect{10.5f, -1.5f, 3.0f, 3.0f}));
    EXPECT_TRUE(shape.Contains({12.0f, 1.4f}));
}

// At 45 degrees the bounds of a turned 2 by 1 box would grow to about 2.12 on both axes; they must
// stay as set.
TEST_F(Trigger_Shape_Test, rotation_never_turns_a_box)
{
    engine::Scene_Object& object = Make_Object("Turned");
    object.Set_Local_Rotation(45.0f);
    auto& shape = object.Add_Component<Trigger_Shape>();
    shape.Set_Box({2, 1});
    EXPECT_EQ(shape.Get_Bounds(), (Rect{-1.0f, -0.5f, 2.0f, 1.0f}));
}

TEST_F(Trigger_Shape_Test, bad_sizes_are_refused_with_a_message_and_the_old_shape_kept)
{
    std::vector<std::string> lines;
    engine::Log::Set_Sink([&](engine::Log_Level, std::string_view text) { lines.emplace_back(text); });
    engine::Scene_Object& object = Make_Object("Sensor");
    auto& shape = object.Add_Component<Trigger_Shape>();
    shape.Set_Circle(2.0f);
    shape.Set_Circle(-1.0f);
    shape.Set_Box({std::numeric_limits<float>::quiet_NaN(), 1.0f});
    // The sink holds a reference to the local `lines`, so it is removed before the first ASSERT,
    // which could leave the test early.
    engine::Log::Set_Sink({});
    EXPECT_EQ(shape.Get_Kind(), Kind::Circle);
    EXPECT_EQ(shape.Get_Radius(), 2.0f);
    // One message for the negative radius and one for the NaN width; the valid first call adds
    // none. The ASSERT also guards the index below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Sensor"), std::string::npos);
}

} // namespace
