// Sprite placement: pivot, size, scale, mirroring, flips and turns, the atlas lookup, and missing sprites.
#include "engine/Sprite_Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Sprite_Atlas.h"
#include "tests/engine/Temp_Atlas.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// Places sprites in a scene, collects the draw commands they emit and compares them with numbers
// worked out by hand. The fixture supplies one frame of known size and pivot, and Emit gathers the
// commands without running a frame. Log lines go to a sink that fills a list, so a test can count
// the complaints about missing sprites. The sink and the active atlas are shared by the whole
// process, so the fixture's destructor resets both.
class Sprite_Renderer_Test : public test_support::Engine_Fixture {
protected:
    Sprite_Renderer_Test()
    {
        // 64x32 pixels at 32 per unit: 2 units wide, 1 high, pivot a quarter in from the left.
        m_Frame.m_Name = "bar";
        m_Frame.m_Width = 64;
        m_Frame.m_Height = 32;
        m_Frame.m_Pixels_Per_Unit = 32.0f;
        m_Frame.m_Pivot = {0.25f, 0.0f};
        // Messages logged once are remembered by key across tests; without the reset, a line
        // already logged by an earlier test would not appear here.
        Log::Reset_Once_Keys();
        Log::Set_Sink([this](Log_Level, std::string_view line) { m_Lines.emplace_back(line); });
    }
    // The sink captures this and must be gone before m_Lines is. Clearing the atlas here also
    // covers a test that an ASSERT ended before its own clean-up.
    ~Sprite_Renderer_Test() override
    {
        Log::Set_Sink({});
        Sprite_Atlas::Set_Active(nullptr);
    }

    // Asks all live world renderers for their commands, so leftover objects show up in the result.
    // The commands are returned by value because the list is local.
    std::vector<Draw_Command> Emit()
    {
        Draw_List list;
        World_Renderer::Emit_All(list);
        return list.Get_Commands();
    }

    // Renderers are given a pointer to this frame, not a copy, so a change made after Set_Frame
    // shows in the next Emit.
    Sprite_Frame m_Frame;
    std::vector<std::string> m_Lines;
};

struct Placement_Case {
    const char* name;
    Vec2 scale;
    float rotation;
    bool flip_X;
    bool flip_Y;
    Vec2 size;          // (0, 0): the frame's own
    Rect expected;      // object at (10, 20)
    bool expected_Flip_X;
    bool expected_Flip_Y;
};

// The frame is 2 x 1 units with its pivot at (0.25, 0), so the left edge is 10 - 0.25 * 2 = 9.5.
// Doubling x gives 10 - 0.25 * 4 = 9. Mirroring puts the pivot a quarter in from the right: 10 -
// 0.75 * 2 = 8.5. Flipping y moves the pivot to the top edge: 20 - 1 = 19. Rotation leaves the
// rectangle as it is.
const Placement_Case k_Placements[] = {
    {"pivot on the position", {1, 1}, 0, false, false, {}, {9.5f, 20, 2, 1}, false, false},
    {"scale grows about the pivot", {2, 3}, 0, false, false, {}, {9, 20, 4, 3}, false, false},
    {"negative x scale mirrors about the pivot", {-1, 1}, 0, false, false, {}, {8.5f, 20, 2, 1}, true, false},
    {"flip x mirrors like a negative scale", {1, 1}, 0, true, false, {}, {8.5f, 20, 2, 1}, true, false},
    {"flip x and a negative scale cancel", {-1, 1}, 0, true, false, {}, {9.5f, 20, 2, 1}, false, false},
    {"flip y mirrors about the pivot's height", {1, 1}, 0, false, true, {}, {9.5f, 19, 2, 1}, false, true},
    {"size override replaces the frame size", {1, 1}, 0, false, false, {4, 2}, {9, 20, 4, 2}, false, false},
    {"rotation is passed on about the position", {1, 1}, 90, false, false, {}, {9.5f, 20, 2, 1}, false, false},
};

TEST_F(Sprite_Renderer_Test, a_sprite_is_placed_by_pivot_size_scale_and_mirroring)
{
    for (const Placement_Case& test : k_Placements) {
        SCOPED_TRACE(test.name);
        Scene_Object& object = Make_Object("Sprite");
        object.Set_Position(Vec2{10, 20});
        object.Set_Local_Scale(test.scale);
        object.Set_Local_Rotation(test.rotation);
        auto& sprite = object.Add_Component<Sprite_Renderer>();
        sprite.Set_Frame(&m_Frame);
        sprite.Set_Flip_X(test.flip_X);
        sprite.Set_Flip_Y(test.flip_Y);
        sprite.Set_Size(test.size);
        const auto commands = Emit();
        ASSERT_EQ(commands.size(), 1u);
        const Draw_Command& command = commands[0];
        EXPECT_EQ(command.m_Kind, Draw_Kind::Sprite);
        EXPECT_EQ(command.m_Space, Draw_Space::World);
        EXPECT_EQ(command.m_Sprite, &m_Frame);
        // An exact comparison works because the expected numbers have exact float values.
        EXPECT_EQ(command.m_Rect, test.expected);
        EXPECT_EQ(command.m_Flip_X, test.expected_Flip_X);
        EXPECT_EQ(command.m_Flip_Y, test.expected_Flip_Y);
        // The rectangle is unturned, so the command carries the point to turn it about: the
        // object's position.
        EXPECT_EQ(command.m_Pivot_Point, (Vec2{10, 20}));
        EXPECT_FLOAT_EQ(command.m_Rotation, test.rotation);
        object.Destroy();
        // Lets the destroyed object leave the scene; otherwise the next row would find two
        // commands instead of one.
        Run_Frames(1);
    }
}

