// The trigger system: spatial hash upkeep, the contact set with its ordered delivery, and the overlap queries.
#include "engine/Trigger_System.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace engine {

namespace {

// A shape spanning more cells than this goes on the short list of large shapes instead.
constexpr float k_Max_Cells_Per_Shape = 64.0f;
// Cell indices beyond this are treated as off the map (they would not fit the key).
constexpr float k_Max_Cell_Index = 1.0e9f;

std::uint64_t Cell_Key(int x, int y)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

bool Is_Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool Is_Finite(const Trigger_Shape::Geometry& geometry)
{
    return Is_Finite(geometry.m_Center) && std::isfinite(geometry.m_Radius) && Is_Finite(geometry.m_Half_Size);
}

bool Id_Less(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2)
{
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

bool By_Creation(const Trigger_Shape* a, const Trigger_Shape* b) { return a->Get_Instance_Id() < b->Get_Instance_Id(); }

} // namespace

Trigger_System::Trigger_System(float cell_Size)
{
    if (std::isfinite(cell_Size) && cell_Size > 0.0f) m_Cell_Size = cell_Size;
    else
        Log::Warning("trigger system: cell size ", cell_Size, " is not a positive number; using ", k_Default_Cell_Size);
    m_Inverse_Cell_Size = 1.0f / m_Cell_Size;
    std::fill(std::begin(m_Layer_Matrix), std::end(m_Layer_Matrix), k_All_Layers);
}

Trigger_System::~Trigger_System()
{
    // Shapes outlive a system only when the engine is torn down out of order; leave them unregistered.
    for (Proxy& proxy : m_Proxies)
        if (proxy.m_Shape) proxy.m_Shape->m_Registered = false;
}

std::uint32_t Trigger_System::Layer_Bit(int layer)
{
    return layer >= 0 && layer < k_Layer_Count ? 1u << layer : 0u;
}

void Trigger_System::Set_Layers_Interact(int layer_A, int layer_B, bool interact)
{
    if (!Layer_Bit(layer_A) || !Layer_Bit(layer_B)) {
        Log::Warning("trigger system: no layer pair (", layer_A, ", ", layer_B, "); layers are 0 to ",
                     k_Layer_Count - 1);
        return;
    }
    const std::uint32_t before_A = m_Layer_Matrix[layer_A];
    const std::uint32_t before_B = m_Layer_Matrix[layer_B];
    if (interact) {
        m_Layer_Matrix[layer_A] |= Layer_Bit(layer_B);
        m_Layer_Matrix[layer_B] |= Layer_Bit(layer_A);
    } else {
        m_Layer_Matrix[layer_A] &= ~Layer_Bit(layer_B);
        m_Layer_Matrix[layer_B] &= ~Layer_Bit(layer_A);
    }
    if (before_A != m_Layer_Matrix[layer_A] || before_B != m_Layer_Matrix[layer_B]) m_Matrix_Changed = true;
}

bool Trigger_System::Get_Layers_Interact(int layer_A, int layer_B) const
{
    if (!Layer_Bit(layer_A) || !Layer_Bit(layer_B)) return false;
    return (m_Layer_Matrix[layer_A] & Layer_Bit(layer_B)) != 0;
}

bool Trigger_System::Layers_Interact(const Proxy& a, const Proxy& b) const
{
    return (m_Layer_Matrix[a.m_Layer] & b.m_Layer_Bit) != 0;
}

// ---- registration -------------------------------------------------------------------------------

void Trigger_System::Register(Trigger_Shape& shape)
{
    if (shape.m_Registered) return;
    std::uint32_t slot;
    if (!m_Free_Slots.empty()) {
        slot = m_Free_Slots.back();
        m_Free_Slots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_Proxies.size());
        m_Proxies.emplace_back();
    }
    Proxy& proxy = m_Proxies[slot];
    proxy = Proxy{};
    proxy.m_Shape = &shape;
    proxy.m_Object = &shape.Get_Object();
    proxy.m_Id = shape.Get_Instance_Id();
    shape.m_Registered = true;
    shape.m_Proxy_Slot = slot;
    ++shape.m_Registration;
    shape.Get_Object().Add_Watcher();
    m_Any_Needs_Refresh = true;
    Mark_Moved(slot);
}

