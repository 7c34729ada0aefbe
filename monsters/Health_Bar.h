// Health_Bar: a monster's health — current and maximum, the changes and their callbacks, and what its bar should show.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>

class Health_Bar;

// What draws a health bar. The model tells it after every change; it never reads the drawing back, so
// a bar with no drawing (a headless match, a test) keeps the same health.
class Health_Bar_Drawing : public engine::Component {
public:
    virtual void Show_Health(const Health_Bar& health_Bar) = 0;
};

// The health value lives here and only here: the monster's brain asks it to change and hears back when
// it reached 0 or its maximum. It also holds what the bar above the monster should show — the fill
// (the fraction left), whether the background and fill show, and whether the level label shows — and
// hands that to the drawing beside it on the same object (found when it wakes).
//
// With auto-hide on, a plain show request shows the bar only while health is below the maximum; a
// forced request shows or hides it regardless. Once dead, nothing changes any more.
class Health_Bar final : public engine::Component {
public:
    using Action = std::function<void()>;

    // Default true: the bar is shown only while not full.
    bool m_Is_Auto_Hide_Health_Bar = true;

    bool Check_Is_Full_Health() const { return m_Curr_Health >= m_Max_Health; }
    // Current over maximum; 0 with no maximum.
    float Get_Percent_Curr_Health() const;
    float Get_Max_Health() const { return m_Max_Health; }
    float Get_Curr_Health() const { return m_Curr_Health; }
    void Set_Percent_Curr_Health(float percent);
    // The fraction that would remain after `damage` (not below 0), changing nothing.
    float Get_Percent_Health_Feature(float damage) const;

    void Set_Show_Progress(bool is_Show);
    void Set_Force_Show_Progress(bool is_Show);
    // With `is_Force_Full_Health` the current health becomes the new maximum; otherwise it stays.
    void Increae_Max_Health(float max_Health, bool is_Force_Full_Health);
    // Adds `percent` of the maximum; on reaching it, clamps, hides the bar and calls `action_Full_Health`;
    // the third form otherwise calls `action_Increase_Done`.
    void Increase_Curr_Health(float percent, const Action& action_Full_Health);
    void Increase_Curr_Health(float percent, const Action& action_Increase_Done, const Action& action_Full_Health);
    void Increase_Curr_Health_By_Number(float amount, const Action& action_Full_Health);
    // Shows the bar and subtracts `damage`. At or below 0: health 0, the bar and the level label hidden,
    // then `action_Died` (every time it is called at 0: the caller must tell a second death apart).
    // Otherwise `action_Take_Damage_Done`.
    void Take_Damage(float damage, const Action& action_Died, const Action& action_Take_Damage_Done);
    // Current health = 30 % of the maximum.
    void Set_Immortal();
    // The fill empties and the bar stops changing; `is_Force` also hides the background, the fill and
    // the level label.
    void Update_State_Die(bool is_Force);

    // ---- What the drawing shows ----
    bool Get_Is_Die() const { return m_Is_Die; }
    bool Get_Is_Show_Progress() const { return m_Is_Show_Progress; }
    bool Get_Is_Show_Level() const { return m_Is_Show_Level; }
    // The fill's x scale: the health fraction, 0 once dead.
    float Get_Progress() const { return m_Progress; }

    void Awake() override;

private:
    void Add_Health(float amount, const Action& action_Increase_Done, const Action& action_Full_Health);
    void Changed();

    float m_Max_Health = 100.0f;
    float m_Curr_Health = 100.0f;
    bool m_Is_Die = false;
    bool m_Is_Show_Progress = false;
    bool m_Is_Show_Level = true;
    float m_Progress = 1.0f;
    engine::Handle<Health_Bar_Drawing> m_Drawing;
};
