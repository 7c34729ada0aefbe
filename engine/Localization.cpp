// The current-language state and its listeners.
#include "engine/Localization.h"

#include "engine/Log.h"

namespace engine {

namespace {

// Keeps one process-wide language choice as an index into a list of names, together with callbacks
// tied to the lives of their owners. Add_Listener stores a weak life beside each callback.
// Set_Current_Language finds the name, moves the index, calls the listeners whose owners still
// live and then drops the dead ones.
struct Listener {
    Weak_Life m_Owner;
    std::function<void()> m_Call;
};

struct State {
    std::vector<std::string> m_Names{"English", "Vietnamese"};
    std::size_t m_Current = 0;
    std::vector<Listener> m_Listeners;
};

State& Get_State()
{
    static State state;
    return state;
}

} // namespace

const std::vector<std::string>& Localization::Get_Language_Names() { return Get_State().m_Names; }

const std::string& Localization::Get_Language_By_Index(int index)
{
    const auto& names = Get_State().m_Names;
    // With two names, -1 and 2 both give names[0]; the sign is tested first, so the cast only sees
    // non-negative values.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return names[0];
    return names[static_cast<std::size_t>(index)];
}

const std::string& Localization::Get_Current_Language() { return Get_State().m_Names[Get_State().m_Current]; }

bool Localization::Is_Known_Language(std::string_view name)
{
    for (const std::string& known : Get_State().m_Names)
        if (known == name) return true;
    return false;
}

bool Localization::Set_Current_Language(std::string_view name)
{
    State& state = Get_State();
    for (std::size_t i = 0; i < state.m_Names.size(); ++i) {
        if (state.m_Names[i] != name) continue;
        // Moved before any callback runs, so a listener that asks for the current language already
        // gets the new one.
        state.m_Current = i;
        // A copy, so a listener may add listeners while being told.
        std::vector<Listener> listeners = state.m_Listeners;
        // Life is tested just before each call, so an owner destroyed by an earlier listener is
        // skipped.
        for (const Listener& listener : listeners)
            if (listener.m_Owner.Is_Alive()) listener.m_Call();
        // Prunes the stored list, not the copy, so listeners added during the calls stay for the
        // next change.
        std::erase_if(state.m_Listeners, [](const Listener& l) { return !l.m_Owner.Is_Alive(); });
        return true;
    }
    Log::Warning("unknown language '", name, "'; the language stays ", state.m_Names[state.m_Current]);
    return false;
}

void Localization::Add_Listener(const Life_Owner& owner, std::function<void()> call)
{
    if (owner.Is_Alive() && call) Get_State().m_Listeners.push_back({owner.Get_Weak_Life(), std::move(call)});
}

void Localization::Reset()
{
    Get_State().m_Current = 0;
    Get_State().m_Listeners.clear();
}

} // namespace engine
