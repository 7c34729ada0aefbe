// Fuzz target: a small content folder through the content loader, for the checks that cross files
// (levels against maps, pictures against the art index, animation keys against the clip tables).
// Input: files one after another, each opened by a line "== <relative name>".
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/Content_Loader.h"
#include "tests/fuzz/Fuzz_Support.h"
#include "tests/support/Memory_Content_Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::Quiet_Log();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string mark = "== ";
    if (input.rfind(mark, 0) != 0) return 0;
    test_support::Memory_Content_Files files;
    std::size_t at = 0;
    while (at < input.size()) {
        const std::size_t name_End = input.find('\n', at);
        if (name_End == std::string::npos) break;
        const std::string name = input.substr(at + mark.size(), name_End - at - mark.size());
        std::size_t next = input.find("\n" + mark, name_End);
        const std::size_t body_End = next == std::string::npos ? input.size() : next;
        files.m_Files[name] = input.substr(name_End + 1, body_End - name_End - 1);
        at = next == std::string::npos ? input.size() : next + 1;
    }
    Game_Content content;
    Content_Assets assets;
    Content_Report report;
    const bool clean = Content_Loader::Load(files, content, assets, report);
    fuzz_support::Require(clean == report.Is_Clean(), "the answer is the report's");
    fuzz_support::Require_Short_Messages(report, size);
    return 0;
}
