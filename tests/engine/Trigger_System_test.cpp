// Tests of the trigger system: contacts over steps, endings, re-entry, layers, order, callbacks that destroy, queries.
#include "engine/Trigger_System.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

using Calls = std::vector<std::string>;

// All the listeners and markers write into this one list, so its order shows the order of calls
// across objects. It outlives a single test and has to be emptied before use.
Calls g_Calls;

// Writes every contact call it hears as "listener:call:other object".
class Listener : public Component {
public:
    explicit Listener(std::string name) : m_Name(std::move(name)) {}
    void On_Trigger_Enter(Trigger_Shape& other) override { Note("enter", other); }
    void On_Trigger_Stay(Trigger_Shape& other) override { Note("stay", other); }
    void On_Trigger_Exit(Trigger_Shape& other) override { Note("exit", other); }
    // Reads the other object's name during the call, so an Exit about an object being destroyed
    // also checks that the object can still be read.
    void Note(const char* call, Trigger_Shape& other)
    {
        g_Calls.push_back(m_Name + ":" + call + ":" + other.Get_Object().Get_Name());
    }
    std::string m_Name;
};

// Marks each fixed step, so a test can tell in which step of a frame a call came.
class Step_Marker : public Component {
public:
    void Fixed_Update() override { g_Calls.push_back("step"); }
};

// Records the tag as it is at the moment of Enter, which shows whether the listener sees the old
// or the new one.
class Tag_Reader : public Component {
public:
    void On_Trigger_Enter(Trigger_Shape& other) override { g_Calls.push_back("tag:" + other.Get_Object().Get_Tag()); }
};

// Tests add this after the object's Listener, so the Enter is written down before the other object
// is destroyed.
class Destroy_Other_On_Enter : public Component {
public:
    void On_Trigger_Enter(Trigger_Shape& other) override { other.Get_Object().Destroy(); }
};

// Destroys its own object in the middle of delivery, while the other side has not yet been told of
// the contact.
class Destroy_Self_On_Enter : public Component {
public:
    void On_Trigger_Enter(Trigger_Shape&) override { Get_Object().Destroy(); }
};

// Switches off the other shape alone; its object and the listener on it stay alive and active.
class Disable_Other_On_Enter : public Component {
public:
    void On_Trigger_Enter(Trigger_Shape& other) override { other.Set_Enabled(false); }
};

// The object must already carry a Trigger_Shape, as the pointer is dereferenced unchecked.
Trigger_Shape& Shape_Of(Scene_Object& object) { return *object.Get_Component<Trigger_Shape>(); }

class Trigger_System_Test : public test_support::Engine_Fixture {
protected:
    // The system is added before a test makes its first shape. The engine owns it, and the fixture
    // keeps the returned reference. Clearing g_Calls here drops what an earlier test left behind.
    Trigger_System_Test() : m_Triggers(Get_Engine().Add_System(std::make_unique<Trigger_System>())) { g_Calls.clear(); }

    // An object carrying a listener named after it, then one trigger shape.
    Scene_Object& Circle(const char* name, Vec2 at, float radius, int layer = 0, Scene_Object* parent = nullptr)
    {
        Scene_Object& object = Listening_Object(name, at, layer, parent);
        object.Add_Component<Trigger_Shape>().Set_Circle(radius);
        return object;
    }
    Scene_Object& Box(const char* name, Vec2 at, Vec2 size, int layer = 0)
    {
        Scene_Object& object = Listening_Object(name, at, layer, nullptr);
        object.Add_Component<Trigger_Shape>().Set_Box(size);
        return object;
    }
    // The Listener goes on before the shape and before whatever a test adds later, and the
    // expected lists count on it being called first. The position is local, so with a parent it is
    // relative to that parent.
    Scene_Object& Listening_Object(const char* name, Vec2 at, int layer, Scene_Object* parent)
    {
        Scene_Object& object = Make_Object(name, parent);
        object.Set_Local_Position(Vec3{at});
        object.Set_Layer(layer);
        object.Add_Component<Listener>(name);
        return object;
    }
    static Calls Names(const std::vector<Trigger_Shape*>& shapes)
    {
        Calls names;
        for (const Trigger_Shape* shape : shapes) names.push_back(shape->Get_Object().Get_Name());
        return names;
    }

