// Deep_Json: making deeply nested copies of content files.
#include "tests/support/Deep_Json.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace test_support {

std::string Deep_Array_Text(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string With_Deep_Value(const std::string& json_Text, std::size_t depth)
{
    // A marker stands in for the value while the file is written back, then the deep text replaces it.
    const std::string marker = "@@deep value@@";
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(json_Text);
    if (root.is_object() && !root.empty()) root.begin().value() = marker;
    else if (root.is_array() && !root.empty()) root[0] = marker;
    else root = nlohmann::ordered_json::array({marker});
    std::string text = root.dump(1);
    const std::string quoted = "\"" + marker + "\"";
    text.replace(text.find(quoted), quoted.size(), Deep_Array_Text(depth));
    return text;
}

std::vector<std::string> Json_Files_Under(const std::string& dir)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(fs::relative(entry.path(), dir).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace test_support
