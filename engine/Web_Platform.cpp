// The browser build's frame loop, save persistence and file hand-over; no-ops in the native build.
#include "engine/Web_Platform.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Render_System.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#endif

namespace engine {

namespace {

struct Page_Handlers {
    Web_Platform::Export_Handler m_Export;
    Web_Platform::Import_Handler m_Import;
    std::function<bool()> m_Match_Over;
    std::string m_Last_Message;
};

Page_Handlers& Handlers()
{
    static Page_Handlers handlers;
    return handlers;
}

struct Main_Loop {
    std::function<bool()> m_Frame;
    std::function<int()> m_Finished;
};

bool g_Loop_Running = false;
bool g_Picture_Shown = false;

} // namespace

#ifdef __EMSCRIPTEN__

// The page script (web/bedlock-pre.js) defines these; a page without it simply does not answer.
EM_JS(void, Web_Persist_Files, (const char* store), {
    if (Module.bedlockPersist) Module.bedlockPersist(UTF8ToString(store));
});

EM_JS(int, Web_Offer_Download, (const char* file, const char* name, const char* type), {
    if (!Module.bedlockDownload) return 0;
    return Module.bedlockDownload(UTF8ToString(file), UTF8ToString(name), UTF8ToString(type)) ? 1 : 0;
});

// Four numbers (left, top, right, bottom) in CSS pixels, times the device's pixel ratio.
EM_JS(void, Web_Read_Safe_Area, (float* out), {
    var area = Module.bedlockSafeArea ? Module.bedlockSafeArea() : [0, 0, 0, 0];
    var ratio = window.devicePixelRatio || 1;
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = (area[i] || 0) * ratio;
});

EM_JS(void, Web_Loop_Started, (), {
    if (Module.bedlockLoopStarted) Module.bedlockLoopStarted();
});

EM_JS(void, Web_Stopped, (int code), {
    if (Module.bedlockStopped) Module.bedlockStopped(code);
});

EM_JS(void, Web_Picture_Shown, (), {
    if (Module.bedlockPictureShown) Module.bedlockPictureShown();
});

namespace {

void Run_Loop_Frame(void* argument)
{
    auto* loop = static_cast<Main_Loop*>(argument);
    if (loop->m_Frame()) return;
    emscripten_cancel_main_loop();
    g_Loop_Running = false;
    std::unique_ptr<Main_Loop> ended(loop);
    const int code = ended->m_Finished ? ended->m_Finished() : 0;
    ended.reset();
    // main() returned long ago without shutting SDL down, because the loop still needed it.
    SDL_Quit();
    Web_Stopped(code);
}

} // namespace

void Web_Platform::Run_Main_Loop(std::function<bool()> frame, std::function<int()> finished)
{
    g_Loop_Running = true;
    // 0 frames per second: the browser's own animation frames set the pace; the frame callback
    // decides how many fixed game frames are due.
    emscripten_set_main_loop_arg(Run_Loop_Frame, new Main_Loop{std::move(frame), std::move(finished)}, 0, 0);
    Web_Loop_Started();
}

void Web_Platform::Persist_Saved_Files(const std::filesystem::path& store) { Web_Persist_Files(store.c_str()); }

bool Web_Platform::Offer_Download(const std::filesystem::path& file, const std::string& file_name,
                                  const std::string& media_Type)
{
    return Web_Offer_Download(file.c_str(), file_name.c_str(), media_Type.c_str()) != 0;
}

Screen_Insets Web_Platform::Read_Safe_Area()
{
    float area[4] = {};
    Web_Read_Safe_Area(area);
    return {area[0], area[1], area[2], area[3]};
}

void Web_Platform::Note_Picture_Shown()
{
    if (g_Picture_Shown) return;
    g_Picture_Shown = true;
    Web_Picture_Shown();
}

#else

void Web_Platform::Run_Main_Loop(std::function<bool()>, std::function<int()>)
{
    Log::Error("Web_Platform: there is no page loop in the native build");
}

void Web_Platform::Persist_Saved_Files(const std::filesystem::path&) {}

bool Web_Platform::Offer_Download(const std::filesystem::path&, const std::string&, const std::string&)
{
    return false;
}

Screen_Insets Web_Platform::Read_Safe_Area() { return {}; }

void Web_Platform::Note_Picture_Shown() { g_Picture_Shown = true; }

#endif

bool Web_Platform::Is_Main_Loop_Running() { return g_Loop_Running; }

void Web_Platform::Set_Save_Handlers(Export_Handler export_Handler, Import_Handler import_Handler)
{
    Handlers().m_Export = std::move(export_Handler);
    Handlers().m_Import = std::move(import_Handler);
}

void Web_Platform::Set_Match_Over_Reader(std::function<bool()> reader) { Handlers().m_Match_Over = std::move(reader); }

std::string Web_Platform::Describe_State()
{
    Engine* running = Engine::Get_If_Exists();
    if (!running) return {};
    nlohmann::json state{{"scene", running->Get_Scenes().Get_Active_Scene_Name()},
                         {"match_over", Handlers().m_Match_Over && Handlers().m_Match_Over()},
                         {"frames", running->Get_Time().Get_Frame_Count()}};
    if (const Render_System* render = running->Get_System<Render_System>()) state["pictures"] = render->Get_Stats().m_Pictures;
    return state.dump();
}

std::optional<Vec2> Web_Platform::Find_Element_Center(std::string_view name)
{
    Engine* running = Engine::Get_If_Exists();
    Scene_Object* object = running ? running->Get_Scenes().Find_Object_By_Name(name) : nullptr;
    UI_Rect* rect = object && object->Is_Active_In_Hierarchy() ? object->Get_Component<UI_Rect>() : nullptr;
    UI_Canvas* canvas = rect ? rect->Find_Canvas() : nullptr;
    if (!canvas || !canvas->Is_Enabled()) return std::nullopt;
    const Rect area = rect->Get_Rect();
    return canvas->Canvas_To_Window({area.x + area.width * 0.5f, area.y + area.height * 0.5f});
}

std::string Web_Platform::Export_Save_For_Page(std::string& message)
{
    if (!Handlers().m_Export) {
        message = "The save is not open yet.";
        return {};
    }
    const std::filesystem::path file = Handlers().m_Export(message);
    if (file.empty()) return {};
    // The download takes a copy at once, so the written file need not stay in the page's memory.
    const bool offered = Offer_Download(file, file.filename().string(), "application/json");
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (!offered) {
        message = "The backup could not be handed to the browser as a download.";
        return {};
    }
    return file.string();
}

int Web_Platform::Import_Save_For_Page(const std::filesystem::path& file, std::string& message)
{
    if (!Handlers().m_Import) {
        message = "The save is not open yet.";
        return 1;
    }
    return Handlers().m_Import(file, message);
}

} // namespace engine

