// Deep_Json: hostile JSON made at test time — a value nested a hundred thousand deep inside a real file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace test_support {

constexpr std::size_t k_Hostile_Depth = 100000;

// "[[[...]]]" nested `depth` deep: 200 kB for the hostile depth, well under the content size limit.
std::string Deep_Array_Text(std::size_t depth = k_Hostile_Depth);
// `json_Text` (an object or an array) with its first member or element replaced by a deep value;
// the rest of the file stays as it was.
std::string With_Deep_Value(const std::string& json_Text, std::size_t depth = k_Hostile_Depth);
// Every JSON file under `dir`, as paths relative to it, sorted.
std::vector<std::string> Json_Files_Under(const std::string& dir);

} // namespace test_support
