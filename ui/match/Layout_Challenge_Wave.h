// Layout_Challenge_Wave: the challenge display — the next-wave button with its countdown and fill bar, the wave bonus pop-up and the door-burn countdown.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "match/Challenge_Waves.h"

namespace engine {
class Scene_Object;
class UI_Animator;
class UI_Button;
class UI_Image;
class UI_Text;
}

// Only pictures and their places: what they show and when is the match's (match/Challenge_Waves),
// which is handed these objects when the scene is built. Everything starts hidden, so a story match
// never shows any of it. The button's tap goes to the match controller's next-wave handler.
class Layout_Challenge_Wave final : public engine::Component {
public:
    // Builds the layout under the canvas root.
    static Layout_Challenge_Wave& Create(engine::Scene_Object& canvas_Root);
    // Gives the waves their display objects.
    void Attach(Challenge_Waves& waves) const { waves.m_Display = m_Display; }

    // The handles the waves are given; the holder of the button is what shows and hides.
    const Challenge_Wave_Display& Get_Display() const { return m_Display; }
    engine::UI_Button* Get_Btn_Next_Wave() const { return m_Btn_Next_Wave.Get(); }
    engine::UI_Text* Get_Txt_Label_Next_Wave() const { return m_Txt_Label_Next_Wave.Get(); }

private:
    Challenge_Wave_Display m_Display;
    engine::Handle<engine::UI_Button> m_Btn_Next_Wave;
    engine::Handle<engine::UI_Text> m_Txt_Label_Next_Wave;
};
