// Base_UI: the panel base every screen derives from, with its open and close life cycle.
#pragma once

#include <functional>

#include "core/Enums_type.h"
#include "engine/Component.h"

class Item_Support;
class Item_Skill_Tree;
class Base_Turret;
struct Model_Info_Turret;
struct Model_Price;

using Action = std::function<void()>;

// Opening a panel shows its object; the opening hook runs once per opening, and for a panel opened
// before it ever started, exactly once when it starts. A panel that overrides one of the parameterised
// openers stores its arguments and then calls the plain Open_UI(); derived classes that override an
// opener should bring the others back into scope with `using Base_UI::Open_UI;`.
class Base_UI : public engine::Component {
public:
    bool isUIOpening = false;
    bool isStart = false;

    virtual void OnThemeChange() {}
    virtual void OnReadyOpenUI() {}
    virtual void Perpare_Before_Close_UI() {}

    virtual void Open_UI(Action action) { (void)action; }
    virtual void Open_UI(From_UI from_UI) { (void)from_UI; }
    virtual void Open_UI(Type_Item_Support type_Item_Support, int amount) { (void)type_Item_Support; (void)amount; }
    virtual void Open_UI(From_UI prev_UI, From_UI from_UI, Type_Money type_Money)
    {
        (void)prev_UI; (void)from_UI; (void)type_Money;
    }
    virtual void Open_UI(From_UI prev_UI, From_UI from_UI, Type_Tab_Shop type_Tab_Shop, Type_Money type_Money)
    {
        (void)prev_UI; (void)from_UI; (void)type_Tab_Shop; (void)type_Money;
    }
    virtual void Open_UI(int total_Open) { (void)total_Open; }
    virtual void Open_UI(Type_Character skin_Character) { (void)skin_Character; }
    virtual void Open_UI(Type_Notice_In_Game type_Notice) { (void)type_Notice; }
    virtual void Open_UI(Action action_Success, Action action_Fail, int number_Save)
    {
        (void)action_Success; (void)action_Fail; (void)number_Save;
    }
    virtual void Open_UI(Status_Win_Lose status_Win_Lose) { (void)status_Win_Lose; }
    virtual void Open_UI(int time_Countdown, Action actionClose) { (void)time_Countdown; (void)actionClose; }
    virtual void Open_UI(int total_Coin, int total_Blood, int energy, bool is_Force_Energy, Action action_Close)
    {
        (void)total_Coin; (void)total_Blood; (void)energy; (void)is_Force_Energy; (void)action_Close;
    }
    virtual void Open_UI(Type_Mission_Tut type_Mission) { (void)type_Mission; }
    virtual void Open_UI(Item_Support* item_Support) { (void)item_Support; }
    virtual void Open_UI(Item_Skill_Tree* item_Skill_Tree) { (void)item_Skill_Tree; }
    virtual void Open_UI(bool is_Character, Type_Player type_Boss, Type_Character type_Character, bool is_Trying_Skin_2)
    {
        (void)is_Character; (void)type_Boss; (void)type_Character; (void)is_Trying_Skin_2;
    }
    virtual void Open_UI(bool is_Character, Type_Player type_Boss, Type_Character type_Character)
    {
        (void)is_Character; (void)type_Boss; (void)type_Character;
    }
    virtual void Open_UI(Base_Turret* base_Turret, Type_Player type_Player, const Model_Info_Turret& model_Info_Turret,
                         const Model_Price& price_Current)
    {
        (void)base_Turret; (void)type_Player; (void)model_Info_Turret; (void)price_Current;
    }
    virtual void Open_UI(Base_Turret* base_Turret, Type_Player type_Player) { (void)base_Turret; (void)type_Player; }

    // The start step; derived panels that override it call Base_UI::Start() first.
    void Start() override;
    virtual void Close_UI();
    virtual void _Btn_Close_OnClick();
    virtual void Play_Anim_Close_UI() {}
    virtual void _Btn_Close_With_Anim_OnClick();

    void Open_UI();
    void OnReadyStart();
};
