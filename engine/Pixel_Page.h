// Pixel_Page: the quick-loading form of an atlas page — 32-bit pixels in bands of rows, each band LZ4-compressed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Decoding a PNG page (zlib and PNG filters) was most of the game's start-up, so the build writes
// every page a second time in this form: it decodes at memory speed, band by band, straight into the
// texture, and never holds the whole page in memory. The pixels are the same as the PNG's.
//
// File layout, all numbers little-endian 32-bit:
//   "BLPX", version 1, width, height, pixel format (1: ARGB words, straight alpha), rows per band,
//   band count, then each band's compressed size, then the bands. Every band but the last has
//   `rows per band` rows of `width` pixels.
class Pixel_Page {
public:
    static constexpr std::uint32_t k_Version = 1;
    static constexpr std::uint32_t k_Format_Argb = 1;
    static constexpr int k_Rows_Per_Band = 64;
    static constexpr int k_Max_Side = 16384;
    // A reader holds one band at a time; a file asking for more than this is refused, not allocated.
    static constexpr std::size_t k_Max_Band_Bytes = 64u << 20;

    // `pixels`: `height` rows of `width` ARGB words. Written under a temporary name and then moved
    // into place, so a failed write leaves no page that looks whole.
    static bool Write(const std::string& path, const std::uint32_t* pixels, int width, int height, std::string& error);

    // Called once with the page's size before any band; answer false to stop reading.
    using Begin_Call = std::function<bool(int width, int height)>;
    // Each band's pixels in order, in a buffer that is reused for the next band.
    using Band_Call = std::function<void(int first_Row, int rows, const std::uint32_t* pixels)>;

    // Reads the page at `path`. A file that is short, damaged, of another version or of impossible
    // sizes is refused with the reason in `error`; bands already handed out are then to be discarded.
    static bool Read(const std::string& path, const Begin_Call& begin, const Band_Call& band, std::string& error);
};

} // namespace engine
