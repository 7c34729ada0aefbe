// UI_Home: the home panel — balances, the night, the figure, play and challenge, mode and settings.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Handle.h"
#include "save/Lucky_Spin.h"

#include <string>

namespace engine {
class UI_Animator;
class UI_Button;
class UI_Image;
class UI_Text;
}
class Game_Content;
class Home_Counter;

// The first panel of the home scene. Play and challenge pass the energy gate (energy above 0 or
// unlimited) before a level list opens; without energy the refill panel opens instead and, when it
// refills by video, carries on with the same action. The challenge levels stay locked until the
// story has reached its third night.
//
// The characters button opens the character strip (the monsters in monster mode); the shop button
// opens the shop on its item tab, and the balances' plus buttons open it on its gem tab.
//
// A panel's button shows only when the home canvas has its panel; the gift and spin badges are worked
// out once a second on the home loop, and the perk and quest badges also follow the coin and quest
// signals.
class UI_Home final : public Base_UI {
public:
    // What the automatic pop-up check chooses.
    enum class Popup { None, Daily_Gift, Spin };
    // Seconds after an opening before its pop-up check.
    static constexpr double k_Delay_Check_Popup = 0.5;
    // A free spin comes back after this many seconds.
    static constexpr std::int64_t k_Spin_Period = Lucky_Spin::k_Free_Spin_Seconds;

    static UI_Home& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    // The pop-up the save calls for now (the first that applies: today's unclaimed gift, if its panel
    // has not opened in this run; else a free spin).
    static Popup Choose_Popup();
    // Whether a free spin is there: the free flag, or a whole period since the last one.
    static bool Check_Is_Free_Spin();

    void _Btn_Play_OnCLick();
    void _Btn_Challenge_Mode_On_Click();
    void _Btn_Change_Mode_OnClick();
    void _Btn_Setting_OnClick();
    void _Btn_Refill_Energy_OnClick();
    void _Btn_Shop_Character_OnClick();
    // Open the perk tree (and log the tap) and the quest panel.
    void _Btn_Perk_OnClick();
    void _Btn_Daily_Quest_OnClick();
    // The shop on its item tab, on its gem tab, and on its gem tab at the Money offer.
    void _Btn_Shop_On_Click();
    void _Btn_Shop_Coin_On_Click();
    void _Btn_Shop_Money_On_Click();
    void _Btn_Daily_Gift_OnClick();
    void _Btn_Spin_OnClick();

    // Runs `action` past the energy gate: at once with energy above 0 (or unlimited), else after a
    // refill by video in the refill panel.
    void Through_Energy_Gate(const std::function<void()>& action);

    // The quest badge: shown while any of the day's quests is unclaimed.
    void Update_Status_Alert_Quest();
    // The perk badge and the perk button's beat, while the first open perk is affordable.
    void Check_Alert_Skill();
    bool Get_Is_Quest_Badge() const { return m_Is_Quest_Badge; }
    bool Get_Is_Perk_Badge() const { return m_Is_Perk_Badge; }
    engine::UI_Button* Get_Btn_Perk() const { return m_Btn_Perk.Get(); }
    engine::UI_Button* Get_Btn_Daily_Quest() const { return m_Btn_Daily_Quest.Get(); }
    // The character strip and the figure, after the human's character, monster or skin changed.
    void Update_UI_Shop_Character();
    // The shop hint: a hand and a line at the shop button; the play hand hides meanwhile.
    void Show_Tut_Shop_Item();
    bool Get_Is_Tut_Shop_Shown() const;
    // The home spin button's countdown to the next free turn; empty puts its label back.
    void Set_Txt_Spin_Count_Down(const std::string& text);
    const std::string& Get_Txt_Spin() const;
    // The once-a-second refresh of the gift and spin badges.
    void Refresh_Per_Second();
    // The start check of the automatic pop-ups (once per home scene); marks the home ready.
    void Start_Check_Popup();
    // The per-opening check, once the home is ready.
    void Check_Open_UI_Daily_Gift();

