// Fuzz target: the remote settings file through the start-up step that fetches and applies it.
// Input: the file.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "save/Remote_Config.h"
#include "save/Remote_Settings.h"
#include "tests/fuzz/Fuzz_Support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::Quiet_Log();
    {
        std::ofstream out(fuzz_support::Scratch_Dir() / Remote_Config::k_File_Name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Remote_Config config{fuzz_support::Scratch_Dir()};
    Remote_Settings settings;
    settings.initRemoteConfig(config);
    fuzz_support::Require(settings.m_Max_Energy >= 1, "the energy cap stays at least 1");
    fuzz_support::Require(!settings.m_Level_Show_Rate.empty() && !settings.m_Cmp_Reset_Game.empty(),
                          "the lists keep at least one value");
    return 0;
}
