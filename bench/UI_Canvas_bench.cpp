// Benchmarks of the interface canvas: laying out, drawing and hit-testing a 200-element list panel.
#include "engine/UI_Canvas.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/Sprite_Atlas.h"
#include "engine/UI_Button.h"
#include "engine/UI_Horizontal_Layout.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Scroll_List.h"
#include "engine/UI_Text.h"
#include "engine/UI_Vertical_Layout.h"


namespace {

using namespace engine;

// The five are the row's own image, its icon, name, price and buy button; the viewport and the
// content column come on top of the 200.
constexpr int k_Rows = 40;   // five elements a row: 200

// A shop-like panel: a clipped scroll list whose content is a fitted column of rows, each a row
// layout of an icon, a rich-text name, a price with an inline coin, and a buy button.
struct Panel {
    // Built by its initialiser, so the scenes exist before the constructor body asks for them. The
    // raw pointers below refer to components in this engine's scene and are good only while it
    // lives.
    std::unique_ptr<Engine> m_Engine = std::make_unique<Engine>(Engine_Config{1, true});
    UI_Canvas* m_Canvas = nullptr;
    // One entry per row, in row order, so that a benchmark can rewrite the names without searching
    // the scene.
    std::vector<UI_Text*> m_Names;

    // Clipped: the list's viewport hides the rows scrolled out of it. Unclipped: every row is drawn.
    explicit Panel(bool clipped)
    {
        Screen::Set_Size({1080, 2400});
        Scene& scene = m_Engine->Get_Scenes().Get_Active_Scene();
        Scene_Object& root = scene.Create_Object("Canvas");
        m_Canvas = &root.Add_Component<UI_Canvas>();
        UI_Rect& viewport = UI_Rect::Create(root, "Viewport");
        viewport.Set_Stretch();
        viewport.Get_Object().Add_Component<UI_Image>();
        auto& list = viewport.Get_Object().Add_Component<UI_Scroll_List>();
        list.Set_Clipping(clipped);
        UI_Rect& content = UI_Rect::Create(viewport.Get_Object(), "Content");
        // Anchors and pivot share the edge y = 1, so that edge stays put while the fitted column
        // grows away from it.
        content.Set_Anchors({0, 1}, {1, 1});
        content.Set_Pivot({0.5f, 1});
        auto& column = content.Get_Object().Add_Component<UI_Vertical_Layout>();
        // Only the height follows the rows: 40 of 96 plus 39 gaps of 8 make 4152, more than the
        // 2400 of the screen, which gives clipping something to hide.
        column.Set_Fit_To_Content(false, true);
        column.Set_Child_Force_Expand(true, false);
        column.Set_Spacing(8);
        list.Set_Content(&content);
        for (int i = 0; i < k_Rows; ++i) {
            UI_Rect& row = UI_Rect::Create(content.Get_Object(), "Row");
            row.Set_Size_Delta({600, 96});
            row.Get_Object().Add_Component<UI_Image>().Set_Sprite("panel/row");
            auto& line = row.Get_Object().Add_Component<UI_Horizontal_Layout>();
            // The two 8s take 16 of the row's 96, leaving the 80 that each child is high.
            line.Set_Padding({12, 12, 8, 8});
            line.Set_Spacing(10);
            line.Set_Child_Alignment(UI_Align::Middle_Left);
            UI_Rect& icon = UI_Rect::Create(row.Get_Object(), "Icon");
            icon.Set_Size_Delta({80, 80});
            icon.Get_Object().Add_Component<UI_Image>().Set_Sprite("icon/turret");
            UI_Rect& name = UI_Rect::Create(row.Get_Object(), "Name");
            name.Set_Size_Delta({260, 80});
            auto& name_Text = name.Get_Object().Add_Component<UI_Text>();
            name_Text.Set_Text("Turret <color=#FFD040>level " + std::to_string(i + 1) + "</color> with a long description");
            m_Names.push_back(&name_Text);
            UI_Rect& price = UI_Rect::Create(row.Get_Object(), "Price");
            price.Set_Size_Delta({120, 80});
            auto& price_Text = price.Get_Object().Add_Component<UI_Text>();
            // The tag <sprite=0> in the text below is an index into this list, so entry 0 has to
            // be the coin.
            price_Text.Set_Sprites({"icon/coin"});
            price_Text.Set_Text("<sprite=0> " + std::to_string(100 * (i + 1)));
            UI_Rect& buy = UI_Rect::Create(row.Get_Object(), "Buy");
            buy.Set_Size_Delta({100, 80});
            buy.Get_Object().Add_Component<UI_Image>();
            buy.Get_Object().Add_Component<UI_Button>();
        }
        // One frame runs here so that first-frame work stays out of the timed loops.
        m_Engine->Run_Frames(1);
    }
    // The screen size is static and outlives the panel; without this the next user would inherit
    // 1080 by 2400.
    ~Panel() { Screen::Set_Size(Screen::k_Default_Size); }
};

void BM_UI_Canvas_Layout_And_Emit_200(benchmark::State& state)
{
    Panel panel(state.range(0) != 0);
    Draw_List list;
    for (auto _ : state) {
        // Without clearing, commands would pile up across iterations and the count reported after
        // the loop would cover more than the last picture.
        list.Clear();
        panel.m_Canvas->Emit_Draw_Commands(list);   // lays out afresh every picture
        benchmark::DoNotOptimize(list.Size());
    }
    state.counters["elements"] = panel.m_Canvas->Get_Element_Count();
    state.counters["commands"] = static_cast<double>(list.Size());
}
// Runs twice: 0 builds the unclipped panel, 1 the clipped one.
BENCHMARK(BM_UI_Canvas_Layout_And_Emit_200)->ArgName("clipped")->Arg(0)->Arg(1);

// The worst picture: every name changed, so each text breaks its lines again.
void BM_UI_Canvas_Relayout_All_Texts_200(benchmark::State& state)
{
    Panel panel(false);
    Draw_List list;
    int round = 0;
    for (auto _ : state) {
        // A new number each iteration keeps the text different from the previous one, so no name
        // is set to what it already holds.
        ++round;
        for (UI_Text* name : panel.m_Names) name->Set_Text("Turret level " + std::to_string(round) + " renamed");
        list.Clear();
        panel.m_Canvas->Emit_Draw_Commands(list);
        benchmark::DoNotOptimize(list.Size());
    }
}
BENCHMARK(BM_UI_Canvas_Relayout_All_Texts_200);

void BM_UI_Canvas_Raycast_200(benchmark::State& state)
{
    Panel panel(true);
    // Layout is brought up to date before timing, so the loop measures the hit test.
    panel.m_Canvas->Update_Layout();
    std::vector<Handle<UI_Graphic>> hits;
    for (auto _ : state) {
        // Emptied each time so hits don't accumulate; the vector keeps its capacity, sparing later
        // iterations the allocation.
        hits.clear();
        panel.m_Canvas->Raycast({500, 300}, hits);
        benchmark::DoNotOptimize(hits.size());
    }
}
BENCHMARK(BM_UI_Canvas_Raycast_200);

} // namespace
