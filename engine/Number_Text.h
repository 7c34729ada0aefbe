// Number_Text: std::to_chars and std::from_chars for float and double, also where the library lacks them.
#pragma once

#include <charconv>

namespace engine {

// Same contract as the standard functions: the shortest text that reads back as exactly the same
// value (fixed or scientific, whichever is shorter, fixed on a tie; "nan", "inf", "-inf"), and a parse
// of the general format with no leading blanks or '+'. Saves, recorded input and backups are written
// with these, so a file from the browser build reads back bit for bit in the native one and back.
// Emscripten's C++ library (from LLVM 14) has only the integer overloads; there the portable forms
// below stand in, built on printf and strtod, which are exact in both C libraries.
std::to_chars_result To_Chars(char* first, char* last, float value);
std::to_chars_result To_Chars(char* first, char* last, double value);
std::from_chars_result From_Chars(const char* first, const char* last, float& value);
std::from_chars_result From_Chars(const char* first, const char* last, double& value);

// The stand-ins themselves, built everywhere so that the native tests hold them to the standard's.
std::to_chars_result Portable_To_Chars(char* first, char* last, float value);
std::to_chars_result Portable_To_Chars(char* first, char* last, double value);
std::from_chars_result Portable_From_Chars(const char* first, const char* last, float& value);
std::from_chars_result Portable_From_Chars(const char* first, const char* last, double& value);

} // namespace engine
