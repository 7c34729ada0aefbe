// Component enable state and the timed-work conveniences that route to the engine's services.
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Routine.h"

namespace engine {

Component::~Component() = default;

bool Component::Is_Active_And_Enabled() const
{
    // While the object is being built this is false, even if every other condition holds.
    return Is_Alive() && m_Enabled && m_Object && m_Object->Is_Active_In_Hierarchy() && !m_Object->m_Building;
}

void Component::Set_Enabled(bool enabled)
{
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // The new flag is already stored, so a component on an inactive or unfinished object remembers
    // the choice, but no life-cycle call is made from here.
    if (!Is_Alive() || !m_Object || m_Object->m_Building || !m_Object->Is_Active_In_Hierarchy()) return;
    Scene_Manager& manager = m_Object->Get_Scene().Get_Manager();
    if (enabled) {
        if (!m_Enable_Called) {
            // Set before the call, so that an On_Enable which disables its own component still
            // gets the matching On_Disable.
            m_Enable_Called = true;
            On_Enable();
        }
        // Switching a started component off and on repeats On_Enable but does not queue Start
        // again.
        if (!m_Started) manager.Queue_Start(*this);
    } else if (m_Enable_Called) {
        // Cleared first for the same reason: enabling again from inside On_Disable reaches
        // On_Enable.
        m_Enable_Called = false;
        On_Disable();
    }
}

void Component::Invoke(std::string_view name, double delay, std::function<void()> call, Time_Kind kind)
{
    Engine::Get().Get_Scheduler().Invoke(*this, name, delay, std::move(call), kind);
}

void Component::Schedule_Call(std::string_view name, double delay, std::function<void()> call, Time_Kind kind)
{
    Engine::Get().Get_Scheduler().Schedule_Call(*this, name, delay, std::move(call), kind);
}

void Component::Invoke_Repeating(std::string_view name, double delay, double interval, std::function<void()> call,
                                 Time_Kind kind)
{
    Engine::Get().Get_Scheduler().Invoke_Repeating(*this, name, delay, interval, std::move(call), kind);
}

// The component is passed along with the name, so the name is looked up for this owner.
void Component::Cancel_Invoke(std::string_view name) { Engine::Get().Get_Scheduler().Cancel(*this, name); }
void Component::Cancel_Invoke() { Engine::Get().Get_Scheduler().Cancel_All(*this); }

bool Component::Is_Invoking(std::string_view name) const
{
    return Engine::Get().Get_Scheduler().Is_Pending(*this, name);
}

Routine_Id Component::Start_Routine(Routine routine)
{
    // The routine is moved into the engine's routine service with this component as owner; the
    // returned id is what Stop_Routine takes.
    return Engine::Get().Get_Routines().Start(*this, std::move(routine));
}

void Component::Stop_Routine(Routine_Id id) { Engine::Get().Get_Routines().Stop(id); }
// Stops by instance id, whereas Stop_Routine needs just the routine's own id.
void Component::Stop_All_Routines() { Engine::Get().Get_Routines().Stop_All(Get_Instance_Id()); }

} // namespace engine
