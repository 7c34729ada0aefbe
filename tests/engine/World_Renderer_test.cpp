// The world renderer registry: who is asked to draw, in which order, and that leaving keeps the others' order.
#include "engine/World_Renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Draw_List.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// Emits one command whose order field carries its identity.
class Tagged_Renderer final : public World_Renderer {
public:
    explicit Tagged_Renderer(int id) : m_Id(id) {}

protected:
    void Emit_World_Commands(Draw_List& list) override
    {
        Draw_Command command = Make_Command(Draw_Kind::Filled_Rect);
        command.m_Order = m_Id;
        list.Add(command);
    }

private:
    int m_Id;
};

class World_Renderer_Test : public test_support::Engine_Fixture {
protected:
    Tagged_Renderer& Make(int id) { return Make_Object("R").Add_Component<Tagged_Renderer>(id); }

    std::vector<int> Emitted_Ids()
    {
        Draw_List list;
        World_Renderer::Emit_All(list);
        std::vector<int> ids;
        for (const Draw_Command& command : list.Get_Commands()) ids.push_back(command.m_Order);
        return ids;
    }
};

TEST_F(World_Renderer_Test, renderers_draw_in_the_order_they_were_enabled)
{
    Make(1);
    Tagged_Renderer& second = Make(2);
    Make(3);
    EXPECT_EQ(Emitted_Ids(), (std::vector<int>{1, 2, 3}));

    second.Set_Enabled(false);
    EXPECT_EQ(Emitted_Ids(), (std::vector<int>{1, 3}));
    second.Set_Enabled(true);   // coming back is joining again, at the end
    EXPECT_EQ(Emitted_Ids(), (std::vector<int>{1, 3, 2}));
}

TEST_F(World_Renderer_Test, hidden_inactive_and_destroyed_renderers_are_not_drawn)
{
    Tagged_Renderer& hidden = Make(1);
    Tagged_Renderer& inactive = Make(2);
    Tagged_Renderer& destroyed = Make(3);
    Make(4);
    hidden.Set_Visible(false);
    inactive.Get_Object().Set_Active(false);
    destroyed.Get_Object().Destroy();
    // Destroyed this frame: not drawn even before the frame ends and it leaves the registry.
    EXPECT_EQ(Emitted_Ids(), (std::vector<int>{4}));
    Run_Frames(1);
    EXPECT_EQ(World_Renderer::Get_Registered_Count(), 2u);
}

TEST_F(World_Renderer_Test, many_leaving_renderers_keep_the_survivors_in_order)
{
    std::vector<Tagged_Renderer*> all;
    for (int i = 0; i < 300; ++i) all.push_back(&Make(i));
    std::vector<int> expected;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0) expected.push_back(i);
        else all[static_cast<std::size_t>(i)]->Set_Enabled(false);
    }
    EXPECT_EQ(World_Renderer::Get_Registered_Count(), expected.size());
    EXPECT_EQ(Emitted_Ids(), expected);
}

TEST_F(World_Renderer_Test, the_registry_is_one_draw_source_while_anything_is_registered)
{
    const std::size_t before = Draw_Sources::Count();
    Tagged_Renderer& a = Make(1);
    Make(2);
    EXPECT_EQ(Draw_Sources::Count(), before + 1);
    m_Engine.reset();   // tearing the world down unregisters everything
    EXPECT_EQ(Draw_Sources::Count(), before);
    (void)a;
}

} // namespace
