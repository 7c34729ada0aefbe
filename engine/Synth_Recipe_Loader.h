// Reads synthesiser recipes from JSON content and checks every field and range.
#pragma once

#include "engine/Synth_Recipe_type.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Synth_Recipe_Load_Result {
    // False when the whole file was refused: unreadable, not JSON, not an object of recipes, or empty.
    bool loaded = false;
    std::map<std::string, Synth_Recipe> recipes;
    // One line per problem, "file: path: what was expected": each is also written to the log.
    std::vector<std::string> errors;
};

// The file is an object of recipes keyed by clip name. A recipe with any bad or unknown field is skipped
// and reported, and the others still load, so one broken sound does not silence the rest.
class Synth_Recipe_Loader {
public:
    static Synth_Recipe_Load_Result Load_File(const std::filesystem::path& path);
    // `source_Name` names the text in messages, as the file name would.
    static Synth_Recipe_Load_Result Load_Text(std::string_view text, const std::string& source_Name);
    // The same from an already parsed file.
    static Synth_Recipe_Load_Result Load_Json(const nlohmann::json& document, const std::string& source_Name);
};

} // namespace engine
