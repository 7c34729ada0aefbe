// Plan_Reader: reads one character's computer plan and checks that every phase of it can be played out.
#pragma once

#include "data/Json_Reader.h"
#include "data/Table_Records_type.h"

#include <vector>

class Plan_Reader {
public:
    // `turrets` are the buildable tables by kind (empty when they failed to load), against which the
    // levels a condition asks for are checked. Besides the format, a plan is refused when the planner
    // could not play it: phases past the last one it loads, a phase that cannot end before the last,
    // a condition no computer occupant can meet, or weights that a transfer would lose (a receiver
    // without its own entry in the phase, a kind weighted twice).
    static Data_AI_Character Read(const Json_Reader& node, Type_Character type_Character,
                                  const std::vector<Data_Info_Turret>& turrets);
};
