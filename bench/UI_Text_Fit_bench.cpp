// Benchmarks of interface text laid out into its box: a label that fits, one that must shrink, and one left to overflow.
#include "engine/UI_Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"

namespace {

using namespace engine;

// One card label (the size of a panel card's name row) whose text changes every lay-out, so each
// iteration lays it out afresh as a refresh of the panel would.
struct Label {
    std::unique_ptr<Engine> m_Engine = std::make_unique<Engine>(Engine_Config{1, true});
    UI_Text* m_Text = nullptr;

    explicit Label(float min_Font_Size)
    {
        Scene_Object& root = m_Engine->Get_Scenes().Get_Active_Scene().Create_Object("Canvas");
        root.Add_Component<UI_Canvas>();
        UI_Rect& rect = UI_Rect::Create(root, "Name");
        rect.Set_Size_Delta({180, 42});
        m_Text = &rect.Get_Object().Add_Component<UI_Text>();
        m_Text->Set_Font_Size(21.0f);
        m_Text->Set_Shrink_To_Fit(min_Font_Size);
    }
};

void Run(benchmark::State& state, float min_Font_Size, const std::string& first, const std::string& second)
{
    Label label(min_Font_Size);
    bool flip = false;
    for (auto _ : state) {
        label.m_Text->Set_Text((flip = !flip) ? first : second);
        benchmark::DoNotOptimize(label.m_Text->Fit_Into({180.0f, 42.0f}, 1.0f));
    }
}

void BM_UI_Text_Fit_Label_That_Fits(benchmark::State& state) { Run(state, 11.0f, "Repair Station", "Air Conditioner"); }
void BM_UI_Text_Fit_Label_That_Shrinks(benchmark::State& state)
{
    Run(state, 11.0f, "Free: Inheritance (2 left)", "Miễn phí: Thừa kế (còn 2)");
}
void BM_UI_Text_Fit_Label_Left_To_Overflow(benchmark::State& state)
{
    Run(state, 0.0f, "Free: Inheritance (2 left)", "Miễn phí: Thừa kế (còn 2)");
}

BENCHMARK(BM_UI_Text_Fit_Label_That_Fits);
BENCHMARK(BM_UI_Text_Fit_Label_That_Shrinks);
BENCHMARK(BM_UI_Text_Fit_Label_Left_To_Overflow);

} // namespace
