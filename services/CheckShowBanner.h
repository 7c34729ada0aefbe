// CheckShowBanner: keeps the banner up while the scene that holds it is on, and checks it again every 15 s.
#pragma once

#include "engine/Component.h"

// In a marketing build the banner stays hidden. Once the player has removed the advertisements the
// removal is applied (the banner goes) and the checks stop. The banner goes with the scene: disabling
// the component stops the checks and hides it, so no banner covers a scene that does not keep one.
class CheckShowBanner final : public engine::Component {
public:
    void On_Enable() override;
    void On_Disable() override;

private:
    void Check();
};