    // The calls heard during one frame (one fixed step at time scale 1).
    Calls Step()
    {
        // Emptied before the frame runs, so the result holds this frame's calls and none from
        // building the scene or from earlier steps.
        g_Calls.clear();
        Run_Frames(1);
        return g_Calls;
    }

    Trigger_System& m_Triggers;
};

TEST_F(Trigger_System_Test, contact_enters_then_stays_every_step_then_exits)
{
    Box("Sensor", {0, 0}, {2, 2});
    Scene_Object& body = Circle("Body", {5, 0}, 0.5f);
    EXPECT_EQ(Step(), Calls{});

    // The body now covers x from 0 to 1, inside the sensor's -1 to 1. The sensor was created
    // first, so its side is called first.
    body.Set_Position(Vec2{0.5f, 0});
    EXPECT_EQ(Step(), (Calls{"Sensor:enter:Body", "Body:enter:Sensor"}));
    EXPECT_EQ(Step(), (Calls{"Sensor:stay:Body", "Body:stay:Sensor"}));
    EXPECT_EQ(Step(), (Calls{"Sensor:stay:Body", "Body:stay:Sensor"}));

    // The body's left edge is at 1.5 - 0.5 = 1, exactly the sensor's right edge.
    body.Set_Position(Vec2{1.5f, 0});   // touching the sensor's edge is not overlapping it
    EXPECT_EQ(Step(), (Calls{"Sensor:exit:Body", "Body:exit:Sensor"}));
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(m_Triggers.Get_Contact_Count(), 0);
}

// Components on one object are called in the order they were added, and all of the sensor's come
// before the body's. The muted listener leaves no line because it is disabled.
TEST_F(Trigger_System_Test, every_enabled_component_of_both_objects_hears_the_other_shape)
{
    Scene_Object& sensor = Box("Sensor", {0, 0}, {2, 2});
    sensor.Add_Component<Listener>("Sensor_Second");
    sensor.Add_Component<Listener>("Sensor_Muted").Set_Enabled(false);
    Circle("Body", {0, 0}, 0.5f);
    EXPECT_EQ(Step(), (Calls{"Sensor:enter:Body", "Sensor_Second:enter:Body", "Body:enter:Sensor"}));
}

// What is tested: each way a contact can end between two steps.
// Actions: a sensor and a body overlap for two steps, then one of them goes.
// Expected: at the next step Exit goes to every side that still lives and is active, and then nothing.
struct Ending_Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and must reach
    // everything through their two objects or Engine::Get().
    void (*end)(Scene_Object& sensor, Scene_Object& body);
    Calls expected;
};

class Trigger_Ending_Test : public Trigger_System_Test, public ::testing::WithParamInterface<Ending_Case> {};

// The first Step gives Enter and the second Stay, so the contact is well established and both
// sides have heard Enter when it ends. The last Step proves that Exit is not repeated.
TEST_P(Trigger_Ending_Test, contact_ends_with_exit_to_the_sides_that_remain)
{
    Scene_Object& sensor = Box("Sensor", {0, 0}, {2, 2});
    Scene_Object& body = Circle("Body", {0, 0}, 0.5f);
    Step();
    Step();
    GetParam().end(sensor, body);
    EXPECT_EQ(Step(), GetParam().expected);
    EXPECT_EQ(Step(), Calls{});
}

// Disabling a shape or changing its layer leaves both objects active, so both sides hear Exit.
// Deactivating or destroying an object silences its own side, and the list holds the other side
// alone.
INSTANTIATE_TEST_SUITE_P(
    Endings, Trigger_Ending_Test,
    ::testing::Values(
        Ending_Case{"body_shape_disabled", [](Scene_Object&, Scene_Object& body) { Shape_Of(body).Set_Enabled(false); },
                    {"Sensor:exit:Body", "Body:exit:Sensor"}},
        Ending_Case{"sensor_shape_disabled",
                    [](Scene_Object& sensor, Scene_Object&) { Shape_Of(sensor).Set_Enabled(false); },
                    {"Sensor:exit:Body", "Body:exit:Sensor"}},
        Ending_Case{"body_deactivated", [](Scene_Object&, Scene_Object& body) { body.Set_Active(false); },
                    {"Sensor:exit:Body"}},
        Ending_Case{"sensor_deactivated", [](Scene_Object& sensor, Scene_Object&) { sensor.Set_Active(false); },
                    {"Body:exit:Sensor"}},
        Ending_Case{"body_destroyed", [](Scene_Object&, Scene_Object& body) { body.Destroy(); }, {"Sensor:exit:Body"}},
        Ending_Case{"body_shape_destroyed",
                    [](Scene_Object&, Scene_Object& body) {
                        // The body and its listener live on, but the side whose shape is destroyed
                        // hears no Exit, unlike the side whose shape is merely disabled.
                        body.Get_Scene().Get_Manager().Destroy_Component(Shape_Of(body));
                    },
                    {"Sensor:exit:Body"}},
        Ending_Case{"body_moved_to_a_layer_that_does_not_interact",
                    [](Scene_Object&, Scene_Object& body) {
                        // Both objects start on layer 0, so closing the pair 0 and 7 before the
                        // move is what makes layer 7 end the contact.
                        Engine::Get().Get_System<Trigger_System>()->Set_Layers_Interact(0, 7, false);
                        body.Set_Layer(7);
                    },
                    {"Sensor:exit:Body", "Body:exit:Sensor"}}),
    [](const ::testing::TestParamInfo<Ending_Case>& info) { return std::string(info.param.name); });

