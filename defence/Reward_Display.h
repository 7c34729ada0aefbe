// Reward_Display: a floating reward pop-up as the rules see it — told the currency and amount it shows.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"

// The pop-up itself is the interface's (ui/match/Layout_Anim_Boss_Die); the rules that pay a reward make
// it from a template by name and hand it what it shows through this.
class Reward_Display : public engine::Component {
public:
    virtual void Set_Data(Type_Money type_Money, int amount) = 0;
};
