// Health_Bar_View: the fill and the visibility of a monster's bar and label, from its Health_Bar.
#include "ui/match/Health_Bar_View.h"

#include "engine/Scene_Object.h"
#include "engine/Sprite_Renderer.h"
#include "engine/World_Text.h"

// Attach puts the view on the bar's own object and keeps handles to pictures it does not create.
// Show_Health then copies the health's current answers into them, testing each handle first, so a
// bar without a label still draws the rest.
Health_Bar_View& Health_Bar_View::Attach(engine::Scene_Object& bar, engine::Sprite_Renderer& background,
                                         engine::Sprite_Renderer& fill, engine::World_Text* label)
{
    auto& view = bar.Add_Component<Health_Bar_View>();
    view.m_Obj_Bg = &background;
    view.m_Obj_Progress = &fill;
    view.m_Obj_Level = label;
    return view;
}

void Health_Bar_View::Show_Health(const Health_Bar& health_Bar)
{
    const bool is_Shown = health_Bar.Get_Is_Show_Progress();
    if (engine::Sprite_Renderer* background = m_Obj_Bg.Get()) background->Set_Enabled(is_Shown);
    if (engine::Sprite_Renderer* fill = m_Obj_Progress.Get()) {
        fill->Set_Enabled(is_Shown);
        // Written even while the bar is hidden, so the fill already carries this progress when it
        // is next enabled.
        fill->Set_Fill(engine::Fill_Method::Horizontal, health_Bar.Get_Progress());
    }
    if (engine::World_Text* label = m_Obj_Level.Get()) label->Set_Enabled(health_Bar.Get_Is_Show_Level());
}
