// The tag strings that scene objects carry and trigger handlers tell objects apart by.
#pragma once

#include <array>
#include <string_view>

struct Tags {
    static inline constexpr std::string_view Bullet_Player = "Bullet_Player";
    static inline constexpr std::string_view Map = "Map";
    static inline constexpr std::string_view Bed = "Bed";
    static inline constexpr std::string_view Door = "Door";
    // The human's body wears Character only outside a room and Untagged inside one, which is how
    // monster detectors ignore an occupant that is inside its room.
    static inline constexpr std::string_view Character = "Character";
    static inline constexpr std::string_view MainCamera = "MainCamera";
    static inline constexpr std::string_view Untagged = "Untagged";
    static inline constexpr std::string_view Collider_Lock_Player_Move = "Collider_Lock_Player_Move";
    static inline constexpr std::string_view Collider_Line_Up = "Collider_Line_Up";

    // Every tag, for checking the tags that authored content names.
    static inline constexpr std::array<std::string_view, 9> All = {
        Bullet_Player, Map, Bed, Door, Character, MainCamera, Untagged, Collider_Lock_Player_Move,
        Collider_Line_Up,
    };
};