    bool Get_Is_Challenge_Locked() const;
    bool Get_Is_Hand_Play_Shown() const;
    bool Get_Is_Gift_Badge() const { return m_Is_Gift_Badge; }
    bool Get_Is_Spin_Free() const { return m_Is_Spin_Free; }
    bool Get_Is_Ready_Check_Popup() const { return m_Is_Ready_Check_Popup; }
    Popup Get_Last_Popup() const { return m_Last_Popup; }
    const std::string& Get_Txt_Night() const;
    const std::string& Get_Txt_Challenge() const;
    const std::string& Get_Txt_Mode() const;
    const std::string& Get_Sprite_Figure() const;
    engine::UI_Button* Get_Btn_Play() const { return m_Btn_Play.Get(); }
    engine::UI_Button* Get_Btn_Challenge() const { return m_Btn_Challenge.Get(); }
    engine::UI_Button* Get_Btn_Change_Mode() const { return m_Btn_Change_Mode.Get(); }
    engine::UI_Button* Get_Btn_Setting() const { return m_Btn_Setting.Get(); }
    engine::UI_Button* Get_Btn_Shop_Character() const { return m_Btn_Shop_Character.Get(); }
    engine::UI_Button* Get_Btn_Shop() const { return m_Btn_Shop.Get(); }
    engine::UI_Button* Get_Btn_Daily_Gift() const { return m_Btn_Daily_Gift.Get(); }
    engine::UI_Button* Get_Btn_Spin() const { return m_Btn_Spin.Get(); }
    Home_Counter* Get_Counter_Coin() const { return m_Counter_Coin.Get(); }
    Home_Counter* Get_Counter_Money() const { return m_Counter_Money.Get(); }
    Home_Counter* Get_Counter_Energy() const { return m_Counter_Energy.Get(); }

    void Start() override;
    void On_Enable() override;
    void OnReadyOpenUI() override;

private:
    void Refresh_Texts();
    void Refresh_Challenge();
    void Refresh_Mode_And_Figure();
    void Open_Popup(Popup popup);
    void Open_Story_List();
    void Open_Challenge_List();

    const Game_Content* m_Content = nullptr;
    bool m_Is_Ready_Check_Popup = false;
    bool m_Is_Gift_Badge = false;
    bool m_Is_Spin_Free = false;
    bool m_Is_Quest_Badge = false;
    bool m_Is_Perk_Badge = false;
    Popup m_Last_Popup = Popup::None;
    engine::Handle<Home_Counter> m_Counter_Coin;
    engine::Handle<Home_Counter> m_Counter_Money;
    engine::Handle<Home_Counter> m_Counter_Energy;
    engine::Handle<engine::UI_Text> m_Txt_Night;
    engine::Handle<engine::UI_Image> m_Figure;
    engine::Handle<engine::UI_Button> m_Btn_Play;
    engine::Handle<engine::Scene_Object> m_Obj_Hand_Play;
    engine::Handle<engine::UI_Button> m_Btn_Challenge;
    engine::Handle<engine::Scene_Object> m_Obj_Challenge_Locked;
    engine::Handle<engine::Scene_Object> m_Obj_Challenge_Unlocked;
    engine::Handle<engine::UI_Text> m_Txt_Challenge_Locked;
    engine::Handle<engine::UI_Text> m_Txt_Challenge;
    engine::Handle<engine::UI_Button> m_Btn_Change_Mode;
    engine::Handle<engine::UI_Image> m_Icon_Mode;
    engine::Handle<engine::UI_Button> m_Btn_Setting;
    engine::Handle<engine::UI_Button> m_Btn_Daily_Gift;
    engine::Handle<engine::UI_Button> m_Btn_Spin;
    engine::Handle<engine::UI_Button> m_Btn_Shop_Character;
    engine::Handle<engine::UI_Button> m_Btn_Perk;
    engine::Handle<engine::UI_Button> m_Btn_Daily_Quest;
    engine::Handle<engine::UI_Animator> m_Anim_Perk;
    engine::Handle<engine::UI_Button> m_Btn_Shop;
    engine::Handle<engine::Scene_Object> m_Obj_Tut_Shop;
    engine::Handle<engine::UI_Text> m_Txt_Tut_Shop;
    std::string m_Txt_Spin_Count_Down;
    Signal_Subscription m_Loop_Subscription;
    Signal_Subscription m_Coin_Subscription;
    Signal_Subscription m_Quest_Subscription;
};
