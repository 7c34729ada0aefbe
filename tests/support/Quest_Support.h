// Quest_Support: the daily-quest manager on the shipped catalogue, and a day's quests set by hand.
#pragma once

#include <array>

#include "core/Enums_type.h"

namespace engine {
class Scene;
}
class Daily_Quest_Manager;

namespace test_support {

// The manager as the app makes it, in `scene`; its first day check runs when the scene next starts
// components (the first frame).
Daily_Quest_Manager& Make_Daily_Quest_Manager(engine::Scene& scene);

// Stores the three slots' kinds with no progress, nothing complete or claimed, and the markers of a
// quest day begun today (so the day check leaves them alone).
void Set_Quest_Day(const std::array<Type_Quest_Daily, 3>& kinds);

} // namespace test_support
