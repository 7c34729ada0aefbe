// Trigger_System: finds which trigger shapes touch after each fixed step, delivers the contacts, answers queries.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Engine_System.h"
#include "engine/Math_Types.h"
#include "engine/Trigger_Shape.h"

namespace engine {

// Our own sensor module rather than a physics library: nothing here is a rigid body (bodies walk on the
// navigation grid, bullets steer themselves), so all the game needs is contacts and queries.
//
// Broad phase: a uniform spatial hash. Most shapes never move (tiles, room areas), so after each fixed
// step only the shapes whose world position, scale, layer or shape changed are looked up again; a
// contact between two shapes that kept still is carried over without a test. Shapes too large for the
// hash (a whole-map area) are kept on a short list that every lookup also scans.
//
// Contacts: after every fixed step, for pairs of registered shapes on different objects whose layers
// interact (two shapes of one object never contact each other), calls go to every active and enabled
// component of both objects, each receiving the OTHER shape:
//   1. On_Trigger_Exit for contacts that ended: they stopped overlapping, or a shape was disabled, its
//      object deactivated or destroyed since the last step;
//   2. On_Trigger_Enter for contacts that began;
//   3. On_Trigger_Stay for contacts that go on (not in the step they began).
// Within each group the order is that of the pair's creation-order identities (the lower identity's
// object hears first), never of memory addresses or hash buckets.
//
// Callbacks may destroy, disable, move or create anything. A shape enabled during delivery joins at the
// next step; a shape destroyed or disabled during delivery hears nothing more in this step, and the
// calls it would have taken part in are dropped (a side that never heard a contact's Enter hears
// neither its Stay nor its Exit). A destroyed shape never hears its own exits; the survivor hears Exit
// at the next fixed step of the same frame or, when the frame has no further step, while the destroyed
// shape is torn down at the end of the frame (the last moment its memory is good).
// Disabling and re-enabling a shape between two steps delivers Exit and then Enter again for whatever it
// still overlaps: that is how a re-tag is made visible to sensors.
class Trigger_System final : public Engine_System {
public:
    static constexpr int k_Layer_Count = 32;
    static constexpr std::uint32_t k_All_Layers = 0xFFFFFFFFu;
    static constexpr float k_Default_Cell_Size = 2.0f;

    struct Ray_Hit {
        Trigger_Shape* m_Shape = nullptr;
        Vec2 m_Point;
        float m_Distance = 0.0f;
        explicit operator bool() const { return m_Shape != nullptr; }
    };

    // The cell size of the hash: about the size of the common moving shape works best.
    explicit Trigger_System(float cell_Size = k_Default_Cell_Size);
    ~Trigger_System() override;
    Trigger_System(const Trigger_System&) = delete;
    Trigger_System& operator=(const Trigger_System&) = delete;

    // The mask bit of a layer; 0 for a layer outside 0..31.
    static std::uint32_t Layer_Bit(int layer);

    // Every layer pair interacts by default; a changed pair takes effect at the next step.
    void Set_Layers_Interact(int layer_A, int layer_B, bool interact);
    bool Get_Layers_Interact(int layer_A, int layer_B) const;

    void Fixed_Step() override;
    void Forget_Owner(std::uint64_t owner_Id) override;

    // Queries see every shape where it is at the time of the call. They skip disabled shapes and
    // inactive objects, and list shapes in creation order. Results are appended to `out`; like every
    // pointer to a component they are good for this frame, so keep a Handle to hold on to one.
    void Overlap_Circle(Vec2 center, float radius, std::uint32_t layer_Mask, std::vector<Trigger_Shape*>& out);
    void Overlap_Point(Vec2 point, std::uint32_t layer_Mask, std::vector<Trigger_Shape*>& out);
    // Components of type T on the objects of the shapes found (each object once, in shape order).
    template <class T>
    void Overlap_Circle_Components(Vec2 center, float radius, std::uint32_t layer_Mask, std::vector<T*>& out);
    // The nearest shape the ray enters within `max_Distance` (which may be infinite); a ray starting
    // inside a shape hits it at distance 0. Equal distances go to the earlier-created shape.
    Ray_Hit Raycast(Vec2 origin, Vec2 direction, float max_Distance, std::uint32_t layer_Mask);
    // The shape under a tap: of the shapes containing the point, the smallest in area (a building on
    // its tile before the room area around it), then the one whose centre is nearest the point, then
    // the earlier-created one.
    Trigger_Shape* Pick_Point(Vec2 point, std::uint32_t layer_Mask);

    int Get_Shape_Count() const { return static_cast<int>(m_Proxies.size() - m_Free_Slots.size()); }
    int Get_Contact_Count() const { return static_cast<int>(m_Contacts.size()); }

private:
    friend class Trigger_Shape;

    enum class Call : std::uint8_t { Exit, Enter, Stay };

    struct Cell_Range {
        int x0 = 0;
        int y0 = 0;
        int x1 = -1;
        int y1 = -1;
        bool operator==(const Cell_Range&) const = default;
    };