// A single move ends one contact, starts a second and leaves a third running. The hall was created
// before both rooms yet comes last, so the kind of call ranks above creation order.
TEST_F(Trigger_System_Test, exits_come_before_enters_and_enters_before_stays)
{
    // Without this the hall would also overlap both rooms, and their Stay calls would appear in
    // the expected list.
    m_Triggers.Set_Layers_Interact(1, 2, false);   // the hall and its rooms ignore each other
    Box("Hall", {0, 0}, {20, 20}, 1);
    Box("Room_A", {-3, 0}, {2, 2}, 2);
    Box("Room_B", {3, 0}, {2, 2}, 2);
    Scene_Object& body = Circle("Body", {-3, 0}, 0.5f);
    Step();
    body.Set_Position(Vec2{3, 0});
    EXPECT_EQ(Step(), (Calls{"Room_A:exit:Body", "Body:exit:Room_A", "Room_B:enter:Body", "Body:enter:Room_B",
                             "Hall:stay:Body", "Body:stay:Hall"}));
}

TEST_F(Trigger_System_Test, calls_follow_creation_order_not_the_order_shapes_were_enabled)
{
    const char* names[] = {"A", "B", "C", "D"};
    std::vector<Scene_Object*> objects;
    for (const char* name : names) objects.push_back(&Circle(name, {0, 0}, 1.0f));
    // Switching the shapes off and on from last to first makes the order of enabling D, C, B, A,
    // the reverse of creation.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) Shape_Of(**it).Set_Enabled(false);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) Shape_Of(**it).Set_Enabled(true);
    // Four shapes in one place make six pairs and twelve calls. Pairs are sorted by their earlier
    // shape, then by their later one, and within a pair the earlier shape hears first.
    EXPECT_EQ(Step(), (Calls{"A:enter:B", "B:enter:A", "A:enter:C", "C:enter:A", "A:enter:D", "D:enter:A",
                             "B:enter:C", "C:enter:B", "B:enter:D", "D:enter:B", "C:enter:D", "D:enter:C"}));
}

TEST_F(Trigger_System_Test, re_enabling_a_shape_enters_again_what_it_still_overlaps)
{
    Box("Room", {0, 0}, {4, 4});
    Scene_Object& body = Circle("Body", {0, 0}, 0.5f);
    Step();
    Shape_Of(body).Set_Enabled(false);
    EXPECT_EQ(Step(), (Calls{"Room:exit:Body", "Body:exit:Room"}));
    // A step with the shape still off stays silent, so the Enter below comes from enabling it and
    // not from a delayed call.
    EXPECT_EQ(Step(), Calls{});
    Shape_Of(body).Set_Enabled(true);
    EXPECT_EQ(Step(), (Calls{"Room:enter:Body", "Body:enter:Room"}));
}

TEST_F(Trigger_System_Test, re_tag_then_switching_the_shape_off_and_on_shows_the_new_tag_at_the_next_step)
{
    Scene_Object& room = Box("Room", {0, 0}, {4, 4});
    room.Add_Component<Tag_Reader>();
    Scene_Object& body = Circle("Body", {0, 0}, 0.5f);
    body.Set_Tag("Character");
    EXPECT_EQ(Step(), (Calls{"Room:enter:Body", "tag:Character", "Body:enter:Room"}));

    body.Set_Tag("Untagged");
    // Off and on again with no step between still ends the old contact. If the system compared
    // just the state at each step, the pair would look unchanged and give a Stay.
    Shape_Of(body).Set_Enabled(false);
    Shape_Of(body).Set_Enabled(true);
    // Exit closes the old contact before Enter opens the new one, and the reader then sees the tag
    // set above. The step after that is back to plain Stay.
    EXPECT_EQ(Step(),
              (Calls{"Room:exit:Body", "Body:exit:Room", "Room:enter:Body", "tag:Untagged", "Body:enter:Room"}));
    EXPECT_EQ(Step(), (Calls{"Room:stay:Body", "Body:stay:Room"}));
}

