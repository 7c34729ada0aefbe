// Sorting_Layer: the named drawing layers of the world, from the ground up.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// World pictures are drawn layer by layer in this order, then by their order in the layer, then in
// the order they were added. The values are stored in Draw_Command::m_Sorting_Layer and may appear
// in content by name, so new layers go between existing ones only with care.
enum class Sorting_Layer : std::int16_t {
    Background = 0,   // the sky or void behind the map
    Floor = 1,        // ground tiles, carpets, room floors
    Walls = 2,        // walls, doors, furniture that nothing walks over
    Items = 3,        // beds, turrets and other buildings
    Characters = 4,   // the occupants' bodies
    Monsters = 5,     // monster bodies, their labels and health bars (they set orders in thousands)
    Effects = 6,      // bullets, hits, particles
    World_UI = 7,     // world-space texts, ranges, markers drawn over everything in the world
};

inline constexpr std::array<std::string_view, 8> k_Sorting_Layer_Names = {
    "Background", "Floor", "Walls", "Items", "Characters", "Monsters", "Effects", "World_UI"};

constexpr std::string_view Get_Sorting_Layer_Name(Sorting_Layer layer)
{
    auto index = static_cast<std::size_t>(layer);
    return index < k_Sorting_Layer_Names.size() ? k_Sorting_Layer_Names[index] : std::string_view("Unknown");
}

// Answers false (and leaves `out` alone) for a name that is not a layer.
constexpr bool Find_Sorting_Layer(std::string_view name, Sorting_Layer& out)
{
    for (std::size_t i = 0; i < k_Sorting_Layer_Names.size(); ++i)
        if (k_Sorting_Layer_Names[i] == name) {
            out = static_cast<Sorting_Layer>(i);
            return true;
        }
    return false;
}

} // namespace engine
