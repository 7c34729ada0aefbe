// Writing and reading the banded, LZ4-compressed atlas pages.
#include "engine/Pixel_Page.h"

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

// The words are stored as the machine holds them; every platform the game runs on is little-endian.
static_assert(std::endian::native == std::endian::little, "pixel pages are read and written as little-endian words");

namespace {

// Four bare characters with no terminating zero, so they are copied and compared as exactly 4
// bytes and fill one header word.
constexpr char k_Magic[4] = {'B', 'L', 'P', 'X'};
// Write fills the words in this order and Read picks them out by the same indexes, so a change of
// order or count must be made in both and come with a new version.
constexpr std::size_t k_Header_Words = 7;   // magic, version, width, height, format, rows per band, bands

// Closes the file on every return path; unique_ptr skips the deleter for a null pointer, so a
// failed fopen needs no special case.
struct File_Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File_Ptr = std::unique_ptr<std::FILE, File_Closer>;

// Rounds up so that a short last band counts too: 100 rows at 32 per band give 131 / 32 = 4 bands,
// the last with 4 rows. Zero rows per band would divide by zero, so Read refuses that first.
int Band_Count(int height, int rows_Per_Band) { return (height + rows_Per_Band - 1) / rows_Per_Band; }

bool Write_Words(std::FILE* file, const std::uint32_t* words, std::size_t count)
{
    return std::fwrite(words, sizeof(std::uint32_t), count, file) == count;
}

} // namespace

