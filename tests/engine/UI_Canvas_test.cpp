// The canvas: hit-test order, canvas groups, clipping, several canvases, and the commands a picture gets.
#include "engine/UI_Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/UI_Canvas_Group.h"
#include "engine/UI_Scroll_List.h"
#include "engine/UI_Text.h"
#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;

// Builds small trees of images on a canvas and checks two walks over them: raycasts, which list
// elements topmost first, and drawing, which emits commands from back to front. Both follow
// hierarchy order, with children above their parent and later siblings above earlier ones. Hits()
// turns a raycast into object names so that a test can compare whole lists. Rectangles are
// relative to the parent with y up, while raycasts take window points and draw commands use window
// pixels with y down. Several tests add a second canvas to check which one wins.
class UI_Canvas_Test : public test_support::UI_Test_Fixture {
protected:
    UI_Canvas& m_Canvas = Make_Canvas();

    std::vector<std::string> Hits(UI_Canvas& canvas, Vec2 canvas_Point)
    {
        std::vector<Handle<UI_Graphic>> hits;
        // Raycast expects window coordinates, so the canvas point is converted here and the tests
        // can stay in the units they lay elements out in.
        canvas.Raycast(Window(canvas_Point), hits);
        std::vector<std::string> names;
        for (const Handle<UI_Graphic>& hit : hits) names.push_back(hit->Get_Object().Get_Name());
        return names;
    }
    std::vector<std::string> Hits(Vec2 canvas_Point) { return Hits(m_Canvas, canvas_Point); }
};

using Names = std::vector<std::string>;

TEST_F(UI_Canvas_Test, raycast_lists_elements_under_the_point_topmost_first)
{
    Scene_Object& root = m_Canvas.Get_Object();
    UI_Image& panel = Make_Image(root, "Panel", {100, 100, 400, 300});
    Make_Image(panel.Get_Object(), "Button", {50, 50, 100, 40});
    Make_Image(panel.Get_Object(), "Badge", {130, 80, 40, 40});
    Make_Image(root, "Overlay", {0, 0, 150, 150});
    // Button covers (150, 150) to (250, 190) and Badge (230, 180) to (270, 220), so the point lies
    // in the small area they share. Badge comes first as the later sibling.
    EXPECT_EQ(Hits({240, 185}), (Names{"Badge", "Button", "Panel"}));
    // Inside Overlay, which ends at 150, and inside Panel, which starts at 100, but short of both
    // of Panel's children.
    EXPECT_EQ(Hits({120, 120}), (Names{"Overlay", "Panel"}));
    EXPECT_EQ(Hits({700, 700}), Names{});
    // Elements that are not raycast targets (texts by default) are seen through.
    UI_Text& label = UI_Rect::Create(root, "Label").Get_Object().Add_Component<UI_Text>();
    // Stretched over the whole canvas, so the label is under any point tested and only its raycast
    // flag decides whether it is listed.
    label.Get_Object().Get_Component<UI_Rect>()->Set_Stretch();
    EXPECT_EQ(Hits({120, 120}), (Names{"Overlay", "Panel"}));
    label.Set_Raycast_Target(true);
    EXPECT_EQ(Hits({120, 120}), (Names{"Label", "Overlay", "Panel"}));
}

TEST_F(UI_Canvas_Test, hidden_disabled_and_non_blocking_elements_let_the_pointer_through)
{
    Scene_Object& root = m_Canvas.Get_Object();
    Make_Image(root, "Back", {0, 0, 500, 500});
    UI_Image& popup = Make_Image(root, "Popup", {100, 100, 200, 200});
    Make_Image(popup.Get_Object(), "Close", {150, 150, 40, 40});
    // Close covers 250 to 290 on both axes, so this point is over all three images.
    const Vec2 on_Close{270, 270};
    ASSERT_EQ(Hits(on_Close), (Names{"Close", "Popup", "Back"}));

    auto& group = popup.Get_Object().Add_Component<UI_Canvas_Group>();
    // The group speaks for its whole branch: Popup and its child Close both drop out.
    group.Set_Blocks_Raycasts(false);
    EXPECT_EQ(Hits(on_Close), Names{"Back"});
    group.Set_Blocks_Raycasts(true);
    group.Set_Alpha(0.0f);   // invisible but still in the way, as authored
    EXPECT_EQ(Hits(on_Close), (Names{"Close", "Popup", "Back"}));
    group.Set_Interactable(false);   // refuses input but still blocks
    EXPECT_EQ(Hits(on_Close), (Names{"Close", "Popup", "Back"}));

    // Disabling the image component removes that image alone, and its child can still be hit.
    // Deactivating the object, as done next, takes the whole branch out.
    popup.Set_Enabled(false);
    EXPECT_EQ(Hits(on_Close), (Names{"Close", "Back"}));
    popup.Get_Object().Set_Active(false);
    EXPECT_EQ(Hits(on_Close), Names{"Back"});
}