// The matrix is symmetric: it is closed as (3, 4), read as (4, 3) and opened again as (4, 3). A
// layer still interacts with itself, so the two shapes on layer 4 meet while the tile is shut out.
TEST_F(Trigger_System_Test, layers_that_do_not_interact_never_touch_until_the_matrix_allows_it)
{
    m_Triggers.Set_Layers_Interact(3, 4, false);
    EXPECT_FALSE(m_Triggers.Get_Layers_Interact(4, 3));
    EXPECT_TRUE(m_Triggers.Get_Layers_Interact(3, 3));
    Box("Tile", {0, 0}, {1, 1}, 3);
    Circle("Body", {0, 0}, 0.5f, 4);
    Circle("Same_Layer", {0, 0}, 0.1f, 4);
    EXPECT_EQ(Step(), (Calls{"Body:enter:Same_Layer", "Same_Layer:enter:Body"}));
    m_Triggers.Set_Layers_Interact(4, 3, true);
    // Nothing has moved; opening the pair of layers is enough to start the tile's contacts at the
    // next step. They come as Enter, ahead of the Stay of the contact that was already there.
    EXPECT_EQ(Step(), (Calls{"Tile:enter:Body", "Body:enter:Tile", "Tile:enter:Same_Layer", "Same_Layer:enter:Tile",
                             "Body:stay:Same_Layer", "Same_Layer:stay:Body"}));
}

TEST_F(Trigger_System_Test, a_shape_on_a_layer_outside_the_matrix_touches_nothing_and_says_so)
{
    std::vector<std::string> lines;
    Log::Set_Sink([&](Log_Level level, std::string_view text) {
        // Keeps warnings and anything more severe, so that informational lines cannot upset the
        // count below.
        if (level >= Log_Level::Warning) lines.emplace_back(text);
    });
    Box("Sensor", {0, 0}, {2, 2});
    Circle("Stray", {0, 0}, 0.5f, 40);
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(Step(), Calls{});
    std::vector<Trigger_Shape*> found;
    // Even the mask for all layers does not find the stray shape.
    m_Triggers.Overlap_Point({0, 0}, Trigger_System::k_All_Layers, found);
    // The sink refers to the local `lines`, so it has to go before an ASSERT can end the test.
    Log::Set_Sink({});
    EXPECT_EQ(Names(found), (Calls{"Sensor"}));
    // Two steps and a query passed over the stray shape, yet it is reported once and not each
    // time. The message names both the object and its layer.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Stray"), std::string::npos);
    EXPECT_NE(lines[0].find("40"), std::string::npos);
}

TEST_F(Trigger_System_Test, moving_a_parent_or_growing_a_shape_starts_contacts)
{
    Box("Sensor", {0, 0}, {2, 2});
    Scene_Object& carrier = Make_Object("Carrier");
    carrier.Set_Local_Position({10, 0, 0});
    Circle("Carried", {0, 0}, 0.5f, 0, &carrier);
    Scene_Object& lamp = Circle("Lamp", {0, 5}, 0.5f);
    EXPECT_EQ(Step(), Calls{});

    // Moving the carrier alone takes the carried shape from x = 10 to 0, though the child's own
    // local position never changes.
    carrier.Set_Position(Vec2{0, 0});
    EXPECT_EQ(Step(), (Calls{"Sensor:enter:Carried", "Carried:enter:Sensor"}));

    // The lamp stands at y = 5, so a radius of 4.75 reaches down to 0.25. That is below the
    // sensor's top at 1 and the carried circle's top at 0.5, so both contacts start without a
    // move.
    Shape_Of(lamp).Set_Circle(4.75f);
    EXPECT_EQ(Step(), (Calls{"Sensor:enter:Lamp", "Lamp:enter:Sensor", "Carried:enter:Lamp", "Lamp:enter:Carried",
                             "Sensor:stay:Carried", "Carried:stay:Sensor"}));
}