// Compresses every band in memory before opening a file, because the table of band sizes stands
// ahead of the data. The layout is header, size table, then the bands back to back without
// padding.
bool Pixel_Page::Write(const std::string& path, const std::uint32_t* pixels, int width, int height, std::string& error)
{
    if (!pixels || width <= 0 || height <= 0 || width > k_Max_Side || height > k_Max_Side) {
        error = "cannot write a pixel page of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
        return false;
    }
    const int bands = Band_Count(height, k_Rows_Per_Band);
    const std::size_t row_Bytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::vector<char>> packed(static_cast<std::size_t>(bands));
    std::vector<std::uint32_t> sizes;
    for (int band = 0; band < bands; ++band) {
        const int first = band * k_Rows_Per_Band;
        const int rows = std::min(k_Rows_Per_Band, height - first);
        const auto bytes = static_cast<int>(row_Bytes * static_cast<std::size_t>(rows));
        std::vector<char>& out = packed[static_cast<std::size_t>(band)];
        // The bound is LZ4's worst case for this many input bytes, so even incompressible pixels
        // fit; the buffer is cut to the real size afterwards.
        out.resize(static_cast<std::size_t>(LZ4_compressBound(bytes)));
        const char* from = reinterpret_cast<const char*>(pixels) + row_Bytes * static_cast<std::size_t>(first);
        const int written = LZ4_compress_HC(from, out.data(), bytes, static_cast<int>(out.size()), LZ4HC_CLEVEL_DEFAULT);
        if (written <= 0) {
            error = "cannot compress band " + std::to_string(band) + " of " + path;
            return false;
        }
        out.resize(static_cast<std::size_t>(written));
        sizes.push_back(static_cast<std::uint32_t>(written));
    }

    // The page is built beside its target and renamed at the end, so a failed write leaves an
    // existing page at `path` as it was.
    const std::string temp = path + ".tmp";
    {
        File_Ptr file(std::fopen(temp.c_str(), "wb"));
        if (!file) {
            error = "cannot write " + temp;
            return false;
        }
        std::uint32_t header[k_Header_Words];
        std::memcpy(&header[0], k_Magic, 4);
        header[1] = k_Version;
        header[2] = static_cast<std::uint32_t>(width);
        header[3] = static_cast<std::uint32_t>(height);
        header[4] = k_Format_Argb;
        header[5] = static_cast<std::uint32_t>(k_Rows_Per_Band);
        header[6] = static_cast<std::uint32_t>(bands);
        bool good = Write_Words(file.get(), header, k_Header_Words) && Write_Words(file.get(), sizes.data(), sizes.size());
        for (const std::vector<char>& band : packed)
            good = good && std::fwrite(band.data(), 1, band.size(), file.get()) == band.size();
        // Flushing here makes a full disk show up as an error; the closer ignores what fclose
        // returns.
        if (!good || std::fflush(file.get()) != 0) {
            error = "cannot write " + temp;
            return false;
        }
    }
    // With an error code the rename reports failure through `error` instead of throwing. The file
    // is already closed by then, as its scope has ended.
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

// Checks the header and the size table before calling `begin`, then decodes and hands over one
// band at a time, top of the array first. A damaged later band still returns false after earlier
// bands were delivered, so the caller may keep the pixels only when this returns true.
bool Pixel_Page::Read(const std::string& path, const Begin_Call& begin, const Band_Call& band, std::string& error)
{
    File_Ptr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open the pixel page " + path;
        return false;
    }
    // Returns false in every case, so a check can set the message and leave in one statement.
    auto refuse = [&](const std::string& why) {
        error = "the pixel page " + path + " " + why;
        return false;
    };
    std::uint32_t header[k_Header_Words] = {};
    if (std::fread(header, sizeof header[0], k_Header_Words, file.get()) != k_Header_Words)
        return refuse("is too short for its header");
    if (std::memcmp(&header[0], k_Magic, 4) != 0) return refuse("is not a pixel page");
    if (header[1] != k_Version) return refuse("is of version " + std::to_string(header[1]) + ", not 1");
    if (header[4] != k_Format_Argb) return refuse("has an unknown pixel format " + std::to_string(header[4]));
    const std::uint32_t width = header[2];
    const std::uint32_t height = header[3];
    const std::uint32_t rows_Per_Band = header[5];
    // Must come before the arithmetic below, which divides by the rows per band and converts these
    // values to int.
    if (width == 0 || height == 0 || width > k_Max_Side || height > k_Max_Side || rows_Per_Band == 0 ||
        rows_Per_Band > k_Max_Side)
        return refuse("has an unusable size " + std::to_string(width) + "x" + std::to_string(height));
    const std::size_t row_Bytes = static_cast<std::size_t>(width) * 4;
    // The largest band of the page; a page lower than one band counts only its own rows: 10 pixels
    // wide and 20 high at 32 rows per band gives 40 * 20 = 800 bytes.
    const std::size_t full_Band_Bytes = row_Bytes * std::min(rows_Per_Band, height);
    if (full_Band_Bytes > k_Max_Band_Bytes) return refuse("has bands too large to read");
    const int bands = Band_Count(static_cast<int>(height), static_cast<int>(rows_Per_Band));
    // The count follows from the height, so the stored one only has to agree; the table below is
    // sized from the computed count.
    if (header[6] != static_cast<std::uint32_t>(bands))
        return refuse("says it has " + std::to_string(header[6]) + " bands where its size makes " + std::to_string(bands));

    std::vector<std::uint32_t> sizes(static_cast<std::size_t>(bands));
    if (std::fread(sizes.data(), sizeof(std::uint32_t), sizes.size(), file.get()) != sizes.size())
        return refuse("is too short for its band table");
    // Measured against a full band, so for a shorter last band this is only a loose limit; the
    // decoded length settles it later.
    for (std::uint32_t size : sizes)
        if (size == 0 || size > static_cast<std::uint32_t>(LZ4_compressBound(static_cast<int>(full_Band_Bytes))))
            return refuse("has a band of an impossible size");
    if (begin && !begin(static_cast<int>(width), static_cast<int>(height))) return refuse("was not wanted");

    std::vector<char> packed;
    // One buffer serves all bands, so the pointer given to `band` holds those rows only until the
    // next band is decoded.
    std::vector<std::uint32_t> pixels(full_Band_Bytes / 4);
    for (int index = 0; index < bands; ++index) {
        const int first = index * static_cast<int>(rows_Per_Band);
        const int rows = std::min(static_cast<int>(rows_Per_Band), static_cast<int>(height) - first);
        const auto bytes = static_cast<int>(row_Bytes * static_cast<std::size_t>(rows));
        packed.resize(sizes[static_cast<std::size_t>(index)]);
        if (std::fread(packed.data(), 1, packed.size(), file.get()) != packed.size())
            return refuse("ends inside band " + std::to_string(index));
        const int decoded = LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(pixels.data()),
                                                static_cast<int>(packed.size()), bytes);
        // LZ4 returns a negative number for malformed data, and a band that decodes to fewer bytes
        // than its rows need is refused as well.
        if (decoded != bytes) return refuse("has a damaged band " + std::to_string(index));
        if (band) band(first, rows, pixels.data());
    }
    // Reading one byte more must hit the end, so the file's length has to match its table exactly.
    if (std::fgetc(file.get()) != EOF) return refuse("has bytes after its last band");
    return true;
}

} // namespace engine
