// Scene objects and components: life-cycle order, templates, activation, handles, destruction and loads.
#include "engine/Scene_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// Drives scene objects through whole frames and compares what their components were told with the
// order expected. Recorder components append "name:call" to this shared list, while Counter
// components only count their updates. A test usually builds objects, clears the list to drop the
// set-up calls, runs frames and then compares. Some effects are checked before a frame has run,
// such as waking or a handle going empty, and others only after one, such as destroy calls and
// scene loads.
std::vector<std::string> g_Calls;

// Writes every life-cycle call it receives, prefixed with its name.
class Recorder : public Component {
public:
    // The name is the prefix of each entry, which lets one list show how the calls of several
    // components interleave.
    explicit Recorder(std::string name) : m_Name(std::move(name)) {}
    void Awake() override { Note("awake"); }
    void On_Enable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void Fixed_Update() override { Note("fixed"); }
    void Late_Update() override { Note("late"); }
    void On_Disable() override { Note("disable"); }
    void On_Destroy() override { Note("destroy"); }
    void Note(const char* what) { g_Calls.push_back(m_Name + ":" + what); }
    std::string m_Name;
};

class Counter : public Component {
public:
    void Update() override { ++m_Updates; }
    int m_Updates = 0;
};

class Scene_Manager_Test : public test_support::Engine_Fixture {
protected:
    // The list is global and outlives each fixture, so entries left by an earlier test in the same
    // process would otherwise break the exact comparisons.
    Scene_Manager_Test() { g_Calls.clear(); }
    Scene_Manager& Get_Manager() { return Get_Engine().Get_Scenes(); }
};

TEST_F(Scene_Manager_Test, life_cycle_runs_in_documented_order)
{
    Make_Object("A").Add_Component<Recorder>("a");
    // Awake and enable run inside Add_Component, before any frame. Start is held back until the
    // next frame, where it comes ahead of the first fixed step.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:awake", "a:enable"}));
    g_Calls.clear();
    Run_Frames(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late"}));
}

TEST_F(Scene_Manager_Test, template_runs_awake_after_the_whole_template_is_built)
{
    // Calls are held back while the builder runs, so a component's Awake can already find children
    // that were added after it. Afterwards each component gets awake and enable as a pair, root
    // before child, rather than all the awakes first.
    Scene_Object& root = Get_Scene().Instantiate([](Scene_Object& object) {
        object.Add_Component<Recorder>("root");
        Scene_Object& child = object.Get_Scene().Create_Object("Child", &object);
        child.Add_Component<Recorder>("child");
        EXPECT_TRUE(g_Calls.empty());
    });
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"root:awake", "root:enable", "child:awake", "child:enable"}));
    EXPECT_EQ(root.Get_Child_Count(), 1);
}

