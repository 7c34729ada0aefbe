// UI_Toggle: an on/off control that flips when tapped and shows a mark while on.
#pragma once

#include <functional>

#include "engine/Handle.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Event.h"
#include "engine/UI_Selectable.h"

namespace engine {

class UI_Toggle final : public UI_Selectable {
public:
    bool Is_On() const { return m_Is_On; }
    // Listeners hear only real changes; `notify` false changes quietly (restoring a saved setting).
    void Set_Is_On(bool on, bool notify = true);
    // Shown while on, hidden while off.
    void Set_Checkmark(Scene_Object* checkmark);
    UI_Event_Id Add_On_Value_Changed(const Life_Owner& owner, std::function<void(bool)> call)
    {
        return m_On_Value_Changed.Add(owner, std::move(call));
    }
    void Remove_On_Value_Changed(UI_Event_Id id) { m_On_Value_Changed.Remove(id); }

    void Start() override { Show_Checkmark(); }

protected:
    void On_Clicked() override { Set_Is_On(!m_Is_On); }

private:
    void Show_Checkmark();

    bool m_Is_On = false;
    Handle<Scene_Object> m_Checkmark;
    UI_Event<bool> m_On_Value_Changed;
};

} // namespace engine