// The map covers -200 to 200 on both axes and the sky -50 to 250. The body at 150 is inside both;
// at -150 it is inside the map alone, so the sky's contact ends while the other two go on.
TEST_F(Trigger_System_Test, a_shape_larger_than_the_hash_still_meets_everything)
{
    Box("Map_Area", {0, 0}, {400, 400});
    Box("Sky_Area", {100, 100}, {300, 300});
    Scene_Object& body = Circle("Body", {150, 150}, 0.5f);
    EXPECT_EQ(Step(), (Calls{"Map_Area:enter:Sky_Area", "Sky_Area:enter:Map_Area", "Map_Area:enter:Body",
                             "Body:enter:Map_Area", "Sky_Area:enter:Body", "Body:enter:Sky_Area"}));
    body.Set_Position(Vec2{-150, -150});
    EXPECT_EQ(Step(), (Calls{"Sky_Area:exit:Body", "Body:exit:Sky_Area", "Map_Area:stay:Sky_Area",
                             "Sky_Area:stay:Map_Area", "Map_Area:stay:Body", "Body:stay:Map_Area"}));
}

// What is tested: a callback that destroys the other object mid-delivery.
// Actions: a bullet meets a monster whose component destroys whatever enters it.
// Expected: the bullet hears nothing; the monster hears Exit while the bullet is torn down at the
// frame's end (its name still readable), and nothing afterwards.
TEST_F(Trigger_System_Test, a_callback_may_destroy_the_other_object)
{
    Scene_Object& monster = Circle("Monster", {0, 0}, 1.0f);
    monster.Add_Component<Destroy_Other_On_Enter>();
    // Created after the monster, so the monster's side is called first and the bullet is already
    // destroyed when its own Enter would be due.
    Circle("Bullet", {0.5f, 0}, 0.2f);
    EXPECT_EQ(Step(), (Calls{"Monster:enter:Bullet", "Monster:exit:Bullet"}));
    EXPECT_EQ(Step(), Calls{});
    // The monster's shape is the one left, so the destroyed bullet is no longer registered.
    EXPECT_EQ(m_Triggers.Get_Shape_Count(), 1);
}

// Here the bullet is created first: its Listener notes the Enter, then it destroys itself and the
// monster's Enter is dropped. Exit goes to sides that heard Enter, so the monster hears nothing
// when the bullet is torn down.
TEST_F(Trigger_System_Test, a_side_whose_enter_was_dropped_hears_no_exit)
{
    Scene_Object& bullet = Circle("Bullet", {0.5f, 0}, 0.2f);
    bullet.Add_Component<Destroy_Self_On_Enter>();
    Circle("Monster", {0, 0}, 1.0f);
    EXPECT_EQ(Step(), (Calls{"Bullet:enter:Monster"}));
    EXPECT_EQ(Step(), Calls{});
}

TEST_F(Trigger_System_Test, a_shape_disabled_by_a_callback_hears_nothing_more)
{
    Scene_Object& sensor = Box("Sensor", {0, 0}, {2, 2});
    sensor.Add_Component<Disable_Other_On_Enter>();
    Circle("Body", {0, 0}, 0.5f);
    // The body's Enter was still due when the sensor's callback switched its shape off, so it is
    // dropped.
    EXPECT_EQ(Step(), (Calls{"Sensor:enter:Body"}));
    // The contact ends at the next step, as the shape was disabled and not destroyed. The body
    // heard no Enter and so gets no Exit, whereas in the ending cases both sides had heard one.
    EXPECT_EQ(Step(), (Calls{"Sensor:exit:Body"}));
    EXPECT_EQ(Step(), Calls{});
}

TEST_F(Trigger_System_Test, with_two_steps_in_a_frame_a_destroyed_shape_exits_at_the_second_step)
{
    // One frame now holds two fixed steps, which separates an Exit given at the second step from
    // one given at the frame's end.
    Get_Engine().Get_Time().Set_Time_Scale(2.0f);
    Scene_Object& monster = Circle("Monster", {0, 0}, 1.0f);
    monster.Add_Component<Destroy_Other_On_Enter>();
    // One marker in the whole scene, so each fixed step writes a single "step".
    monster.Add_Component<Step_Marker>();
    Circle("Bullet", {0.5f, 0}, 0.2f);
    // The Exit stands after the second marker: the second step notices the destroyed bullet and
    // reports it. The next frame shows two bare steps, so no second Exit follows at the teardown.
    EXPECT_EQ(Step(), (Calls{"step", "Monster:enter:Bullet", "step", "Monster:exit:Bullet"}));
    EXPECT_EQ(Step(), (Calls{"step", "step"}));
}

