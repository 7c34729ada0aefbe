// Look_At_Target: the turning part of a turret, kept pointing at the monster it shoots.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class Match_Boss;

// The turret's head is drawn pointing along +x (docs/art.md), so it is turned by the angle of the line
// from itself to the target's hit point, flattened onto the map. New bullets leave along the same angle.
class Look_At_Target final : public engine::Component {
public:
    // None stops the turning where it is.
    void Set_Target(Match_Boss* boss);
    Match_Boss* Get_Target() const { return m_Target.Get(); }

    void Fixed_Update() override;

private:
    engine::Handle<Match_Boss> m_Target;
};