#ifdef __EMSCRIPTEN__

// What the page calls (Module.ccall). Texts stay valid until the next call.
extern "C" {

EMSCRIPTEN_KEEPALIVE int bedlock_export_save()
{
    std::string& message = engine::Handlers().m_Last_Message;
    message.clear();
    return engine::Web_Platform::Export_Save_For_Page(message).empty() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int bedlock_import_save(const char* file)
{
    std::string& message = engine::Handlers().m_Last_Message;
    message.clear();
    return engine::Web_Platform::Import_Save_For_Page(file ? file : "", message);
}

EMSCRIPTEN_KEEPALIVE const char* bedlock_last_message() { return engine::Handlers().m_Last_Message.c_str(); }

// What the page reads of the running game, as JSON: the scene on screen (its save menu shows only
// outside a match), whether a match has shown its result, and the frames and pictures so far (its
// test waits on them). Empty before the engine runs.
EMSCRIPTEN_KEEPALIVE const char* bedlock_state()
{
    static std::string state;
    state = engine::Web_Platform::Describe_State();
    return state.c_str();
}

// {"x": ..., "y": ...} in picture pixels, or "" when the element is not on screen (for the page's test).
EMSCRIPTEN_KEEPALIVE const char* bedlock_element_center(const char* name)
{
    static std::string answer;
    const std::optional<engine::Vec2> center = engine::Web_Platform::Find_Element_Center(name ? name : "");
    answer = center ? nlohmann::json{{"x", center->x}, {"y", center->y}}.dump() : std::string();
    return answer.c_str();
}

// The player's language ("English", "Vietnamese"), so the page's own texts follow the game's.
EMSCRIPTEN_KEEPALIVE const char* bedlock_language() { return engine::Localization::Get_Current_Language().c_str(); }

}

#endif
