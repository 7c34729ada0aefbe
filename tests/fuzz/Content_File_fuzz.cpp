// Fuzz target: one content file through the content loader. Input: its name, a newline, its bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/Content_Loader.h"
#include "tests/fuzz/Fuzz_Support.h"
#include "tests/support/Memory_Content_Files.h"

// A map is read only when the list of maps names it and both of its files are there, so a map input
// comes with a list naming its layout and the shipped other half (the loader reports the rest of the
// folder as missing).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::Quiet_Log();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t line_End = input.find('\n');
    if (line_End == std::string::npos || line_End == 0 || line_End > 100) return 0;
    const std::string name = input.substr(0, line_End);
    test_support::Memory_Content_Files files;
    files.m_Files[name] = input.substr(line_End + 1);
    if (name.rfind("maps/", 0) == 0 && name != "maps/maps.json" && name.find('.') != std::string::npos) {
        const std::string layout = name.substr(5, name.find('.') - 5);
        files.m_Files["maps/maps.json"] = "{\"m_All_Maps\": [\"" + layout + "\"], \"m_All_Map_Challenges\": []}";
        for (const std::string& half : {"maps/" + layout + ".json", "maps/" + layout + ".rooms.json"}) {
            if (!files.m_Files.count(half)) files.m_Files[half] = fuzz_support::Shipped_File(half);
        }
    }
    Game_Content content;
    Content_Assets assets;
    Content_Report report;
    const bool clean = Content_Loader::Load(files, content, assets, report);
    fuzz_support::Require(clean == report.Is_Clean(), "the answer is the report's");
    // Most files are missing: a clean answer would mean the loader skipped them.
    fuzz_support::Require(!clean, "a folder of one file is never clean");
    fuzz_support::Require_Short_Messages(report, size);
    return 0;
}