TEST_F(Trigger_System_Test, a_shape_created_by_a_callback_joins_at_the_next_step)
{
    class Spawner : public Component {
    public:
        void On_Trigger_Enter(Trigger_Shape&) override
        {
            // The spawned shape itself enters the sensor one step later; without this guard that
            // Enter would spawn another, and so on at each step.
            if (m_Done) return;
            m_Done = true;
            Scene_Object& spawned = Get_Object().Get_Scene().Create_Object("Spawned");
            spawned.Add_Component<Listener>("Spawned");
            spawned.Add_Component<Trigger_Shape>().Set_Circle(0.25f);
        }
        bool m_Done = false;
    };
    Box("Sensor", {0, 0}, {2, 2}).Add_Component<Spawner>();
    Circle("Body", {0, 0}, 0.5f);
    // The spawned shape already overlaps both others but is missing here, because the contacts of
    // this step were settled before the callback ran.
    EXPECT_EQ(Step(), (Calls{"Sensor:enter:Body", "Body:enter:Sensor"}));
    // Its two pairs come as Enter, sorted by their earlier shape, and the older contact follows as
    // Stay.
    EXPECT_EQ(Step(), (Calls{"Sensor:enter:Spawned", "Spawned:enter:Sensor", "Body:enter:Spawned", "Spawned:enter:Body",
                             "Sensor:stay:Body", "Body:stay:Sensor"}));
}

TEST_F(Trigger_System_Test, a_callback_may_move_the_other_object_and_queries_see_it_at_once)
{
    class Pusher : public Component {
    public:
        void On_Trigger_Enter(Trigger_Shape& other) override
        {
            other.Get_Object().Set_Position(Vec2{20, 0});
            // Asks from inside the callback, before the next step, whether the body still counts
            // as being at the origin.
            Engine::Get().Get_System<Trigger_System>()->Overlap_Point({0, 0}, Trigger_System::k_All_Layers, m_Found);
        }
        std::vector<Trigger_Shape*> m_Found;
    };
    Scene_Object& sensor = Box("Sensor", {0, 0}, {2, 2});
    Pusher& pusher = sensor.Add_Component<Pusher>();
    Circle("Body", {0, 0}, 0.5f);
    // The body hears its Enter even though it was moved 20 units away before its turn: a move does
    // not cancel a call that is due, unlike destroying or disabling.
    EXPECT_EQ(Step(), (Calls{"Sensor:enter:Body", "Body:enter:Sensor"}));
    // The query sees the new position at once and finds the sensor alone. The contact itself ends
    // at the next step.
    EXPECT_EQ(Names(pusher.m_Found), (Calls{"Sensor"}));
    EXPECT_EQ(Step(), (Calls{"Sensor:exit:Body", "Body:exit:Sensor"}));
}

TEST_F(Trigger_System_Test, an_app_wide_sensor_hears_exit_when_the_scene_it_touches_unloads)
{
    Get_Engine().Get_Scenes().Register_Scene("Next", [](Scene&) {});
    Scene_Object& sensor = Box("Sensor", {0, 0}, {2, 2});
    // The sensor must survive the change of scene, or there would be no side left to hear the
    // Exit.
    Get_Engine().Get_Scenes().Keep_Across_Scenes(sensor);
    Circle("Body", {0, 0}, 0.5f);
    Step();
    Get_Engine().Get_Scenes().Load_Scene("Next");
    // The old scene is still there for this frame's fixed step, hence the Stay calls. It is
    // unloaded later in the same frame, and the body, destroyed with its scene, hears no Exit.
    EXPECT_EQ(Step(), (Calls{"Sensor:stay:Body", "Body:stay:Sensor", "Sensor:exit:Body"}));
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(m_Triggers.Get_Shape_Count(), 1);
}

