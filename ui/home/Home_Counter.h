// Home_Counter: a currency counter of the home screens — gems, Money, or playing energy with its refill clock.
#pragma once

#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/Tween.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Scene_Object;
class UI_Button;
class UI_Text;
}

// The home screens' ShowCoinNumber, Show_Blood_Number and Show_Energy_Number in one: the balance of
// the save, drawn again whenever its change signal rises. A counting effect may hold the shown number
// while it runs from an old balance to the new one (the reward notice does this).
//
// The energy counter also shows the refill clock of Playing_Energy (the one model every display
// reads): the whole periods that passed while the game was closed are credited whenever it is enabled,
// and once a second while energy is below the cap. It shows "7/10" and the time to the next unit, or
// the unlimited mark.
class Home_Counter final : public engine::Component {
public:
    enum class Kind { Coin, Money, Energy };

    static Home_Counter& Create(engine::Scene_Object& parent, std::string name, Kind kind, engine::Vec2 anchor,
                                engine::Vec2 position, float width = 190.0f);

    Kind Get_Kind() const { return m_Kind; }
    const std::string& Get_Text() const;
    // "25:00" while energy is below the cap; empty otherwise and for the currencies.
    const std::string& Get_Txt_Count_Down() const;
    bool Get_Is_Counting() const { return m_Count.Is_Active(); }
    engine::UI_Button* Get_Button() const { return m_Button.Get(); }

    // Redraws from the save, unless a counting effect holds the number.
    void Refresh();
    // Runs the shown number from `from` to `to` over `seconds` of real time, then redraws from the
    // save and calls `done` (also when there is no change to show).
    void Play_Count(int from, int to, double seconds, std::function<void()> done);

    void On_Enable() override;
    void On_Disable() override;

private:
    void Tick_Energy();
    void Show(int value);

    Kind m_Kind = Kind::Coin;
    engine::Handle<engine::UI_Text> m_Txt_Value;
    engine::Handle<engine::UI_Text> m_Txt_Count_Down;
    engine::Handle<engine::Scene_Object> m_Icon_Infinity;
    engine::Handle<engine::UI_Button> m_Button;
    Signal_Subscription m_Subscription;
    engine::Tween m_Count;
};
