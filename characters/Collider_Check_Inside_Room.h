// Collider_Check_Inside_Room: the body's probe that reports the room whose items it stands on.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class Character_Controller;

// Every tile of a room (build tiles, bed, door, items) carries a one-cell collider and a Base_Turret,
// so the item the probe touches names the room. The room is only a candidate: the body's own check
// decides by the room's rectangle whether the body is inside. Re-enabling the probe forgets the room
// and hears every item it still touches again.
class Collider_Check_Inside_Room final : public engine::Component {
public:
    engine::Handle<Character_Controller> m_Character_Controller;

    bool Get_Is_Inside_Room() const { return is_Inside_Room; }

    void On_Enable() override;
    void On_Trigger_Enter(engine::Trigger_Shape& other) override;

private:
    bool is_Inside_Room = false;
};