TEST_F(Sprite_Renderer_Test, layer_order_tint_and_alpha_reach_the_command)
{
    auto& sprite = Make_Object("Sprite").Add_Component<Sprite_Renderer>();
    sprite.Set_Frame(&m_Frame);
    sprite.Set_Sorting_Layer(Sorting_Layer::Monsters);
    sprite.Set_Order_In_Layer(691);
    sprite.Set_Color({1.0f, 0.5f, 0.25f, 0.8f});
    sprite.Set_Alpha(0.5f);
    const auto commands = Emit();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].m_Sorting_Layer, static_cast<std::int16_t>(Sorting_Layer::Monsters));
    EXPECT_EQ(commands[0].m_Order, 691);
    // The tint's alpha and the sprite's own multiply, 0.8 * 0.5 = 0.4, and the other channels stay
    // as set.
    EXPECT_EQ(commands[0].m_Color, (Color{1.0f, 0.5f, 0.25f, 0.4f}));

    sprite.Set_Alpha(0.0f);   // fully faded: nothing to draw
    EXPECT_TRUE(Emit().empty());
}

TEST_F(Sprite_Renderer_Test, sliced_drawing_needs_a_frame_with_margins)
{
    auto& sprite = Make_Object("Sprite").Add_Component<Sprite_Renderer>();
    sprite.Set_Frame(&m_Frame);
    sprite.Set_Draw_Mode(Sprite_Draw_Mode::Sliced);
    // Asking for sliced drawing is not enough: without margins the frame is drawn as a plain
    // sprite.
    EXPECT_FALSE(Emit().at(0).m_Sliced);
    m_Frame.m_Has_Slice = true;
    m_Frame.m_Slice = {4, 4, 4, 4};
    EXPECT_TRUE(Emit().at(0).m_Sliced);
}

TEST_F(Sprite_Renderer_Test, bounds_cover_the_turned_picture)
{
    Scene_Object& object = Make_Object("Sprite");
    object.Set_Position(Vec2{10, 20});
    auto& sprite = object.Add_Component<Sprite_Renderer>();
    sprite.Set_Frame(&m_Frame);
    EXPECT_EQ(sprite.Get_Bounds(), (Rect{9.5f, 20, 2, 1}));
    object.Set_Local_Rotation(90);
    // Around (10, 20) the picture reaches from -0.5 to 1.5 in x and from 0 to 1 in y. A
    // counter-clockwise quarter turn makes that -1 to 0 in x and -0.5 to 1.5 in y, hence (9, 19.5,
    // 1, 2). The turn brings rounding, so the checks below allow a tolerance.
    const Rect turned = sprite.Get_Bounds();
    EXPECT_NEAR(turned.x, 9.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 19.5f, 1e-5f);
    EXPECT_NEAR(turned.width, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.height, 2.0f, 1e-5f);
}

TEST_F(Sprite_Renderer_Test, sprites_by_name_come_from_the_active_atlas_and_missing_ones_are_logged_once)
{
    test_support::Temp_Folder folder;
    ASSERT_TRUE(test_support::Write_Standard_Atlas(folder));
    Sprite_Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(folder.Path().string(), error)) << error;

    auto& found = Make_Object("Found").Add_Component<Sprite_Renderer>("green");
    Make_Object("Lost").Add_Component<Sprite_Renderer>("purple");
    Make_Object("Lost_Too").Add_Component<Sprite_Renderer>("purple");

    // Three renderers fail their look-up here, yet the log may gain just one line about the
    // missing atlas. The failure must not stick either, as "green" is found below.
    EXPECT_TRUE(Emit().empty());   // no atlas yet
    Sprite_Atlas::Set_Active(&atlas);
    // Two lost sprites over three passes would give six complaints about "purple" if they were not
    // limited to one.
    for (int picture = 0; picture < 3; ++picture) {
        const auto commands = Emit();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].m_Sprite, atlas.Find("green"));
    }
    EXPECT_EQ(found.Get_Frame(), atlas.Find("green"));

    int purple_Lines = 0;
    int no_Atlas_Lines = 0;
    for (const std::string& line : m_Lines) {
        if (line.find("'purple'") != std::string::npos) ++purple_Lines;
        if (line.find("no sprite atlas") != std::string::npos) ++no_Atlas_Lines;
    }
    EXPECT_EQ(purple_Lines, 1);
    EXPECT_EQ(no_Atlas_Lines, 1);

    Sprite_Atlas::Set_Active(nullptr);
    // A frame found by name is not kept once its atlas is no longer active, so no renderer is left
    // with a pointer into it.
    EXPECT_EQ(found.Get_Frame(), nullptr);
}

} // namespace
