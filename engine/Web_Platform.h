// Web_Platform: what only the browser build does — a frame loop the page calls, saves kept in IndexedDB, files handed to and from the player.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Screen.h"

namespace engine {

// In a browser the page owns the loop: the game cannot block, so each picture is one call from the
// page. Files live in memory until they are written to the browser's own storage, and the player
// reaches files only through downloads and uploads. Natively every call here is a no-op (or says it
// is not available), so the code that uses them needs no #ifdef of its own.
class Web_Platform {
public:
    Web_Platform() = delete;

    static constexpr bool Is_Browser()
    {
#ifdef __EMSCRIPTEN__
        return true;
#else
        return false;
#endif
    }

    // Calls `frame` once per picture of the page until it answers false, then `finished` once, after
    // the last frame; what that answers is the run's exit code, which the page is told once SDL is
    // shut down. Returns at once: the caller's stack is gone by the first frame, so both must own what
    // they use. Natively there is no page loop and nothing is called.
    static void Run_Main_Loop(std::function<bool()> frame, std::function<int()> finished);
    static bool Is_Main_Loop_Running();

    // Writes the files of the save folder to the browser's storage soon, after a commit of `store`
    // (the database whose companions change with it). Several requests during one write become one
    // more write after it, so a closed tab loses at most the write in progress.
    static void Persist_Saved_Files(const std::filesystem::path& store);

    // Hands the file to the player as a download named `file_name`; false when there is no page.
    static bool Offer_Download(const std::filesystem::path& file, const std::string& file_name,
                               const std::string& media_Type);

    // The page's save menu: export answers the path of a backup it wrote (empty on failure, with the
    // reason in `message`); import restores the backup at `file` and answers an exit code of
    // Save_Transfer (0 done, 2 refused) with the player's message. The game sets both once its save is
    // open; until then the page's menu says the save is not ready.
    using Export_Handler = std::function<std::filesystem::path(std::string& message)>;
    using Import_Handler = std::function<int(const std::filesystem::path& file, std::string& message)>;
    static void Set_Save_Handlers(Export_Handler export_Handler, Import_Handler import_Handler);
    // Whether the match on screen has shown its result; the game sets it, the page's state reports it.
    static void Set_Match_Over_Reader(std::function<bool()> reader);
    // What the page may read of the running game, as one JSON object: "scene", "match_over", "frames"
    // and, in a window, "pictures". Empty before the engine runs.
    static std::string Describe_State();
    // The window point (picture pixels) at the middle of the active interface element of that name,
    // as the player would tap it; none when no such element is on screen.
    static std::optional<Vec2> Find_Element_Center(std::string_view name);

    // The parts of the page a phone's notch, rounded corners or home bar may cover, in picture pixels;
    // none natively.
    static Screen_Insets Read_Safe_Area();

    // Tells the page that the first picture is on screen (it hides its loading text and notes the time).
    static void Note_Picture_Shown();

    // The page calls these through its exported functions; they are public so that tests can too.
    static std::string Export_Save_For_Page(std::string& message);
    static int Import_Save_For_Page(const std::filesystem::path& file, std::string& message);
};

} // namespace engine
