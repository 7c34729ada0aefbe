// Browser_Save_Menu: the page's export and import of the save, as a download and an upload.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Device_Clock;
}

// A phone's player reaches no files, so the backup of --export-save is handed over as a download and
// restored from an upload. Both work on the open save store (UtilGame's) with Save_Transfer's checks.
class Browser_Save_Menu {
public:
    Browser_Save_Menu() = delete;

    // Hands both to the page (engine::Web_Platform); natively nothing calls them.
    static void Register();

    // Writes the backup into `folder` under a dated name and answers its path; empty, with the reason in
    // `message`, when it could not be written.
    static std::filesystem::path Export(const std::filesystem::path& folder, const engine::Device_Clock& clock,
                                        std::string& message);
    // Restores the uploaded backup: 0 done, 2 refused (nothing changed), 1 the store could not be
    // written; `message` says which for the player.
    static int Import(const std::filesystem::path& file, std::string& message);
};
