// What a known save key may hold: its kind and the range of values the game can read back sensibly.
#pragma once

#include <cstdint>
#include <limits>

enum class Save_Value_Kind : std::int32_t {
    Int,    // a whole number in [m_Min, m_Max]
    Bool,   // stored as the int 1 or 0
    Text,   // a language name known to the localisation facility
    Stamp,  // seconds since 1970 on the local wall clock; any int
};

struct Save_Key_Rule {
    Save_Value_Kind m_Kind = Save_Value_Kind::Int;
    std::int64_t m_Min = std::numeric_limits<std::int32_t>::min();
    std::int64_t m_Max = std::numeric_limits<std::int32_t>::max();
    // For an enumeration: the value must also be a member (gaps such as 9999 are checked by name).
    bool (*m_Is_Allowed)(std::int32_t value) = nullptr;
};
