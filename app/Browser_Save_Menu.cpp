// The page's save backup: the open store written out for a download, and an upload checked and restored.
#include "app/Browser_Save_Menu.h"

#include <cstdio>
#include <sstream>

#include "engine/Device_Clock.h"
#include "engine/Web_Platform.h"
#include "save/Save_Transfer.h"
#include "save/UtilGame.h"

namespace {

// Save_Transfer speaks to a terminal ("bedlock: ...\n"); the page shows the sentence alone.
std::string For_Page(const std::string& text)
{
    std::string line = text.rfind("bedlock: ", 0) == 0 ? text.substr(9) : text;
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    return line;
}

} // namespace

void Browser_Save_Menu::Register()
{
    engine::Web_Platform::Set_Save_Handlers(
        [](std::string& message) {
            return Export(std::filesystem::temp_directory_path(), engine::System_Device_Clock(), message);
        },
        [](const std::filesystem::path& file, std::string& message) { return Import(file, message); });
}

std::filesystem::path Browser_Save_Menu::Export(const std::filesystem::path& folder, const engine::Device_Clock& clock,
                                                std::string& message)
{
    if (!UtilGame::Has_Store()) {
        message = "The save is not open.";
        return {};
    }
    const engine::Civil_Time day = clock.Now().To_Civil();
    char name[40];
    std::snprintf(name, sizeof name, "bedlock-save-%04d-%02d-%02d.json", day.year, day.month, day.day);
    const std::filesystem::path file = folder / name;
    std::ostringstream err;
    if (Save_Transfer::Export_Save(UtilGame::Get_Store(), file, err) != 0) {
        message = For_Page(err.str());
        return {};
    }
    message = For_Page(err.str());
    return file;
}

int Browser_Save_Menu::Import(const std::filesystem::path& file, std::string& message)
{
    if (!UtilGame::Has_Store()) {
        message = "The save is not open.";
        return 1;
    }
    std::ostringstream err;
    const int code = Save_Transfer::Import_Save(UtilGame::Get_Store(), file, err);
    message = For_Page(err.str());
    // The page already says that the backup was refused and nothing changed, and the upload's path in
    // the page's memory means nothing to the player: only the reason is kept.
    const std::string refused = " was refused: ";
    const std::string unchanged = ". Nothing was changed.";
    if (const std::size_t at = message.find(refused); code == 2 && at != std::string::npos) {
        message = message.substr(at + refused.size());
        if (message.size() >= unchanged.size() && message.compare(message.size() - unchanged.size(), unchanged.size(), unchanged) == 0)
            message.resize(message.size() - unchanged.size());
        if (!message.empty()) message += ".";
    }
    return code;
}