void Trigger_System::Mark_Moved(std::uint32_t slot)
{
    Proxy& proxy = m_Proxies[slot];
    if (proxy.m_Moved) return;
    proxy.m_Moved = true;
    m_Moved_Slots.push_back(slot);
}

void Trigger_System::Unregister(Trigger_Shape& shape)
{
    if (!shape.m_Registered) return;
    ++m_Epoch;
    const std::uint32_t slot = shape.m_Proxy_Slot;
    Remove_From_Grid(slot, m_Proxies[slot]);
    // Contacts in identity order, so pending exits keep that order too.
    std::erase_if(m_Contacts, [&](const Contact& contact) {
        if (contact.m_Slot_A != slot && contact.m_Slot_B != slot) return false;
        if (contact.m_Told) {
            Trigger_Shape* a = m_Proxies[contact.m_Slot_A].m_Shape;
            Trigger_Shape* b = m_Proxies[contact.m_Slot_B].m_Shape;
            m_Pending_Exits.push_back({Call::Exit, a, b, contact.m_Id_A, contact.m_Id_B, a->m_Registration,
                                       b->m_Registration, contact.m_Told});
        }
        return true;
    });
    m_Proxies[slot] = Proxy{};
    m_Free_Slots.push_back(slot);
    shape.m_Registered = false;
    shape.Get_Object().Remove_Watcher();
}

void Trigger_System::Forget_Shape(Trigger_Shape& shape)
{
    Unregister(shape);
    // Its memory is released at the end of this frame, so the exits it still owes go out now.
    std::vector<Delivery> owed;
    std::erase_if(m_Pending_Exits, [&](const Delivery& exit) {
        if (exit.m_A != &shape && exit.m_B != &shape) return false;
        owed.push_back(exit);
        return true;
    });
    for (const Delivery& exit : owed) Deliver_Exit(exit);
}

void Trigger_System::Drop_Shape(Trigger_Shape& shape)
{
    Unregister(shape);
    std::erase_if(m_Pending_Exits, [&](const Delivery& exit) { return exit.m_A == &shape || exit.m_B == &shape; });
}

// ---- spatial hash -------------------------------------------------------------------------------

bool Trigger_System::Compute_Cells(const Rect& bounds, float max_Cells, Cell_Range& cells) const
{
    const float x0 = std::floor(bounds.x * m_Inverse_Cell_Size);
    const float y0 = std::floor(bounds.y * m_Inverse_Cell_Size);
    const float x1 = std::floor(bounds.Right() * m_Inverse_Cell_Size);
    const float y1 = std::floor(bounds.Top() * m_Inverse_Cell_Size);
    // Written so that NaN fails too.
    if (!(std::fabs(x0) < k_Max_Cell_Index && std::fabs(y0) < k_Max_Cell_Index && std::fabs(x1) < k_Max_Cell_Index &&
          std::fabs(y1) < k_Max_Cell_Index))
        return false;
    if ((x1 - x0 + 1.0f) * (y1 - y0 + 1.0f) > max_Cells) return false;
    cells = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
    return true;
}

void Trigger_System::Place_In_Grid(std::uint32_t slot, Proxy& proxy)
{
    Cell_Range cells;
    const bool large = !Compute_Cells(proxy.m_Bounds, k_Max_Cells_Per_Shape, cells);
    if (proxy.m_In_Grid && proxy.m_Large == large && (large || cells == proxy.m_Cells)) return;
    Remove_From_Grid(slot, proxy);
    if (large) {
        m_Large.push_back(slot);
    } else {
        for (int y = cells.y0; y <= cells.y1; ++y)
            for (int x = cells.x0; x <= cells.x1; ++x) m_Grid[Cell_Key(x, y)].push_back(slot);
    }
    proxy.m_In_Grid = true;
    proxy.m_Large = large;
    proxy.m_Cells = cells;
}

