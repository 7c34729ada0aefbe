// The registry of world renderers and the draw source that reads it.
#include "engine/World_Renderer.h"

#include <vector>

namespace engine {

// Slots of disabled renderers are left empty and squeezed out later, so that leaving is O(1) and the
// others keep their relative order.
class World_Renderer_Registry final : public Draw_Source {
public:
    static World_Renderer_Registry& Get()
    {
        static World_Renderer_Registry registry;
        return registry;
    }

    void Add(World_Renderer& renderer)
    {
        if (renderer.m_Registry_Slot != World_Renderer::k_Not_Registered) return;
        if (m_Live == 0) Draw_Sources::Add(this);
        renderer.m_Registry_Slot = m_Slots.size();
        m_Slots.push_back(&renderer);
        ++m_Live;
    }

    void Remove(World_Renderer& renderer)
    {
        std::size_t slot = renderer.m_Registry_Slot;
        if (slot == World_Renderer::k_Not_Registered) return;
        m_Slots[slot] = nullptr;
        renderer.m_Registry_Slot = World_Renderer::k_Not_Registered;
        --m_Live;
        if (m_Live == 0) {
            m_Slots.clear();
            Draw_Sources::Remove(this);
        } else if (!m_Emitting && m_Slots.size() > 64 && m_Live < m_Slots.size() / 2) {
            // Headless runs never draw, so the squeeze cannot wait for the next picture.
            Compact();
        }
    }

    void Emit_Draw_Commands(Draw_List& list) override
    {
        if (m_Live != m_Slots.size()) Compact();
        // By index, without squeezing: a renderer that enables or disables another while emitting
        // only adds or empties a slot.
        m_Emitting = true;
        for (std::size_t i = 0; i < m_Slots.size(); ++i) {
            World_Renderer* renderer = m_Slots[i];
            // A renderer destroyed this frame stays signed up until the frame ends, but is not drawn.
            if (renderer && renderer->m_Visible && renderer->Is_Alive()) renderer->Emit_World_Commands(list);
        }
        m_Emitting = false;
    }

    std::size_t Count() const { return m_Live; }

private:
    void Compact()
    {
        std::size_t kept = 0;
        for (World_Renderer* renderer : m_Slots)
            if (renderer) {
                renderer->m_Registry_Slot = kept;
                m_Slots[kept++] = renderer;
            }
        m_Slots.resize(kept);
    }

    std::vector<World_Renderer*> m_Slots;
    std::size_t m_Live = 0;
    bool m_Emitting = false;
};

World_Renderer::~World_Renderer() { World_Renderer_Registry::Get().Remove(*this); }

void World_Renderer::On_Enable() { World_Renderer_Registry::Get().Add(*this); }
void World_Renderer::On_Disable() { World_Renderer_Registry::Get().Remove(*this); }

void World_Renderer::Emit_All(Draw_List& list) { World_Renderer_Registry::Get().Emit_Draw_Commands(list); }
std::size_t World_Renderer::Get_Registered_Count() { return World_Renderer_Registry::Get().Count(); }

Draw_Command World_Renderer::Make_Command(Draw_Kind kind) const
{
    Draw_Command command;
    command.m_Kind = kind;
    command.m_Space = Draw_Space::World;
    command.m_Sorting_Layer = static_cast<std::int16_t>(m_Sorting_Layer);
    command.m_Order = m_Order_In_Layer;
    return command;
}

} // namespace engine
