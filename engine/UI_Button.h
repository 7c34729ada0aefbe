// UI_Button: a control that raises its click callbacks when tapped.
#pragma once

#include <functional>

#include "engine/UI_Event.h"
#include "engine/UI_Selectable.h"

namespace engine {

class UI_Button final : public UI_Selectable {
public:
    // Each callback is owned by `owner` and dropped when it ends.
    UI_Event_Id Add_On_Click(const Life_Owner& owner, std::function<void()> call) { return m_On_Click.Add(owner, std::move(call)); }
    void Remove_On_Click(UI_Event_Id id) { m_On_Click.Remove(id); }
    void Remove_All_On_Click() { m_On_Click.Clear(); }
    std::size_t Get_Listener_Count() const { return m_On_Click.Count(); }
    // Clicks as a tap would, when the button is interactable (tutorial steps, keyboard shortcuts).
    void Click();

protected:
    void On_Clicked() override { m_On_Click.Invoke(); }

private:
    UI_Event<> m_On_Click;
};

} // namespace engine
