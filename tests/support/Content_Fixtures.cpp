// Content_Fixtures: scratch copies of the content folder for the damaged-content tests.
#include "tests/support/Content_Fixtures.h"

#include "data/Content_Loader.h"
#include "data/Game_Content.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

// Finds the shipped content and the build folder, and gives a test its own copy of the content to
// damage. Paths come from environment variables, with a fallback for running a test by hand. The
// constructor copies the folder, the editing methods work on paths relative to that copy, and the
// destructor deletes it, so the shipped files stay as they are.
std::string Content_Fixtures::Shipped_Dir()
{
    const char* dir = std::getenv("BEDLOCK_CONTENT_DIR");
    if (dir != nullptr && *dir != '\0') return dir;
    // Without the variable, the content folder beside this source tree (tests/support/ -> content/).
    return (fs::path(__FILE__).parent_path().parent_path().parent_path() / "content").string();
}

const Game_Content& Content_Fixtures::Shipped_Content()
{
    // The initialiser runs at the first call, so a failed load is reported in whichever test asks
    // first; later callers get the same object.
    static const Game_Content content = [] {
        Game_Content loaded;
        Content_Report report;
        EXPECT_TRUE(Content_Loader::Load(Shipped_Dir(), loaded, report));
        return loaded;
    }();
    return content;
}

std::string Content_Fixtures::Build_Dir()
{
    const char* dir = std::getenv("BEDLOCK_BUILD_DIR");
    if (dir != nullptr && *dir != '\0') return dir;
    // Without the variable, the build folder of the running test executable (<build>/tests/<exe>).
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Two steps up from the executable: /work/build/dev/tests/run gives /work/build/dev.
    return ec ? std::string("build/dev") : exe.parent_path().parent_path().string();
}

Content_Fixtures::Content_Fixtures()
{
    static std::atomic<int> counter{0};
    // The process id keeps parallel test programs apart, and the counter keeps fixtures within one
    // program apart.
    m_Dir = fs::temp_directory_path() /
            ("bedlock_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(m_Dir);
    fs::copy(Shipped_Dir(), m_Dir, fs::copy_options::recursive);
    fs::remove(m_Dir / "CMakeLists.txt");
}

Content_Fixtures::~Content_Fixtures()
{
    // The error_code form does not throw on a failed removal, which matters in a destructor.
    std::error_code ec;
    fs::remove_all(m_Dir, ec);
}

nlohmann::ordered_json Content_Fixtures::Read_Json(const std::string& relative) const
{
    std::ifstream in(m_Dir / relative);
    return nlohmann::ordered_json::parse(in);
}

void Content_Fixtures::Write_Json(const std::string& relative, const nlohmann::ordered_json& value) const
{
    std::ofstream(m_Dir / relative) << value.dump(1);
}

void Content_Fixtures::Edit_Json(const std::string& relative,
                                 const std::function<void(nlohmann::ordered_json&)>& edit) const
{
    nlohmann::ordered_json value = Read_Json(relative);
    edit(value);
    Write_Json(relative, value);
}

void Content_Fixtures::Write_Text(const std::string& relative, const std::string& text) const
{
    fs::create_directories((m_Dir / relative).parent_path());
    std::ofstream(m_Dir / relative) << text;
}

void Content_Fixtures::Remove(const std::string& relative) const
{
    fs::remove(m_Dir / relative);
}

nlohmann::ordered_json& Content_Fixtures::Cell(nlohmann::ordered_json& tile_Map, int x, int y)
{
    int width = tile_Map["width"].get<int>();
    int height = tile_Map["height"].get<int>();
    // The export stores its top row first while y grows upwards, so the row is flipped. With width
    // 20 and height 10, cell (3, 0) is at 9 * 20 + 3 = 183 and cell (3, 9) at 3.
    return tile_Map["layers"][0]["data"][static_cast<std::size_t>((height - 1 - y) * width + x)];
}
