// Number texts: the printf/strtod stand-in writes and reads exactly what std::to_chars and std::from_chars do.
#include "engine/Number_Text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace {

using namespace engine;

// Gives the reference text. std::to_chars writes no terminating NUL, so the string is cut at
// `result.ptr`.
template <class Real>
std::string Standard_Text(Real value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Same steps through the portable writer. The error code is checked here, so a failed write is not
// mistaken for a mere difference in text.
template <class Real>
std::string Portable_Text(Real value)
{
    char buffer[64];
    auto result = Portable_To_Chars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

template <class Real>
void Expect_Same_Parse(const std::string& text)
{
    // Both start from the same odd value because std::from_chars leaves its output untouched on
    // failure: after "1e400" each must still hold -7.
    Real standard = Real(-7);
    Real portable = Real(-7);
    auto a = std::from_chars(text.data(), text.data() + text.size(), standard);
    auto b = Portable_From_Chars(text.data(), text.data() + text.size(), portable);
    EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
    // Compares how far each parse got: "1e-3x" must stop after 4 characters, before the x.
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
    // NaN equals nothing, itself included, so it is tested by kind. Other values are compared by
    // bits, which tells -0 from 0; widening a float to double is exact and loses nothing.
    if (std::isnan(standard)) EXPECT_TRUE(std::isnan(portable)) << '"' << text << '"';
    else EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(standard)),
                   std::bit_cast<std::uint64_t>(static_cast<double>(portable))) << '"' << text << '"';
}

// Every bit pattern class (zeros, subnormals, the largest values, powers of ten and of two, ties of
// fixed against scientific) plus a spread of random patterns.
template <class Real, class Bits>
std::vector<Real> Sample_Values(std::uint64_t seed, int random_Count)
{
    std::vector<Real> values = {Real(0), -Real(0), Real(1), Real(-1), Real(0.1), Real(0.5), Real(100), Real(1e7),
                                Real(123456.78), Real(1e-7), Real(1e30), Real(1e-30), Real(12345678), Real(0.001),
                                std::numeric_limits<Real>::min(), std::numeric_limits<Real>::max(),
                                std::numeric_limits<Real>::denorm_min(), std::numeric_limits<Real>::lowest(),
                                std::numeric_limits<Real>::epsilon(), Real(1) / Real(3), Real(2) / Real(3)};
    // For float the ends leave the normal range: 10^-40 is subnormal, while 10^39 and 10^40
    // overflow to infinity, so "inf" goes through the round trip too.
    for (int power = -40; power <= 40; ++power) {
        values.push_back(std::pow(Real(10), Real(power)));
        values.push_back(std::ldexp(Real(1), power));
    }
    Random random(seed);
    for (int i = 0; i < random_Count; ++i) {
        const std::uint64_t high = static_cast<std::uint32_t>(random.Next_U32());
        // A float takes one 32-bit draw; a double takes two, the first forming the upper half.
        const std::uint64_t bits = sizeof(Bits) == 4 ? high : (high << 32) | random.Next_U32();
        const Real value = std::bit_cast<Real>(static_cast<Bits>(bits));
        // Drops random infinities and NaNs, as a NaN's payload need not survive being written as
        // text. The result can therefore hold fewer than `random_Count` random values.
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

// A failed ASSERT leaves only this function, so a float mismatch does not keep the double run from
// starting.
template <class Real, class Bits>
void Expect_Standard_Texts_That_Read_Back(std::uint64_t seed)
{
    for (Real value : Sample_Values<Real, Bits>(seed, 20000)) {
        const std::string text = Portable_Text(value);
        ASSERT_EQ(text, Standard_Text(value)) << std::bit_cast<Bits>(value);
        Real back = 0;
        Portable_From_Chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(std::bit_cast<Bits>(back), std::bit_cast<Bits>(value)) << text;
    }
}

TEST(Number_Text, portable_texts_match_the_standard_ones_and_read_back_exactly)
{
    Expect_Standard_Texts_That_Read_Back<float, std::uint32_t>(11);
    Expect_Standard_Texts_That_Read_Back<double, std::uint64_t>(12);
    EXPECT_EQ(Portable_Text(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(Portable_Text(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(Portable_Text(std::numeric_limits<float>::quiet_NaN()), Standard_Text(std::numeric_limits<float>::quiet_NaN()));
}

TEST(Number_Text, portable_parse_takes_and_refuses_what_the_standard_one_does)
{
    // "+1" and " 1" are refused by std::from_chars though strtod takes them. For float,
    // 3.4028235e38 rounds to the largest value, while 3.4028236e38 is out of range.
    const char* const texts[] = {"", "-", "+1", " 1", "1e", "1e+", "1e-3x", ".5", "5.", ".", "-.5e2", "1e400", "-1e400",
                                 "1e-400", "inf", "-Infinity", "INF", "infin", "nan", "-nan", "nan(123)", "nan(", "0x1p3",
                                 "1.5abc", "--1", "007", "1E5", "3.4028235e38", "3.4028236e38", "1.17549435e-38",
                                 "4.9e-324", "2.4703282292062327e-324", "123456789012345678901234567890"};
    for (const char* text : texts) {
        Expect_Same_Parse<float>(text);
        Expect_Same_Parse<double>(text);
    }
}

TEST(Number_Text, a_buffer_too_small_is_reported_not_overrun)
{
    char buffer[4];
    std::memset(buffer, '#', sizeof buffer);
    // Only 3 of the 4 bytes are offered and the text needs 9, so the last '#' is a guard that even
    // a stray terminating NUL would change.
    auto result = Portable_To_Chars(buffer, buffer + 3, 123456.78f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(buffer[3], '#');
}

} // namespace