TEST_F(Trigger_System_Test, overlap_queries_filter_by_layer_mask_and_list_in_creation_order)
{
    Scene_Object& far = Circle("Far", {10, 0}, 1.0f, 1);
    Box("One", {1, 0}, {1, 1}, 1);
    Circle("Two", {-1, 0}, 0.5f, 2);
    Circle("Three", {0, 1}, 0.5f, 3);
    // This shape and the next are on layer 1 and right at the centre of the query, so being
    // switched off or inactive is all that keeps them out of the results.
    Shape_Of(Circle("Off", {0, 0}, 1.0f, 1)).Set_Enabled(false);
    Circle("Inactive", {0, 0}, 1.0f, 1).Set_Active(false);

    std::vector<Trigger_Shape*> found;
    // Two overlaps the circle as well but is on layer 2, outside the mask; Far is on an allowed
    // layer but out of range.
    m_Triggers.Overlap_Circle({0, 0}, 1.0f, Trigger_System::Layer_Bit(1) | Trigger_System::Layer_Bit(3), found);
    EXPECT_EQ(Names(found), (Calls{"One", "Three"}));

    // No step has run since the move: queries see where things are now.
    far.Set_Position(Vec2{0, -0.5f});
    // Emptied between queries, so each list shows the result of a single one.
    found.clear();
    m_Triggers.Overlap_Circle({0, 0}, 1.0f, Trigger_System::k_All_Layers, found);
    // Far comes first because it was created first, whatever its distance or the time of its move.
    EXPECT_EQ(Names(found), (Calls{"Far", "One", "Two", "Three"}));

    found.clear();
    m_Triggers.Overlap_Point({1.5f, 0}, Trigger_System::k_All_Layers, found);   // on One's edge
    EXPECT_EQ(Names(found), (Calls{"One"}));
}

TEST_F(Trigger_System_Test, component_query_returns_each_object_once)
{
    Scene_Object& twice = Circle("Twice", {0, 0}, 0.5f);
    // Both shapes of this object lie in the query circle, so a plain walk over the shapes would
    // list its listener twice.
    twice.Add_Component<Trigger_Shape>().Set_Box({1, 1});
    Circle("Once", {0.5f, 0}, 0.5f);
    // Has a shape but no Listener, so it has nothing to add to the result.
    Make_Object("Bare").Add_Component<Trigger_Shape>();
    std::vector<Listener*> listeners;
    m_Triggers.Overlap_Circle_Components<Listener>({0, 0}, 1.0f, Trigger_System::k_All_Layers, listeners);
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners[0]->m_Name, "Twice");
    EXPECT_EQ(listeners[1]->m_Name, "Once");
}

TEST_F(Trigger_System_Test, pick_prefers_the_smallest_shape_then_the_nearest_centre_then_the_earliest)
{
    // The room's centre is exactly the seam point (0.5, 0) tested below. If the nearest centre
    // were judged before size, the room would win there; a tile has to win because it is smaller.
    Box("Room", {0.5f, 0}, {6, 6}, 1);
    Box("Tile_0", {0, 0}, {1, 1}, 2);
    Box("Tile_1", {1, 0}, {1, 1}, 2);
    Box("Tile_1_Twin", {1, 0}, {1, 1}, 2);
    struct Case {
        Vec2 point;
        std::uint32_t mask;
        const char* picked;
    };
    // At x = 0.5 the point is on the edge of Tile_0, Tile_1 and the twin, all of equal size with
    // centres 0.5 away, so the earliest wins. At 0.6 Tile_0 is out of the running, as it ends at
    // 0.5, and Tile_1 beats its twin by age.
    const Case cases[] = {
        {{0.2f, 0}, Trigger_System::k_All_Layers, "Tile_0"},
        {{0.5f, 0}, Trigger_System::k_All_Layers, "Tile_0"},   // on the seam: equal in all but age
        {{0.6f, 0}, Trigger_System::k_All_Layers, "Tile_1"},
        {{2.5f, 2}, Trigger_System::k_All_Layers, "Room"},
        {{0.2f, 0}, Trigger_System::Layer_Bit(1), "Room"},
        {{10, 10}, Trigger_System::k_All_Layers, nullptr},
    };
    for (const Case& c : cases) {
        Trigger_Shape* picked = m_Triggers.Pick_Point(c.point, c.mask);
        if (!c.picked) {
            EXPECT_EQ(picked, nullptr) << c.point.x << ", " << c.point.y;
            continue;
        }
        ASSERT_NE(picked, nullptr) << c.picked;
        EXPECT_EQ(picked->Get_Object().Get_Name(), c.picked);
    }
}

