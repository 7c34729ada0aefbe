// Tests of the atlas pages' quick-loading form: the pixels come back exactly, and a damaged file is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Pixel_Page.h"
#include "tests/engine/Temp_Atlas.h"

namespace {

using engine::Pixel_Page;
using test_support::Temp_Folder;

// A page whose height is not a whole number of bands, with a different word in every pixel.
constexpr int k_Width = 37;
constexpr int k_Height = Pixel_Page::k_Rows_Per_Band * 2 + 11;

std::vector<std::uint32_t> Test_Pixels()
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(k_Width) * k_Height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (i % 5 == 0) ? 0u : static_cast<std::uint32_t>(i * 2654435761u);
    return pixels;
}

std::string Read_Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write_Bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What is tested: a page written and read back. Expected: the size is reported first, the bands
// arrive in order and cover every row once, and every pixel is the one written.
TEST(Pixel_Page, a_written_page_reads_back_pixel_for_pixel_band_by_band)
{
    Temp_Folder folder;
    const std::string path = folder.File("page.pixels");
    const std::vector<std::uint32_t> written = Test_Pixels();
    std::string error;
    ASSERT_TRUE(Pixel_Page::Write(path, written.data(), k_Width, k_Height, error)) << error;

    std::vector<std::uint32_t> read(written.size(), 0xDEADBEEFu);
    int seen_Width = 0, seen_Height = 0, next_Row = 0, bands = 0;
    const bool ok = Pixel_Page::Read(
        path,
        [&](int width, int height) {
            seen_Width = width;
            seen_Height = height;
            return true;
        },
        [&](int first_Row, int rows, const std::uint32_t* pixels) {
            EXPECT_EQ(first_Row, next_Row);
            next_Row += rows;
            ++bands;
            std::copy(pixels, pixels + static_cast<std::ptrdiff_t>(rows) * k_Width,
                      read.begin() + static_cast<std::ptrdiff_t>(first_Row) * k_Width);
        },
        error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(seen_Width, k_Width);
    EXPECT_EQ(seen_Height, k_Height);
    EXPECT_EQ(next_Row, k_Height);
    EXPECT_EQ(bands, 3);
    EXPECT_EQ(read, written);
    // The same pixels make the same bytes, so a rebuilt atlas is byte for byte the one before.
    const std::string first = Read_Bytes(path);
    ASSERT_TRUE(Pixel_Page::Write(path, written.data(), k_Width, k_Height, error)) << error;
    EXPECT_EQ(Read_Bytes(path), first);
}

// What is tested: damage of every kind a file can suffer. Expected: each is refused with a reason
// that names the file and what is wrong, and never crashes or reads past what is there.
TEST(Pixel_Page, a_damaged_page_is_refused_with_the_reason)
{
    Temp_Folder folder;
    const std::string good_Path = folder.File("good.pixels");
    const std::vector<std::uint32_t> pixels = Test_Pixels();
    std::string error;
    ASSERT_TRUE(Pixel_Page::Write(good_Path, pixels.data(), k_Width, k_Height, error)) << error;
    const std::string good = Read_Bytes(good_Path);
    const std::size_t table_End = 7 * 4 + 3 * 4;

    auto with_Words = [&](std::initializer_list<std::pair<std::size_t, std::uint32_t>> words) {
        std::string bytes = good;
        for (const auto& [at, value] : words)
            for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    auto with_Word = [&](std::size_t at, std::uint32_t value) { return with_Words({{at, value}}); };
    std::string scrambled = good;
    for (std::size_t i = table_End; i < table_End + 64; ++i) scrambled[i] = static_cast<char>(0xFF);

    struct Case {
        const char* name;
        std::string bytes;
        const char* expected_In_Error;
    };
    const Case cases[] = {
        {"empty", "", "too short for its header"},
        {"not a page", "PNG and more bytes than a header needs...", "not a pixel page"},
        {"another version", with_Word(4, 2), "version 2"},
        {"another format", with_Word(16, 7), "unknown pixel format"},
        {"no width", with_Word(8, 0), "unusable size"},
        {"too tall", with_Word(12, 1u << 20), "unusable size"},
        {"bands too large to hold", with_Words({{8, 16384}, {12, 16384}, {20, 16384}}), "bands too large"},
        {"wrong band count", with_Word(24, 2), "bands where its size makes 3"},
        {"a band larger than possible", with_Word(7 * 4, 0x7FFFFFFFu), "impossible size"},
        {"cut short", good.substr(0, good.size() - 10), "ends inside band 2"},
        {"scrambled band", scrambled, "damaged band 0"},
        {"bytes after the end", good + "xyz", "bytes after its last band"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = folder.File("damaged.pixels");
        Write_Bytes(path, test.bytes);
        error.clear();
        EXPECT_FALSE(Pixel_Page::Read(path, {}, {}, error));
        EXPECT_NE(error.find(test.expected_In_Error), std::string::npos) << error;
        EXPECT_NE(error.find("damaged.pixels"), std::string::npos) << error;
    }
    EXPECT_FALSE(Pixel_Page::Read(folder.File("absent.pixels"), {}, {}, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    // A reader that does not want the page (a size it did not expect) stops before any band.
    int bands = 0;
    EXPECT_FALSE(Pixel_Page::Read(good_Path, [](int, int) { return false; }, [&](int, int, const std::uint32_t*) { ++bands; }, error));
    EXPECT_EQ(bands, 0);
}

} // namespace