TEST_F(UI_Canvas_Test, a_scroll_viewport_clips_hits_and_drawing_of_its_content)
{
    Scene_Object& root = m_Canvas.Get_Object();
    UI_Image& viewport = Make_Image(root, "Viewport", {100, 100, 200, 200});
    viewport.Get_Object().Add_Component<UI_Scroll_List>();
    Make_Image(viewport.Get_Object(), "Inside", {10, 10, 50, 50});
    Make_Image(viewport.Get_Object(), "Sticking_Out", {150, 150, 100, 100});   // reaches (350, 350)
    Make_Image(root, "After", {0, 0, 20, 20});
    // The point is inside Sticking_Out, which spans 250 to 350, but beyond the viewport's edge at
    // 300, so clipping must reject it.
    EXPECT_EQ(Hits({320, 320}), Names{});
    EXPECT_EQ(Hits({280, 280}), (Names{"Sticking_Out", "Viewport"}));

    Draw_List list;
    m_Canvas.Emit_Draw_Commands(list);
    std::vector<Draw_Kind> kinds;
    for (const Draw_Command& command : list.Get_Commands()) kinds.push_back(command.m_Kind);
    // The viewport's own image is drawn before the clip is pushed, and the clip is popped before
    // the next sibling, so After is not cut off by it.
    EXPECT_EQ(kinds, (std::vector<Draw_Kind>{Draw_Kind::Filled_Rect, Draw_Kind::Clip_Push, Draw_Kind::Filled_Rect,
                                             Draw_Kind::Filled_Rect, Draw_Kind::Clip_Pop, Draw_Kind::Filled_Rect}));
    // The viewport's top edge is at y = 300 from the bottom of a canvas 720 high, which puts it at
    // 720 - 300 = 420 from the top.
    EXPECT_EQ(list.Get_Commands()[1].m_Rect, (Rect{100, 420, 200, 200}));   // window pixels, y down
}

TEST_F(UI_Canvas_Test, pictures_follow_hierarchy_order_and_skip_hidden_branches)
{
    Scene_Object& root = m_Canvas.Get_Object();
    UI_Image& a = Make_Image(root, "A", {0, 0, 10, 10});
    UI_Image& a1 = Make_Image(a.Get_Object(), "A1", {0, 0, 5, 5});
    UI_Image& b = Make_Image(root, "B", {20, 0, 10, 10});
    UI_Image& b1 = Make_Image(b.Get_Object(), "B1", {0, 0, 5, 5});
    UI_Image& c = Make_Image(root, "C", {40, 0, 10, 10});
    // The red byte serves as a label: each image gets its own number, so the order of drawing can
    // be read back from the commands.
    a.Set_Color(Color::From_Bytes(1, 0, 0));
    a1.Set_Color(Color::From_Bytes(2, 0, 0));
    b.Set_Color(Color::From_Bytes(3, 0, 0));
    b1.Set_Color(Color::From_Bytes(4, 0, 0));
    c.Set_Color(Color::From_Bytes(5, 0, 0));
    auto drawn = [&] {
        Draw_List list;
        m_Canvas.Emit_Draw_Commands(list);
        std::vector<int> order;
        for (const Draw_Command& command : list.Get_Commands()) {
            EXPECT_EQ(command.m_Space, Draw_Space::Screen);
            // Colour channels are floats, so the byte is rounded to the nearest integer; plain
            // truncation could turn 3 into 2.
            order.push_back(static_cast<int>(command.m_Color.r * 255.0f + 0.5f));
        }
        return order;
    };
    EXPECT_EQ(drawn(), (std::vector<int>{1, 2, 3, 4, 5}));
    b.Get_Object().Set_Active(false);
    EXPECT_EQ(drawn(), (std::vector<int>{1, 2, 5}));
    b.Get_Object().Set_Active(true);
    auto& group = a.Get_Object().Add_Component<UI_Canvas_Group>();
    group.Set_Alpha(0.0f);
    // Zero alpha drops A and its child from the picture altogether, although an invisible element
    // can still be hit by a raycast.
    EXPECT_EQ(drawn(), (std::vector<int>{3, 4, 5}));
    // Alpha multiplies down through nested groups.
    group.Set_Alpha(0.5f);
    a1.Get_Object().Add_Component<UI_Canvas_Group>().Set_Alpha(0.5f);
    Draw_List list;
    m_Canvas.Emit_Draw_Commands(list);
    EXPECT_NEAR(list.Get_Commands()[0].m_Color.a, 0.5f, 1e-6f);
    // A1 sits under both groups, so its alpha is 0.5 * 0.5 = 0.25, while A is affected by its own
    // group alone.
    EXPECT_NEAR(list.Get_Commands()[1].m_Color.a, 0.25f, 1e-6f);
}

