// The diagnostics panel's switch and texts.
#include "save/UI_Log.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "save/RootManager.h"

void UI_Log::Awake_Singleton()
{
    Get_Object().Get_Scene().Get_Manager().Keep_Across_Scenes(Get_Object());
    m_Is_Overlay_On = m_Is_Show_Overlay && RootManager::Developer_Switches_Allowed();
    engine::Log::Set_Overlay_Enabled(m_Is_Overlay_On);
}

void UI_Log::On_Destroy_Singleton() { engine::Log::Set_Overlay_Enabled(false); }

UI_Log* UI_Log::Shown(bool show)
{
    if (!show) return nullptr;
    UI_Log* panel = Instance();
    return panel && panel->m_Is_Overlay_On ? panel : nullptr;
}

void UI_Log::Print_Logs(std::string_view text, bool show)
{
    if (UI_Log* panel = Shown(show)) panel->m_Text_Main = std::string(text.substr(0, k_Max_Main_Bytes));
}

void UI_Log::Print_Logs_2(std::string_view text, bool show)
{
    if (UI_Log* panel = Shown(show)) panel->m_Text_Second = text;
}

void UI_Log::Print_Logs_FB(std::string_view text, bool show)
{
    if (UI_Log* panel = Shown(show)) panel->m_Text_Analytics = text;
}

void UI_Log::Add_Logs(std::string_view text, bool show)
{
    UI_Log* panel = Shown(show);
    if (!panel) return;
    std::string& main = panel->m_Text_Main;
    if (!main.empty()) main += '\n';
    main += text;
    if (main.size() > k_Max_Main_Bytes) {
        // Cut at a line start where there is one, so the panel never opens mid-line.
        std::size_t cut = main.size() - k_Max_Main_Bytes;
        std::size_t line = main.find('\n', cut);
        main.erase(0, line == std::string::npos ? cut : line + 1);
    }
}