void Trigger_System::Remove_From_Grid(std::uint32_t slot, Proxy& proxy)
{
    if (!proxy.m_In_Grid) return;
    auto take_Out = [slot](std::vector<std::uint32_t>& list) {
        auto found = std::find(list.begin(), list.end(), slot);
        if (found == list.end()) return;
        *found = list.back();
        list.pop_back();
    };
    if (proxy.m_Large) {
        take_Out(m_Large);
    } else {
        // Emptied cells are kept: a map has few cells, and re-creating them as bodies walk would churn.
        for (int y = proxy.m_Cells.y0; y <= proxy.m_Cells.y1; ++y)
            for (int x = proxy.m_Cells.x0; x <= proxy.m_Cells.x1; ++x) {
                auto cell = m_Grid.find(Cell_Key(x, y));
                if (cell != m_Grid.end()) take_Out(cell->second);
            }
    }
    proxy.m_In_Grid = false;
}

void Trigger_System::Gather(const Rect& bounds, std::vector<std::uint32_t>& out)
{
    out.clear();
    if (++m_Stamp == 0) {
        for (Proxy& proxy : m_Proxies) proxy.m_Stamp = 0;
        m_Stamp = 1;
    }
    auto take = [&](std::uint32_t slot) {
        Proxy& proxy = m_Proxies[slot];
        if (proxy.m_Stamp == m_Stamp) return;
        proxy.m_Stamp = m_Stamp;
        out.push_back(slot);
    };
    // Beyond as many cells as there are shapes, visiting every shape is cheaper than the cells.
    Cell_Range cells;
    if (!Compute_Cells(bounds, static_cast<float>(m_Proxies.size()), cells)) {
        for (std::uint32_t slot = 0; slot < m_Proxies.size(); ++slot)
            if (m_Proxies[slot].m_In_Grid) take(slot);
        return;
    }
    for (int y = cells.y0; y <= cells.y1; ++y)
        for (int x = cells.x0; x <= cells.x1; ++x) {
            auto cell = m_Grid.find(Cell_Key(x, y));
            if (cell == m_Grid.end()) continue;
            for (std::uint32_t slot : cell->second) take(slot);
        }
    for (std::uint32_t slot : m_Large) take(slot);
}

// ---- keeping proxies current ---------------------------------------------------------------------

void Trigger_System::Refresh(std::uint32_t slot)
{
    Proxy& proxy = m_Proxies[slot];
    const Scene_Object& object = *proxy.m_Object;
    // Nothing about the object's place changed since the last look: skip reading it at all.
    if (!proxy.m_Needs_Refresh && object.Get_World_Version() == proxy.m_Last_World_Version &&
        object.Get_Layer() == proxy.m_Layer)
        return;
    proxy.m_Last_World_Version = object.Get_World_Version();
    const Vec2 position = object.Get_Position_2D();
    const Vec2 scale = object.Get_Lossy_Scale();
    const int layer = object.Get_Layer();
    if (!proxy.m_Needs_Refresh && position == proxy.m_Last_Position && scale == proxy.m_Last_Scale &&
        layer == proxy.m_Layer)
        return;
    proxy.m_Needs_Refresh = false;
    proxy.m_Last_Position = position;
    proxy.m_Last_Scale = scale;
    proxy.m_Layer = layer;
    proxy.m_Layer_Bit = Layer_Bit(layer);
    proxy.m_Geometry = proxy.m_Shape->Place(position, scale);
    proxy.m_Bounds = proxy.m_Geometry.Get_Bounds();
    Mark_Moved(slot);
    const bool finite = Is_Finite(proxy.m_Geometry);
    proxy.m_Usable = finite && proxy.m_Layer_Bit != 0 && proxy.m_Geometry.Has_Area();
    if ((!finite || proxy.m_Layer_Bit == 0) && !proxy.m_Warned) {
        proxy.m_Warned = true;
        if (!finite)
            Log::Warning("trigger shape on '", object.Get_Name(), "' has no finite place (position ", position.x, ", ",
                         position.y, "; scale ", scale.x, ", ", scale.y, "); it touches nothing until it has");
        else
            Log::Warning("trigger shape on '", object.Get_Name(), "' is on layer ", layer, ", outside 0 to ",
                         k_Layer_Count - 1, "; it touches nothing until it is moved to a valid layer");
    }
    if (proxy.m_Usable) Place_In_Grid(slot, proxy);
    else Remove_From_Grid(slot, proxy);
}