TEST_F(Trigger_System_Test, raycast_returns_the_nearest_hit_within_reach_and_mask)
{
    const float endless = std::numeric_limits<float>::infinity();
    Circle("Near", {3, 0}, 0.5f, 1);
    Circle("Near_Twin", {3, 0}, 0.5f, 1);
    Box("Middle", {6, 0}, {2, 2}, 2);
    Circle("Behind", {-3, 0}, 0.5f, 1);

    // The direction has length 2, but the distance comes back in world units: the near circle
    // begins at 3 - 0.5 = 2.5. Its twin is hit at the same distance, and the earlier shape wins.
    Trigger_System::Ray_Hit hit = m_Triggers.Raycast({0, 0}, {2, 0}, endless, Trigger_System::k_All_Layers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.m_Shape->Get_Object().Get_Name(), "Near");
    EXPECT_FLOAT_EQ(hit.m_Distance, 2.5f);
    EXPECT_FLOAT_EQ(hit.m_Point.x, 2.5f);

    // The mask lets the ray pass through the nearer circles on layer 1 and reach the box, whose
    // near side is at 6 - 1 = 5.
    hit = m_Triggers.Raycast({0, 0}, {1, 0}, endless, Trigger_System::Layer_Bit(2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.m_Shape->Get_Object().Get_Name(), "Middle");
    EXPECT_FLOAT_EQ(hit.m_Distance, 5.0f);

    // The nearest surface is at 2.5, beyond a reach of 2.
    EXPECT_FALSE(m_Triggers.Raycast({0, 0}, {1, 0}, 2.0f, Trigger_System::k_All_Layers));

    // Starts inside the box, which counts as a hit at distance 0.
    hit = m_Triggers.Raycast({6, 0}, {1, 0}, endless, Trigger_System::k_All_Layers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.m_Shape->Get_Object().Get_Name(), "Middle");
    EXPECT_EQ(hit.m_Distance, 0.0f);

    // No step runs between disabling the shape and the next ray, so the query must skip a disabled
    // shape by itself and fall through to the twin.
    Shape_Of(*Get_Engine().Get_Scenes().Find_Object_By_Name("Near")).Set_Enabled(false);
    hit = m_Triggers.Raycast({0, 0}, {1, 0}, endless, Trigger_System::k_All_Layers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.m_Shape->Get_Object().Get_Name(), "Near_Twin");
}

TEST_F(Trigger_System_Test, bad_query_arguments_find_nothing_and_say_so)
{
    Circle("Target", {0, 0}, 1.0f);
    std::vector<std::string> lines;
    Log::Set_Sink([&](Log_Level, std::string_view text) { lines.emplace_back(text); });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The target would be found by each of these four calls if its bad argument were a sound one,
    // so an empty result means the call was refused: a zero direction, a NaN reach, a negative
    // radius and a NaN point.
    EXPECT_FALSE(m_Triggers.Raycast({5, 0}, {0, 0}, 10.0f, Trigger_System::k_All_Layers));
    EXPECT_FALSE(m_Triggers.Raycast({5, 0}, {-1, 0}, nan, Trigger_System::k_All_Layers));
    std::vector<Trigger_Shape*> found;
    m_Triggers.Overlap_Circle({0, 0}, -1.0f, Trigger_System::k_All_Layers, found);
    m_Triggers.Overlap_Point({nan, 0}, Trigger_System::k_All_Layers, found);
    Log::Set_Sink({});
    EXPECT_TRUE(found.empty());
    // One message for each refused call, whether it is a ray or an overlap query.
    EXPECT_EQ(lines.size(), 4u);
}

// Built on the engine fixture directly, so no Trigger_System is ever added.
class Trigger_Shape_Without_System_Test : public test_support::Engine_Fixture {};

TEST_F(Trigger_Shape_Without_System_Test, shapes_do_nothing_when_there_is_no_system)
{
    // This fixture does not clear the list as the other one does, so calls left by an earlier test
    // would fail the check at the end.
    g_Calls.clear();
    for (const char* name : {"A", "B"}) {
        Scene_Object& object = Make_Object(name);
        object.Add_Component<Listener>(name);
        object.Add_Component<Trigger_Shape>();
    }
    Run_Frames(2);
    // Destroying an object covers the shape's way out as well: creating, stepping and removing
    // shapes must all work with no system to register with.
    Get_Scene().Get_Objects().front()->Destroy();
    Run_Frames(1);
    EXPECT_TRUE(g_Calls.empty());
}

} // namespace
