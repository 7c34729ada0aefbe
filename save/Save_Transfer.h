// Save_Transfer: the player's save backup — every stored value out to a JSON file, and a checked restore.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace engine {
class Preferences;
}

// The file holds this game's values only, sorted by stored name, each with its type:
//
//     { "app_id": "studio.bedlock.game", "format": 1,
//       "values": [ { "key": "key_coin_none_studio.bedlock.game", "type": "int", "value": 120 }, ... ] }
//
// Floats are written as text ("0.5", "nan") so that every value reads back exactly.
// Both answer an exit code: 0 done, 1 the file or the store could not be written, 2 a bad file.
class Save_Transfer {
public:
    static constexpr int k_Format = 1;
    // A backup is a few kilobytes; anything past this is not one, and is not read into memory.
    static constexpr std::uintmax_t k_Max_File_Bytes = 16 * 1024 * 1024;

    Save_Transfer() = delete;

    // Values of other builds or of the platform kept in the same store are left out (and counted in
    // `err`). The file appears whole or not at all: it is written beside and then moved into place.
    static int Export_Save(engine::Preferences& store, const std::filesystem::path& path, std::ostream& err);
    // Checks the whole file first — its shape, each entry's type, that every name is this game's, and
    // that every known key holds a value the game can use — and only then replaces this game's values
    // with the file's in one atomic change. A refused file changes nothing and `err` says what is
    // wrong and where.
    static int Import_Save(engine::Preferences& store, const std::filesystem::path& path, std::ostream& err);
};