void Trigger_System::Sync_All(bool retire_Dead)
{
    // Every death bumps the epoch, so while it holds still since the last step no shape can have died.
    const bool any_Dead = m_Epoch != m_Retired_Epoch;
    // Nothing died, nothing asked for a fresh look and no watched object moved: every place holds.
    const std::uint64_t changes = Scene_Object::Get_Watched_Changes();
    if (!any_Dead && !m_Any_Needs_Refresh && changes == m_Last_Watched_Changes) return;
    m_Last_Watched_Changes = changes;
    m_Any_Needs_Refresh = false;
    for (std::uint32_t slot = 0; slot < m_Proxies.size(); ++slot) {
        Trigger_Shape* shape = m_Proxies[slot].m_Shape;
        if (!shape) continue;
        if (any_Dead && !shape->Is_Alive()) {
            // Destroyed since the last step; its memory lasts until the frame ends, so its survivors
            // can still be told in this step.
            if (retire_Dead) Unregister(*shape);
            continue;
        }
        Refresh(slot);
    }
    if (retire_Dead) m_Retired_Epoch = m_Epoch;
}

void Trigger_System::Shape_Changed(Trigger_Shape& shape)
{
    if (!shape.m_Registered) return;
    m_Proxies[shape.m_Proxy_Slot].m_Needs_Refresh = true;
    m_Any_Needs_Refresh = true;
}

// ---- the step -----------------------------------------------------------------------------------

void Trigger_System::Fixed_Step()
{
    Sync_All(true);
    Find_Contacts();
    Deliver();
}

