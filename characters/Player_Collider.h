// Player_Collider: the human's bed sensor — touching a free bed lays the body down in it.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class Bed_Controller;
class Character_Controller;

// Lives on a child of the human's body with a small trigger. It acts once: the first free bed it
// touches while the match runs takes the body; a bed that has an owner is walked over.
class Player_Collider final : public engine::Component {
public:
    engine::Handle<Character_Controller> m_Character_Controller;

    bool Get_Is_Go_To_Bed() const { return is_Go_To_Bed; }
    Bed_Controller* Get_Bed_Controller() const { return bed_Controller.Get(); }

    void On_Trigger_Enter(engine::Trigger_Shape& other) override;

private:
    bool is_Go_To_Bed = false;
    engine::Handle<Bed_Controller> bed_Controller;
};
