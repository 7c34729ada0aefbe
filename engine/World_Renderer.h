// World_Renderer: base of the components that draw in the world, and the one draw source that visits them all.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Draw_List.h"
#include "engine/Sorting_Layer_type.h"

namespace engine {

// Sprites, shapes, world texts and particles sign up here while they are enabled; a single draw source
// asks each of them for its commands when a picture is made. One registry rather than one draw source
// per picture keeps the source list short and the insertion order (the last sorting key) stable: a
// renderer keeps its place until it is disabled, so equal-order pictures never swap from frame to frame.
class World_Renderer : public Component {
public:
    ~World_Renderer() override;

    Sorting_Layer Get_Sorting_Layer() const { return m_Sorting_Layer; }
    void Set_Sorting_Layer(Sorting_Layer layer) { m_Sorting_Layer = layer; }
    int Get_Order_In_Layer() const { return m_Order_In_Layer; }
    void Set_Order_In_Layer(int order) { m_Order_In_Layer = order; }
    bool Is_Visible() const { return m_Visible; }
    void Set_Visible(bool visible) { m_Visible = visible; }

    // Derived classes that override these call the base first.
    void On_Enable() override;
    void On_Disable() override;

    // Adds every enabled, visible renderer's commands in registration order.
    static void Emit_All(Draw_List& list);
    static std::size_t Get_Registered_Count();

protected:
    virtual void Emit_World_Commands(Draw_List& list) = 0;
    // A world command with this renderer's layer and order filled in.
    Draw_Command Make_Command(Draw_Kind kind) const;

private:
    friend class World_Renderer_Registry;
    static constexpr std::size_t k_Not_Registered = static_cast<std::size_t>(-1);

    Sorting_Layer m_Sorting_Layer = Sorting_Layer::Items;
    int m_Order_In_Layer = 0;
    bool m_Visible = true;
    std::size_t m_Registry_Slot = k_Not_Registered;
};

} // namespace engine
