// Fuzz target: the sound recipe file through its reader, and every short clip it accepts through the
// synthesiser, as a game with a sound device renders them at start. Input: the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Synth.h"
#include "engine/Synth_Recipe_Loader.h"
#include "tests/fuzz/Fuzz_Support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::Quiet_Log();
    const engine::Synth_Recipe_Load_Result result =
        engine::Synth_Recipe_Loader::Load_Text(std::string_view(reinterpret_cast<const char*>(data), size), "sounds.json");
    fuzz_support::Require(result.loaded || result.recipes.empty(), "a refused file brings no recipe");
    for (const auto& [name, recipe] : result.recipes) {
        const double length = engine::Synth::Get_Length(recipe);
        fuzz_support::Require(length >= 0.0 && length <= engine::Synth::k_Max_Length, "an accepted clip has a usable length");
        // Long clips cost time, not coverage: the same code renders a short one.
        if (length <= 0.2) (void)engine::Synth::Render(recipe);
    }
    return 0;
}