TEST_F(Scene_Manager_Test, inactive_object_wakes_only_when_activated)
{
    Scene_Object& parent = Make_Object("Parent");
    parent.Set_Active(false);
    // The child is active itself but sits under an inactive parent, and that alone keeps its
    // components from waking or updating.
    Scene_Object& child = Make_Object("Child", &parent);
    auto& counter = child.Add_Component<Counter>();
    child.Add_Component<Recorder>("c");
    Run_Frames(3);
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(counter.m_Updates, 0);
    // Activation wakes the child's components within this call. The two frames after it then give
    // exactly two updates, so the three inactive frames are not made up for.
    parent.Set_Active(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c:awake", "c:enable"}));
    Run_Frames(2);
    EXPECT_EQ(counter.m_Updates, 2);
    // Drops the start and update calls of the two frames, leaving only what deactivation itself
    // causes. That is disable without destroy, since the object still exists.
    g_Calls.clear();
    parent.Set_Active(false);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c:disable"}));
}

TEST_F(Scene_Manager_Test, destroyed_object_reads_as_missing_through_every_handle_at_once)
{
    Scene_Object& parent = Make_Object("Parent");
    Scene_Object& child = Make_Object("Child", &parent);
    auto& recorder = child.Add_Component<Recorder>("c");
    Handle<Scene_Object> parent_Handle = parent;
    Handle<Scene_Object> child_Handle = child;
    Handle<Recorder> component_Handle = recorder;
    // Converted from a handle to the derived type, so it must go empty together with the handle it
    // was made from.
    Handle<Component> base_Handle = component_Handle;
    Run_Frames(1);
    g_Calls.clear();

    // Only the parent is destroyed, yet the child and its component must read as missing too. The
    // handles change at once, while the disable and destroy calls are put off until the frame
    // ends.
    parent.Destroy();
    EXPECT_FALSE(parent_Handle);
    EXPECT_FALSE(child_Handle);
    EXPECT_FALSE(component_Handle);
    EXPECT_FALSE(base_Handle);
    EXPECT_EQ(component_Handle.Get(), nullptr);
    EXPECT_TRUE(g_Calls.empty());   // the calls come at the end of the frame
    Run_Frames(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c:disable", "c:destroy"}));
    EXPECT_EQ(Get_Scene().Count_Live_Objects(), 0);
    EXPECT_TRUE(Get_Scene().Get_Objects().empty());
    EXPECT_FALSE(component_Handle);
}

TEST_F(Scene_Manager_Test, destroyed_component_stops_updating_and_its_object_lives_on)
{
    Scene_Object& object = Make_Object("Object");
    auto& counter = object.Add_Component<Counter>();
    object.Add_Component<Recorder>("r");
    Run_Frames(1);
    // The handle is taken while the counter is still alive. After the destroy the test goes
    // through the handle and the object, not through the counter reference.
    Handle<Counter> handle = counter;
    Get_Manager().Destroy_Component(counter);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.Get_Component<Counter>(), nullptr);
    Run_Frames(2);
    EXPECT_TRUE(object.Is_Alive());
    // Only the Recorder is left in the object's list once the frames have run.
    EXPECT_EQ(object.Get_All_Components().size(), 1u);
}

TEST_F(Scene_Manager_Test, world_transform_follows_parent_position_scale_and_mirroring)
{
    Scene_Object& parent = Make_Object("Parent");
    parent.Set_Position(Vec3{10.0f, 5.0f, 0.0f});
    parent.Set_Local_Scale(Vec2{2.0f, 2.0f});
    Scene_Object& child = Make_Object("Child", &parent);
    child.Set_Local_Position(Vec3{1.0f, 1.0f, -1.0f});
    // Local (1, 1) is scaled by 2 and added to (10, 5), which gives (12, 7). The scale has two
    // axes only, so z is simply added: 0 + -1 = -1.
    EXPECT_EQ(child.Get_Position(), (Vec3{12.0f, 7.0f, -1.0f}));
    // The version stands for the child's cached world transform. Nothing is set on the child
    // itself, so a changed number shows that the parent's change was passed down.
    const std::uint64_t version = child.Get_World_Version();
    parent.Set_Mirrored(true);
    EXPECT_NE(child.Get_World_Version(), version);   // a parent's move reaches the cached child
    // Mirroring flips the x offset alone: 10 - 2 = 8, while y stays at 7.
    EXPECT_EQ(child.Get_Position(), (Vec3{8.0f, 7.0f, -1.0f}));
    // The mirrored and scaled offset (-2, 2) turns into (-2, -2), which puts the child at (10 - 2,
    // 5 - 2) = (8, 3).
    parent.Set_Local_Rotation(90.0f);
    EXPECT_NEAR(child.Get_Position().x, 8.0f, 1e-5f);
    EXPECT_NEAR(child.Get_Position().y, 3.0f, 1e-5f);   // (-1, 1) scaled by 2, turned a quarter
    parent.Set_Local_Rotation(0.0f);
    // Setting a world position has to undo the parent's transform. Under a parent at (10, 5),
    // mirrored and scaled by 2, world (0, 0) corresponds to the local offset (5, -2.5).
    child.Set_Position(Vec3{0.0f, 0.0f, 0.0f});
    EXPECT_EQ(child.Get_Position(), (Vec3{0.0f, 0.0f, 0.0f}));
    // Re-parenting keeps the world position.
    child.Set_Parent(nullptr);
    EXPECT_EQ(child.Get_Position(), (Vec3{0.0f, 0.0f, 0.0f}));
}

TEST_F(Scene_Manager_Test, scene_load_destroys_the_old_scene_but_keeps_app_wide_objects)
{
    int built = 0;
    // The builder is stored and runs during a later frame, so the counter it captures by reference
    // has to outlive that frame.
    Get_Manager().Register_Scene("Home", [&](Scene& scene) {
        ++built;
        scene.Create_Object("Home_Canvas").Set_Tag("MainCamera");
    });
    Scene_Object& app_Wide = Make_Object("Sound");
    // Must come before the load, because the load destroys the objects of the old scene that were
    // not marked this way. "Local" is the unmarked counterpart.
    Get_Manager().Keep_Across_Scenes(app_Wide);
    Handle<Scene_Object> app_Handle = app_Wide;
    Handle<Scene_Object> local = Make_Object("Local");

    // Loading is only requested here and carried out in the next frame. The returned object is
    // kept so that its progress can be read again afterwards.
    auto load = Get_Manager().Load_Scene("Home");
    EXPECT_FALSE(load->m_Is_Done);
    Run_Frames(1);
    EXPECT_TRUE(load->m_Is_Done);
    EXPECT_FLOAT_EQ(load->m_Progress, 1.0f);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(local);
    EXPECT_TRUE(app_Handle);
    EXPECT_EQ(Get_Manager().Get_Active_Scene_Name(), "Home");
    EXPECT_NE(Get_Manager().Find_With_Tag("MainCamera"), nullptr);

    // An unknown name is reported as failed straight away, and the frame after it leaves "Home"
    // active instead of an empty scene.
    auto missing = Get_Manager().Load_Scene("Nowhere");
    EXPECT_TRUE(missing->m_Failed);
    Run_Frames(1);
    EXPECT_EQ(Get_Manager().Get_Active_Scene_Name(), "Home");
}

TEST_F(Scene_Manager_Test, components_made_during_update_start_next_frame)
{
    class Spawner : public Component {
    public:
        void Update() override
        {
            // The pointer doubles as a guard, so one object is made however many updates run.
            if (!m_Made) m_Made = &Get_Object().Get_Scene().Create_Object("Made").Add_Component<Counter>();
        }
        Counter* m_Made = nullptr;
    };
    auto& spawner = Make_Object("Spawner").Add_Component<Spawner>();
    Run_Frames(1);
    ASSERT_NE(spawner.m_Made, nullptr);
    // The new Counter was added in the middle of the update pass and must not join that pass. Its
    // count is 0 after this frame and 1 after the next.
    EXPECT_EQ(spawner.m_Made->m_Updates, 0);
    Run_Frames(1);
    EXPECT_EQ(spawner.m_Made->m_Updates, 1);
}

TEST_F(Scene_Manager_Test, engine_shutdown_tears_everything_down)
{
    Make_Object("A").Add_Component<Recorder>("a");
    Run_Frames(1);
    g_Calls.clear();
    // Destroys the engine directly, so nothing owned by it, nor Get_Engine(), may be used
    // afterwards. The calls can still be read because the list is global, and disable has to come
    // before destroy here as well.
    m_Engine.reset();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:disable", "a:destroy"}));
}

} // namespace

namespace {

TEST_F(Scene_Manager_Test, templates_are_found_by_name_and_unknown_names_make_nothing)
{
    engine::Template_Registry& templates = Get_Engine().Get_Templates();
    templates.Register("prefab/counter", [](Scene_Object& object) { object.Add_Component<Counter>(); });
    Scene_Object* made = templates.Instantiate(Get_Scene(), "prefab/counter");
    ASSERT_NE(made, nullptr);
    // The object is named after the part of the template name that follows the slash.
    EXPECT_EQ(made->Get_Name(), "counter");
    EXPECT_NE(made->Get_Component<Counter>(), nullptr);
    // An unknown name gives a null pointer, so callers have to check the result before using it.
    EXPECT_EQ(templates.Instantiate(Get_Scene(), "prefab/missing"), nullptr);
}

} // namespace
