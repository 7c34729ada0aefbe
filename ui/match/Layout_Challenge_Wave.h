// Layout_Challenge_Wave: the challenge display — the next-wave button with its countdown and fill bar, the wave bonus pop-up and the door-burn countdown.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Scene_Object;
class UI_Animator;
class UI_Button;
class UI_Image;
class UI_Text;
}
class Challenge_Waves;

// Only pictures and their places: what they show and when is the match's (match/Challenge_Waves),
// which is handed these objects when the scene is built. Everything starts hidden, so a story match
// never shows any of it. The button's tap goes to the match controller's next-wave handler.
class Layout_Challenge_Wave final : public engine::Component {
public:
    // Builds the layout under the canvas root.
    static Layout_Challenge_Wave& Create(engine::Scene_Object& canvas_Root);
    // Gives the waves their display objects.
    void Attach(Challenge_Waves& waves) const;

    // The button's holder (shown while a countdown runs) and the button in it.
    engine::Scene_Object* Get_Obj_Btn_Next_Wave() const { return m_Obj_Btn_Next_Wave.Get(); }
    engine::UI_Button* Get_Btn_Next_Wave() const { return m_Btn_Next_Wave.Get(); }
    engine::UI_Text* Get_Txt_Label_Next_Wave() const { return m_Txt_Label_Next_Wave.Get(); }
    engine::UI_Text* Get_Txt_Time_Challenge_Count_Down() const { return m_Txt_Time_Challenge_Count_Down.Get(); }
    engine::UI_Image* Get_Progress_Challenge_Count_Down() const { return m_Progress_Challenge_Count_Down.Get(); }
    engine::UI_Animator* Get_Anim_Btn_Spawn_Boss() const { return m_Anim_Btn_Spawn_Boss.Get(); }
    engine::UI_Animator* Get_Anim_Bonus_Coin() const { return m_Anim_Bonus_Coin.Get(); }
    engine::UI_Text* Get_Txt_Value_Coin_Bonus() const { return m_Txt_Value_Coin_Bonus.Get(); }
    engine::UI_Text* Get_Txt_Value_Energy_Bonus() const { return m_Txt_Value_Energy_Bonus.Get(); }
    engine::Scene_Object* Get_Layout_Burn() const { return m_Layout_Burn.Get(); }
    engine::UI_Image* Get_Progress_Burn() const { return m_Progress_Burn.Get(); }
    engine::UI_Image* Get_Icon_Burn() const { return m_Icon_Burn.Get(); }

private:
    engine::Handle<engine::Scene_Object> m_Obj_Btn_Next_Wave;
    engine::Handle<engine::UI_Button> m_Btn_Next_Wave;
    engine::Handle<engine::UI_Text> m_Txt_Label_Next_Wave;
    engine::Handle<engine::UI_Text> m_Txt_Time_Challenge_Count_Down;
    engine::Handle<engine::UI_Image> m_Progress_Challenge_Count_Down;
    engine::Handle<engine::UI_Animator> m_Anim_Btn_Spawn_Boss;
    engine::Handle<engine::UI_Animator> m_Anim_Bonus_Coin;
    engine::Handle<engine::UI_Text> m_Txt_Value_Coin_Bonus;
    engine::Handle<engine::UI_Text> m_Txt_Value_Energy_Bonus;
    engine::Handle<engine::Scene_Object> m_Layout_Burn;
    engine::Handle<engine::UI_Image> m_Progress_Burn;
    engine::Handle<engine::UI_Image> m_Icon_Burn;
};