    struct Proxy {
        // Read for every shape at every step and query, so kept together at the front.
        const Scene_Object* m_Object = nullptr;
        std::uint64_t m_Last_World_Version = 0;   // the object's world version at the last look
        Vec2 m_Last_Position;
        Vec2 m_Last_Scale;
        int m_Layer = 0;
        bool m_Needs_Refresh = true;
        bool m_Moved = false;        // changed since the last step's pair search (listed in m_Moved_Slots)
        bool m_Usable = false;       // finite, with area, on a valid layer
        bool m_In_Grid = false;
        std::uint32_t m_Layer_Bit = 0;
        std::uint32_t m_Stamp = 0;
        Trigger_Shape::Geometry m_Geometry;
        Trigger_Shape* m_Shape = nullptr;   // null while the slot is free
        std::uint64_t m_Id = 0;
        Rect m_Bounds;
        Cell_Range m_Cells;
        bool m_Large = false;
        bool m_Warned = false;
    };

    struct Contact {
        std::uint64_t m_Id_A = 0;    // m_Id_A < m_Id_B
        std::uint64_t m_Id_B = 0;
        std::uint32_t m_Slot_A = 0;
        std::uint32_t m_Slot_B = 0;
        bool m_Is_New = false;       // began in the step that found it
        // Which sides have heard Enter (k_Side_A, k_Side_B): only they hear Stay and Exit, so a side
        // whose Enter was dropped by a callback never hears an Exit without an Enter.
        std::uint8_t m_Told = 0;
    };

    struct Delivery {
        Call m_Call = Call::Stay;
        Trigger_Shape* m_A = nullptr;
        Trigger_Shape* m_B = nullptr;
        std::uint64_t m_Id_A = 0;
        std::uint64_t m_Id_B = 0;
        std::uint32_t m_Registration_A = 0;
        std::uint32_t m_Registration_B = 0;
        std::uint8_t m_Sides = 0;    // the sides to call (exits and stays)
    };

    static constexpr std::uint8_t k_Side_A = 1;
    static constexpr std::uint8_t k_Side_B = 2;

    void Register(Trigger_Shape& shape);
    void Unregister(Trigger_Shape& shape);
    void Forget_Shape(Trigger_Shape& shape);
    // Forgets a shape without a word to anyone: for a shape freed without being torn down.
    void Drop_Shape(Trigger_Shape& shape);
    void Shape_Changed(Trigger_Shape& shape);

    void Sync_All(bool retire_Dead);
    void Mark_Moved(std::uint32_t slot);
    void Refresh(std::uint32_t slot);
    void Place_In_Grid(std::uint32_t slot, Proxy& proxy);
    void Remove_From_Grid(std::uint32_t slot, Proxy& proxy);
    // False when the bounds cover more than `max_Cells` cells or lie off any sensible map.
    bool Compute_Cells(const Rect& bounds, float max_Cells, Cell_Range& cells) const;
    void Gather(const Rect& bounds, std::vector<std::uint32_t>& out);
    void Find_Contacts();
    void Deliver();
    void Deliver_Exit(const Delivery& exit);
    bool Announce(const Delivery& delivery, std::uint8_t side);
    static bool Is_Current(const Trigger_Shape& shape, std::uint32_t registration);
    void Call_Side(Call call, Trigger_Shape& to, std::uint32_t to_Registration, Trigger_Shape& other,
                   std::uint32_t other_Registration);
    bool Layers_Interact(const Proxy& a, const Proxy& b) const;
    void Overlap_Circle_Objects(Vec2 center, float radius, std::uint32_t layer_Mask, std::vector<Scene_Object*>& out);

    float m_Cell_Size = k_Default_Cell_Size;
    float m_Inverse_Cell_Size = 1.0f / k_Default_Cell_Size;
    std::uint32_t m_Layer_Matrix[k_Layer_Count];
    bool m_Matrix_Changed = false;
    std::vector<Proxy> m_Proxies;
    std::vector<std::uint32_t> m_Free_Slots;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_Grid;
    std::vector<std::uint32_t> m_Large;
    std::uint32_t m_Stamp = 0;
    std::uint64_t m_Last_Watched_Changes = 0;   // the objects' count of watched changes at the last look
    bool m_Any_Needs_Refresh = false;           // some proxy asks for a look whatever its object did
    std::uint64_t m_Epoch = 0;            // bumped by every death and unregistration
    std::uint64_t m_Delivery_Epoch = 0;
    std::uint64_t m_Retired_Epoch = 0;    // as of the last step's retirement of destroyed shapes
    std::vector<Contact> m_Contacts;           // sorted by identities
    std::vector<Delivery> m_Pending_Exits;     // contacts ended between steps, by disable or destroy
    // Scratch kept between steps so that a step allocates nothing once warmed up.
    std::vector<Contact> m_Found;
    std::vector<Contact> m_Next_Contacts;
    std::vector<Delivery> m_Deliveries;
    std::vector<std::uint32_t> m_Candidates;
    std::vector<std::uint32_t> m_Moved_Slots;
};

template <class T>
void Trigger_System::Overlap_Circle_Components(Vec2 center, float radius, std::uint32_t layer_Mask,
                                               std::vector<T*>& out)
{
    std::vector<Scene_Object*> objects;
    Overlap_Circle_Objects(center, radius, layer_Mask, objects);
    for (Scene_Object* object : objects) object->Get_Components<T>(out);
}

} // namespace engine