void Trigger_System::Find_Contacts()
{
    if (m_Matrix_Changed) {
        m_Matrix_Changed = false;
        for (std::uint32_t slot = 0; slot < m_Proxies.size(); ++slot)
            if (m_Proxies[slot].m_Shape) Mark_Moved(slot);
    }
    // A slot freed and taken again between steps is listed twice; slot order keeps the search repeatable.
    std::sort(m_Moved_Slots.begin(), m_Moved_Slots.end());
    m_Moved_Slots.erase(std::unique(m_Moved_Slots.begin(), m_Moved_Slots.end()), m_Moved_Slots.end());

    // Pairs with a shape that changed are tested afresh; a pair of two shapes that kept still is
    // carried over below without a test. Two changed shapes are paired from the lower identity only.
    m_Found.clear();
    for (std::uint32_t slot : m_Moved_Slots) {
        const Proxy& proxy = m_Proxies[slot];
        if (!proxy.m_Shape || !proxy.m_Moved || !proxy.m_Usable) continue;
        Gather(proxy.m_Bounds, m_Candidates);
        for (std::uint32_t other_Slot : m_Candidates) {
            if (other_Slot == slot) continue;
            const Proxy& other = m_Proxies[other_Slot];
            if (other.m_Moved && other.m_Id < proxy.m_Id) continue;
            if (!Layers_Interact(proxy, other) || !proxy.m_Geometry.Overlaps(other.m_Geometry)) continue;
            if (other.m_Object == proxy.m_Object) continue;
            if (proxy.m_Id < other.m_Id) m_Found.push_back({proxy.m_Id, other.m_Id, slot, other_Slot, true, 0});
            else m_Found.push_back({other.m_Id, proxy.m_Id, other_Slot, slot, true, 0});
        }
    }
    auto by_Ids = [](const Contact& a, const Contact& b) { return Id_Less(a.m_Id_A, a.m_Id_B, b.m_Id_A, b.m_Id_B); };
    std::sort(m_Found.begin(), m_Found.end(), by_Ids);

    // Next contacts = the carried-over ones merged with the fresh ones, all in identity order; the
    // old list walked alongside tells which contacts began, went on or ended.
    m_Next_Contacts.clear();
    m_Deliveries.clear();
    m_Deliveries.insert(m_Deliveries.end(), m_Pending_Exits.begin(), m_Pending_Exits.end());
    m_Pending_Exits.clear();
    auto delivery_Of = [&](Call call, const Contact& contact) {
        Trigger_Shape* a = m_Proxies[contact.m_Slot_A].m_Shape;
        Trigger_Shape* b = m_Proxies[contact.m_Slot_B].m_Shape;
        return Delivery{call, a, b, contact.m_Id_A, contact.m_Id_B, a->m_Registration, b->m_Registration,
                        contact.m_Told};
    };
    std::size_t found = 0;
    for (const Contact& old : m_Contacts) {
        const bool kept = !m_Proxies[old.m_Slot_A].m_Moved && !m_Proxies[old.m_Slot_B].m_Moved;
        while (found < m_Found.size() && by_Ids(m_Found[found], old)) m_Next_Contacts.push_back(m_Found[found++]);
        if (kept) {
            Contact next = old;
            next.m_Is_New = false;
            m_Next_Contacts.push_back(next);
        } else if (found < m_Found.size() && !by_Ids(old, m_Found[found])) {
            Contact next = m_Found[found++];   // the same pair, found again after a move
            next.m_Is_New = false;
            next.m_Told = old.m_Told;
            m_Next_Contacts.push_back(next);
        } else if (old.m_Told) {
            m_Deliveries.push_back(delivery_Of(Call::Exit, old));
        }
    }
    while (found < m_Found.size()) m_Next_Contacts.push_back(m_Found[found++]);
    std::stable_sort(m_Deliveries.begin(), m_Deliveries.end(), [](const Delivery& a, const Delivery& b) {
        return Id_Less(a.m_Id_A, a.m_Id_B, b.m_Id_A, b.m_Id_B);
    });
    for (const Contact& contact : m_Next_Contacts)
        if (contact.m_Is_New) m_Deliveries.push_back(delivery_Of(Call::Enter, contact));
    for (const Contact& contact : m_Next_Contacts)
        if (!contact.m_Is_New && contact.m_Told) m_Deliveries.push_back(delivery_Of(Call::Stay, contact));

    m_Contacts.swap(m_Next_Contacts);
    for (std::uint32_t slot : m_Moved_Slots) m_Proxies[slot].m_Moved = false;
    m_Moved_Slots.clear();
}

bool Trigger_System::Is_Current(const Trigger_Shape& shape, std::uint32_t registration)
{
    return shape.Is_Alive() && shape.m_Registered && shape.m_Registration == registration;
}

bool Trigger_System::Announce(const Delivery& delivery, std::uint8_t side)
{
    auto before = [](const Contact& c, const Delivery& d) { return Id_Less(c.m_Id_A, c.m_Id_B, d.m_Id_A, d.m_Id_B); };
    auto contact = std::lower_bound(m_Contacts.begin(), m_Contacts.end(), delivery, before);
    if (contact == m_Contacts.end() || contact->m_Id_A != delivery.m_Id_A || contact->m_Id_B != delivery.m_Id_B)
        return false;
    contact->m_Told |= side;
    return true;
}

void Trigger_System::Forget_Owner(std::uint64_t owner_Id)
{
    (void)owner_Id;
    ++m_Epoch;   // something died: a shape in the delivery list may be among the dead
}

