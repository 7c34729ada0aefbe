// Health_Bar_View: the bar over a monster — its background, its fill and its level label, drawn from the monster's health.
#pragma once

#include "engine/Handle.h"
#include "monsters/Health_Bar.h"

namespace engine {
class Scene_Object;
class Sprite_Renderer;
class World_Text;
}

// The pictures are the monster's own (its template places them at its body's anchors); this view only
// decides what they show: the fill's width is the health fraction, the background and fill show when
// the health says so, and the level label goes with the death.
class Health_Bar_View final : public Health_Bar_Drawing {
public:
    engine::Handle<engine::Sprite_Renderer> m_Obj_Bg;
    engine::Handle<engine::Sprite_Renderer> m_Obj_Progress;
    engine::Handle<engine::World_Text> m_Obj_Level;

    // Puts a view on `bar` (the object that holds the monster's Health_Bar) over these pictures.
    static Health_Bar_View& Attach(engine::Scene_Object& bar, engine::Sprite_Renderer& background,
                                   engine::Sprite_Renderer& fill, engine::World_Text* label);

    void Show_Health(const Health_Bar& health_Bar) override;
};