TEST_F(UI_Canvas_Test, the_canvas_draws_above_the_world_only_while_enabled)
{
    EXPECT_GT(m_Canvas.Get_Draw_Priority(), 0);
    auto sources = Draw_Sources::Get_Sorted();
    EXPECT_NE(std::find(sources.begin(), sources.end(), &m_Canvas), sources.end());
    m_Canvas.Get_Object().Set_Active(false);
    // The list is fetched again because the earlier copy would still hold the canvas.
    sources = Draw_Sources::Get_Sorted();
    EXPECT_EQ(std::find(sources.begin(), sources.end(), &m_Canvas), sources.end());
}

TEST_F(UI_Canvas_Test, the_pointer_is_over_the_interface_only_on_a_raycast_target_of_any_canvas)
{
    Make_Image(m_Canvas.Get_Object(), "Button", {100, 100, 100, 100});
    UI_Canvas& overlay = Make_Canvas("Overlay");
    // Placed above the first canvas by priority, which decides between canvases where both have
    // something under the point.
    overlay.Set_Draw_Priority(500);
    Make_Image(overlay.Get_Object(), "Toast", {600, 600, 100, 50});
    struct Case {
        Vec2 m_Canvas_Point;
        bool m_Over;
        UI_Canvas* m_Top;
    };
    const Case cases[] = {
        {{150, 150}, true, &m_Canvas},
        {{650, 620}, true, &overlay},
        {{400, 400}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Canvas_Point.x << "," << c.m_Canvas_Point.y);
        Inject(Input_Event::Mouse_Move(Window(c.m_Canvas_Point)));
        // The input object learns the pointer position when a frame handles the event;
        // Find_Top_Canvas_At takes the point directly and does not depend on it.
        Run_Frames(1);
        EXPECT_EQ(m_Input->Is_Pointer_Over_UI(), c.m_Over);
        EXPECT_EQ(UI_Canvas::Find_Top_Canvas_At(Window(c.m_Canvas_Point)), c.m_Top);
    }
    // A lower canvas under a higher one: the higher one is on top where both have something.
    Make_Image(m_Canvas.Get_Object(), "Under_Toast", {600, 600, 100, 50});
    // Under_Toast was created last but sits on the lower canvas, so creation order must not beat
    // priority.
    EXPECT_EQ(UI_Canvas::Find_Top_Canvas_At(Window({650, 620})), &overlay);
    std::vector<Handle<UI_Graphic>> all;
    UI_Canvas::Raycast_All(Window({650, 620}), all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Get_Object().Get_Name(), "Toast");
}

TEST_F(UI_Canvas_Test, a_canvas_nested_in_another_is_drawn_and_hit_only_by_itself)
{
    UI_Image& popup_Root = Make_Image(m_Canvas.Get_Object(), "Popup_Canvas", {0, 0, 50, 50});
    // From here on the branch belongs to the inner canvas, and the outer one has to stop at this
    // object in both hit tests and drawing.
    UI_Canvas& inner = popup_Root.Get_Object().Add_Component<UI_Canvas>();
    inner.Set_Draw_Priority(200);
    Make_Image(popup_Root.Get_Object(), "Popup_Button", {600, 300, 100, 100});
    Make_Image(m_Canvas.Get_Object(), "Hud", {0, 600, 100, 100});
    // Popup_Button covers this point, yet the outer canvas must not report it.
    EXPECT_EQ(Hits({650, 350}), Names{});
    EXPECT_EQ(Hits(inner, {650, 350}), (Names{"Popup_Button", "Popup_Canvas"}));   // its own image covers the screen
    Draw_List outer_List;
    m_Canvas.Emit_Draw_Commands(outer_List);
    // The one command is Hud; neither the popup's image nor its button is drawn by the outer
    // canvas.
    EXPECT_EQ(outer_List.Size(), 1u);
    Draw_List inner_List;
    inner.Emit_Draw_Commands(inner_List);
    EXPECT_EQ(inner_List.Size(), 2u);   // its own full-screen image and the button
    EXPECT_EQ(UI_Canvas::Find_Top_Canvas_At(Window({650, 350})), &inner);
}

TEST_F(UI_Canvas_Test, a_destroyed_element_is_never_hit_or_drawn)
{
    UI_Image& image = Make_Image(m_Canvas.Get_Object(), "Doomed", {0, 0, 100, 100});
    ASSERT_EQ(Hits({50, 50}), Names{"Doomed"});
    image.Get_Object().Destroy();
    // Checked before any frame runs: the element must stop being hit as soon as Destroy is called,
    // even if its removal is completed later.
    EXPECT_EQ(Hits({50, 50}), Names{});
    Run_Frames(1);
    EXPECT_EQ(Hits({50, 50}), Names{});
    Draw_List list;
    m_Canvas.Emit_Draw_Commands(list);
    EXPECT_EQ(list.Size(), 0u);
}

} // namespace
