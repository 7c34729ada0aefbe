// Layout groups: columns, rows and grids with padding, spacing, alignment and expansion, and content-size fitting.
#include "engine/UI_Layout_Group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/UI_Grid_Layout.h"
#include "engine/UI_Horizontal_Layout.h"
#include "engine/UI_Text.h"
#include "engine/UI_Vertical_Layout.h"
#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;

// Checks where vertical, horizontal and grid layouts put their children, and how groups and texts
// shrink or grow to fit what they hold. The fixture supplies a 300x200 group; a test adds a layout
// component to it, fills it through Add_Children and compares each child's canvas rectangle with
// hand-worked numbers. Rectangles are in canvas units with y upward, so a column that starts at
// the top has falling y values. Comparisons allow a thousandth of a unit for float rounding.
void Expect_Rect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class UI_Layout_Group_Test : public test_support::UI_Test_Fixture {
protected:
    UI_Canvas& m_Canvas = Make_Canvas();
    // A 300x200 group with its lower-left corner at (100, 100).
    UI_Rect& m_Group = Make_Element(m_Canvas.Get_Object(), "Group", {100, 100, 300, 200});

    // Creates the children in the order of the sizes, which is also the order in which the layouts
    // place them. Only the size is set here; the position is left to the layout under test.
    std::vector<UI_Rect*> Add_Children(const std::vector<Vec2>& sizes)
    {
        std::vector<UI_Rect*> children;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            UI_Rect& child = UI_Rect::Create(m_Group.Get_Object(), "Child");
            child.Set_Size_Delta(sizes[i]);
            children.push_back(&child);
        }
        return children;
    }
};

