// Fuzz target: a save backup through the import the player runs with --import-save. Input: the file.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Memory_Preferences.h"
#include "save/Save_Transfer.h"
#include "save/UtilGame.h"
#include "tests/fuzz/Fuzz_Support.h"

namespace {

std::string Name(const std::string& key) { return key + "_none_" + UtilGame::Get_App_Id(); }

// A played save, with a value of another build that no import may touch.
void Fill(engine::Preferences& store)
{
    store.Set_Int(Name("key_coin"), 120);
    store.Set_Int(Name("Max_level_unlocked"), 3);
    store.Set_String(Name("Current_Language"), "English");
    store.Set_Int("key_coin_none_studio.other.game", 9);
}

} // namespace

// A refused file changes nothing; an accepted one leaves the other build's value alone and exports
// back to a file that imports again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::Quiet_Log();
    const std::filesystem::path backup = fuzz_support::Scratch_Dir() / "backup.json";
    {
        std::ofstream out(backup, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Memory_Preferences store;
    Fill(store);
    const auto before = store.Get_All();
    std::ostringstream err;
    const int code = Save_Transfer::Import_Save(store, backup, err);
    fuzz_support::Require(code == 0 || code == 2, "an import answers done or refused");
    if (code == 2) {
        fuzz_support::Require(store.Get_All() == before, "a refused backup changes nothing");
        fuzz_support::Require(err.str().size() <= size + 2048, "the refusal quotes only the start of a value");
        return 0;
    }
    fuzz_support::Require(store.Get_Int("key_coin_none_studio.other.game", 0) == 9, "another build's value stays");
    const std::filesystem::path again = fuzz_support::Scratch_Dir() / "again.json";
    fuzz_support::Require(Save_Transfer::Export_Save(store, again, err) == 0, "an imported save exports");
    const auto imported = store.Get_All();
    fuzz_support::Require(Save_Transfer::Import_Save(store, again, err) == 0, "its export imports again");
    fuzz_support::Require(store.Get_All() == imported, "and gives the same save");
    return 0;
}
