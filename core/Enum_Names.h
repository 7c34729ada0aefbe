// Name tables of the shared enumerations, for the content loader and the save store to validate data.
#pragma once

#include "core/Enums_type.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Names are the enumerators exactly as spelled in code; saved keys and content files use them verbatim.
// Defined (by explicit instantiation) for every enumeration of core/Enums_type.h only; any other type
// fails to link.

// The member's name, or "" for a value that is no member (a cast from a damaged number).
template <class E>
std::string_view Enum_Name(E value);

// Exact, case-sensitive match; nullopt when no member has that name.
template <class E>
std::optional<E> Enum_From_Name(std::string_view name);

// Whether a raw stored number is the value of a member; test this before casting saved integers.
template <class E>
bool Enum_Is_Defined(std::int32_t value);

// All members in ascending value order.
template <class E>
std::span<const E> Enum_Values();