void Trigger_System::Deliver()
{
    // Every shape in the list is current when delivery starts. Anything that could change that (a
    // death, an unregistration) bumps m_Epoch, so while it holds still the checks can be skipped:
    // with hundreds of stays a step, they are most of the delivery's cost.
    m_Delivery_Epoch = m_Epoch;
    // Indexing, not iterators: nothing a callback does touches this list, but it may grow the others.
    for (std::size_t i = 0; i < m_Deliveries.size(); ++i) {
        const Delivery delivery = m_Deliveries[i];
        if (delivery.m_Call == Call::Exit) {
            Deliver_Exit(delivery);
            continue;
        }
        Trigger_Shape& a = *delivery.m_A;
        Trigger_Shape& b = *delivery.m_B;
        const bool enter = delivery.m_Call == Call::Enter;
        auto both_Current = [&] {
            return m_Epoch == m_Delivery_Epoch ||
                   (Is_Current(a, delivery.m_Registration_A) && Is_Current(b, delivery.m_Registration_B));
        };
        if (!both_Current()) continue;
        if (enter ? Announce(delivery, k_Side_A) : (delivery.m_Sides & k_Side_A) != 0)
            Call_Side(delivery.m_Call, a, delivery.m_Registration_A, b, delivery.m_Registration_B);
        if (!both_Current()) continue;
        if (enter ? Announce(delivery, k_Side_B) : (delivery.m_Sides & k_Side_B) != 0)
            Call_Side(delivery.m_Call, b, delivery.m_Registration_B, a, delivery.m_Registration_A);
    }
    m_Deliveries.clear();
}

void Trigger_System::Deliver_Exit(const Delivery& exit)
{
    if (exit.m_Sides & k_Side_A) Call_Side(Call::Exit, *exit.m_A, 0, *exit.m_B, 0);
    if (exit.m_Sides & k_Side_B) Call_Side(Call::Exit, *exit.m_B, 0, *exit.m_A, 0);
}

void Trigger_System::Call_Side(Call call, Trigger_Shape& to, std::uint32_t to_Registration, Trigger_Shape& other,
                               std::uint32_t other_Registration)
{
    // Trusted: a current shape of an unchanged delivery, so `to` lives on an active object and every
    // component of it still lives; exits are never trusted (their shapes may be gone or disabled).
    auto trusted = [&] { return call != Call::Exit && m_Epoch == m_Delivery_Epoch; };
    if (!trusted()) {
        if (!to.Is_Alive()) return;   // a destroyed side hears nothing
        const Scene_Object& object = to.Get_Object();
        if (!object.Is_Alive() || !object.Is_Active_In_Hierarchy()) return;
    }
    const auto& components = to.Get_Object().Get_All_Components();
    // Components added by a callback wait for the next step, as their shapes do.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component& component = *components[i];
        if (trusted() ? !component.Is_Enabled() : !component.Is_Active_And_Enabled()) continue;
        switch (call) {
        case Call::Exit: component.On_Trigger_Exit(other); break;
        case Call::Enter: component.On_Trigger_Enter(other); break;
        case Call::Stay: component.On_Trigger_Stay(other); break;
        }
        if (trusted()) continue;
        if (!to.Is_Alive()) return;
        if (call != Call::Exit && (!Is_Current(to, to_Registration) || !Is_Current(other, other_Registration))) return;
    }
}

// ---- queries ------------------------------------------------------------------------------------

void Trigger_System::Overlap_Circle(Vec2 center, float radius, std::uint32_t layer_Mask,
                                    std::vector<Trigger_Shape*>& out)
{
    if (!Is_Finite(center) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Warning("trigger overlap query: bad circle at (", center.x, ", ", center.y, ") of radius ", radius);
        return;
    }
    Trigger_Shape::Geometry query;
    query.m_Center = center;
    query.m_Radius = radius;
    if (!query.Has_Area()) return;
    Sync_All(false);
    Gather(query.Get_Bounds(), m_Candidates);
    const std::size_t first = out.size();
    for (std::uint32_t slot : m_Candidates) {
        const Proxy& proxy = m_Proxies[slot];
        if ((proxy.m_Layer_Bit & layer_Mask) && proxy.m_Shape->Is_Alive() && proxy.m_Geometry.Overlaps(query))
            out.push_back(proxy.m_Shape);
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), By_Creation);
}