TEST_F(UI_Layout_Group_Test, vertical_layout_stacks_from_the_top_with_padding_spacing_and_alignment)
{
    // Upper left: the first child hangs from y 295, so its bottom is 295 - 40 = 255, and the next
    // is at 255 - 10 - 20 = 225. Middle center: the 70-high block leaves (180 - 70) / 2 = 55 above
    // it, so the first child's bottom is 295 - 55 - 40 = 200.
    struct Case {
        const char* m_Name;
        UI_Align m_Align;
        bool m_Expand_Width;
        bool m_Expand_Height;
        std::vector<Rect> m_Expected;
    };
    // Padding left 10, right 20, top 5, bottom 15: the inner area is (110, 115) to (380, 295).
    const Case cases[] = {
        {"upper left", UI_Align::Upper_Left, false, false, {{110, 255, 50, 40}, {110, 225, 80, 20}}},
        {"middle center", UI_Align::Middle_Center, false, false, {{220, 200, 50, 40}, {205, 170, 80, 20}}},
        {"lower right", UI_Align::Lower_Right, false, false, {{330, 145, 50, 40}, {300, 115, 80, 20}}},
        {"stretched across", UI_Align::Upper_Left, true, false, {{110, 255, 270, 40}, {110, 225, 270, 20}}},
        // 180 inner height - 70 used = 110 shared out: 55 more each.
        {"sharing the height", UI_Align::Upper_Left, false, true, {{110, 200, 50, 95}, {110, 115, 80, 75}}},
    };
    auto& layout = m_Group.Get_Object().Add_Component<UI_Vertical_Layout>();
    // The order is left, right, top, bottom, as the inner area above shows.
    layout.Set_Padding({10, 20, 5, 15});
    layout.Set_Spacing(10);
    std::vector<UI_Rect*> children = Add_Children({{50, 40}, {80, 20}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Gives both children their own sizes again, so that whatever an earlier stretching case
        // did to them cannot carry over into this one.
        for (UI_Rect* child : children) child->Set_Size_Delta(child == children[0] ? Vec2{50, 40} : Vec2{80, 20});
        layout.Set_Child_Alignment(c.m_Align);
        layout.Set_Child_Force_Expand(c.m_Expand_Width, c.m_Expand_Height);
        // The rectangles are read without running a frame, so a changed setting has to show as
        // soon as Get_Rect is called.
        for (std::size_t i = 0; i < children.size(); ++i) Expect_Rect(children[i]->Get_Rect(), c.m_Expected[i]);
    }
}

TEST_F(UI_Layout_Group_Test, horizontal_layout_runs_left_to_right_and_skips_inactive_and_ignoring_children)
{
    auto& layout = m_Group.Get_Object().Add_Component<UI_Horizontal_Layout>();
    layout.Set_Spacing(5);
    layout.Set_Child_Alignment(UI_Align::Middle_Left);
    std::vector<UI_Rect*> children = Add_Children({{40, 40}, {60, 20}, {30, 30}, {10, 10}});
    children[1]->Get_Object().Set_Active(false);
    // An ignored child keeps its own anchors and position, and takes no room in the row.
    children[3]->Set_Ignore_Layout(true);
    children[3]->Set_Anchored_Position({7, 7});
    Run_Frames(1);
    Expect_Rect(children[0]->Get_Rect(), {100, 180, 40, 40});
    // The inactive second child leaves neither a gap nor a spacing: 100 + 40 + 5 = 145. Centred on
    // y 200, a height of 30 starts at 185.
    Expect_Rect(children[2]->Get_Rect(), {145, 185, 30, 30});
    // Still anchored to the middle of the group, this child is centred there and then moved by its
    // own (7, 7), giving (252, 202).
    Expect_Rect(children[3]->Get_Rect(), {100 + 150 - 5 + 7, 100 + 100 - 5 + 7, 10, 10});
    layout.Set_Child_Force_Expand(false, true);
    // Expanding the height alone stretches the child over the group's full 200 and leaves its
    // width at 40.
    Expect_Rect(children[0]->Get_Rect(), {100, 100, 40, 200});
}

TEST_F(UI_Layout_Group_Test, grid_fills_rows_of_cells_by_its_constraint)
{
    struct Case {
        const char* m_Name;
        UI_Grid_Constraint m_Constraint;
        int m_Count;
        // Two fixed rows for five children need 5 / 2 rounded up, which is 3 columns. The flexible
        // case also gives 3, so its count of 1 does not limit it.
        int m_Expected_Columns;
    };
    const Case cases[] = {
        {"as many as fit", UI_Grid_Constraint::Flexible, 1, 3},   // (300 - 10 + 10) / (80 + 10) = 3.3
        {"two columns", UI_Grid_Constraint::Fixed_Column_Count, 2, 2},
        {"two rows", UI_Grid_Constraint::Fixed_Row_Count, 2, 3},
    };
    auto& grid = m_Group.Get_Object().Add_Component<UI_Grid_Layout>();
    grid.Set_Cell_Size({80, 50});
    grid.Set_Spacing({10, 4});
    grid.Set_Padding({10, 0, 6, 0});
    // The 1x1 sizes are there to be replaced: each child must come out as large as a cell.
    std::vector<UI_Rect*> children = Add_Children({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        grid.Set_Constraint(c.m_Constraint, c.m_Count);
        EXPECT_EQ(grid.Get_Column_Count(5, 300), c.m_Expected_Columns);
        for (int i = 0; i < 5; ++i) {
            // Cells fill a row from the left before the next row starts below. With two columns
            // the fifth child (i = 4) is in column 0, row 2, so it sits at x 110 and y 300 - 6 -
            // 50 - 108 = 136.
            int column = i % c.m_Expected_Columns;
            int row = i / c.m_Expected_Columns;
            Expect_Rect(children[static_cast<std::size_t>(i)]->Get_Rect(),
                        {110.0f + 90.0f * static_cast<float>(column), 300.0f - 6.0f - 50.0f - 54.0f * static_cast<float>(row), 80, 50});
        }
    }
    // Centred, the block of cells sits in the middle of the padded area.
    grid.Set_Constraint(UI_Grid_Constraint::Fixed_Column_Count, 2);
    // The block is 2 * 80 + 10 = 170 wide and 3 * 50 + 2 * 4 = 158 high. The inner area is 290 x
    // 194, which leaves 60 on the left and 18 above.
    grid.Set_Child_Alignment(UI_Align::Middle_Center);
    // Block 170 x 158 inside the inner area (110, 100)-(400, 294).
    Expect_Rect(children[0]->Get_Rect(), {110 + 60, 294 - 18 - 50, 80, 50});
}

TEST_F(UI_Layout_Group_Test, content_size_fitting_grows_a_list_with_its_rows_also_when_nested)
{
    // A top-anchored list whose height fits its rows; one row is itself a fitted row of icons.
    m_Group.Set_Anchors({0, 1}, {0, 1});
    // With pivot and anchor both at the top left, that corner stays put while the list grows to
    // the right and downward.
    m_Group.Set_Pivot({0, 1});
    m_Group.Set_Anchored_Position({0, 0});
    auto& list = m_Group.Get_Object().Add_Component<UI_Vertical_Layout>();
    list.Set_Padding({0, 0, 10, 10});
    list.Set_Spacing(5);
    list.Set_Fit_To_Content(true, true);
    std::vector<UI_Rect*> rows = Add_Children({{100, 30}, {100, 30}});
    UI_Rect& icons = UI_Rect::Create(m_Group.Get_Object(), "Icons");
    auto& icon_Row = icons.Get_Object().Add_Component<UI_Horizontal_Layout>();
    // The outer list can only be sized once this row knows its own size, so the fitting has to
    // work from the inside out.
    icon_Row.Set_Fit_To_Content(true, true);
    icon_Row.Set_Spacing(2);
    for (int i = 0; i < 3; ++i) UI_Rect::Create(icons.Get_Object(), "Icon").Set_Size_Delta({40, 40});
    // Three icons and two gaps make 3 * 40 + 2 * 2 = 124 across.
    Expect_Rect(icons.Get_Rect(), {0, 720 - 10 - 30 - 5 - 30 - 5 - 40, 124, 40});
    // The height is 10 + 30 + 5 + 30 + 5 + 40 + 10 = 130. The width is that of the widest row, 124
    // rather than 100.
    Expect_Rect(m_Group.Get_Rect(), {0, 720 - 130, 124, 130});
    rows[0]->Get_Object().Set_Active(false);
    Run_Frames(1);
    // Hiding a row takes away its height and one spacing: 130 - 30 - 5 = 95.
    Expect_Rect(m_Group.Get_Rect(), {0, 720 - 95, 124, 95});
}

TEST_F(UI_Layout_Group_Test, a_text_that_fits_its_content_takes_the_size_of_its_lines)
{
    UI_Rect& label = UI_Rect::Create(m_Group.Get_Object(), "Label");
    auto& text = label.Get_Object().Add_Component<UI_Text>();
    text.Set_Font_Size(20);
    text.Set_Text("Hello");
    text.Set_Fit_To_Content(true, true);
    // The expected width comes from the active shaper itself, so the test does not depend on the
    // measurements of a particular font.
    Vec2 expected = Get_Active_Text_Shaper().Measure("Hello", 20, Font_Weight::Regular);
    Rect area = label.Get_Rect();
    EXPECT_NEAR(area.width, expected.x, 1e-3f);
    // A single line of text is one line height tall.
    EXPECT_NEAR(area.height, Get_Active_Text_Shaper().Get_Line_Height(20), 1e-3f);
}

} // namespace