void Trigger_System::Overlap_Point(Vec2 point, std::uint32_t layer_Mask, std::vector<Trigger_Shape*>& out)
{
    if (!Is_Finite(point)) {
        Log::Warning("trigger point query: bad point (", point.x, ", ", point.y, ")");
        return;
    }
    Sync_All(false);
    Gather({point.x, point.y, 0.0f, 0.0f}, m_Candidates);
    const std::size_t first = out.size();
    for (std::uint32_t slot : m_Candidates) {
        const Proxy& proxy = m_Proxies[slot];
        if ((proxy.m_Layer_Bit & layer_Mask) && proxy.m_Shape->Is_Alive() && proxy.m_Geometry.Contains(point))
            out.push_back(proxy.m_Shape);
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), By_Creation);
}

void Trigger_System::Overlap_Circle_Objects(Vec2 center, float radius, std::uint32_t layer_Mask,
                                            std::vector<Scene_Object*>& out)
{
    std::vector<Trigger_Shape*> shapes;
    Overlap_Circle(center, radius, layer_Mask, shapes);
    for (Trigger_Shape* shape : shapes) {
        Scene_Object* object = &shape->Get_Object();
        if (std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
    }
}

Trigger_System::Ray_Hit Trigger_System::Raycast(Vec2 origin, Vec2 direction, float max_Distance,
                                                std::uint32_t layer_Mask)
{
    const Vec2 unit = direction.Normalized();
    if (!Is_Finite(origin) || !Is_Finite(direction) || unit == Vec2{} || std::isnan(max_Distance) ||
        max_Distance < 0.0f) {
        Log::Warning("trigger raycast: bad ray from (", origin.x, ", ", origin.y, ") along (", direction.x, ", ",
                     direction.y, ") for ", max_Distance);
        return {};
    }
    Sync_All(false);
    // Every shape is tried: rays come from taps, a few a second, and may be endless.
    Ray_Hit best;
    std::uint64_t best_Id = 0;
    for (const Proxy& proxy : m_Proxies) {
        if (!proxy.m_Shape || !proxy.m_In_Grid || !(proxy.m_Layer_Bit & layer_Mask) || !proxy.m_Shape->Is_Alive())
            continue;
        float distance = 0.0f;
        if (!proxy.m_Geometry.Raycast(origin, unit, max_Distance, distance)) continue;
        if (best && (distance > best.m_Distance || (distance == best.m_Distance && proxy.m_Id > best_Id))) continue;
        best.m_Shape = proxy.m_Shape;
        best.m_Distance = distance;
        best.m_Point = origin + unit * distance;
        best_Id = proxy.m_Id;
    }
    return best;
}

Trigger_Shape* Trigger_System::Pick_Point(Vec2 point, std::uint32_t layer_Mask)
{
    std::vector<Trigger_Shape*> under;
    Overlap_Point(point, layer_Mask, under);
    Trigger_Shape* best = nullptr;
    float best_Area = 0.0f;
    float best_Distance = 0.0f;
    // `under` is in creation order, so keeping the first of equals leaves the earliest.
    for (Trigger_Shape* shape : under) {
        const Proxy& proxy = m_Proxies[shape->m_Proxy_Slot];
        const float area = proxy.m_Geometry.Get_Area();
        const float distance = Distance_Squared(point, proxy.m_Geometry.m_Center);
        if (best && (area > best_Area || (area == best_Area && distance >= best_Distance))) continue;
        best = shape;
        best_Area = area;
        best_Distance = distance;
    }
    return best;
}

} // namespace engine
