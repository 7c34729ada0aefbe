// The diagnostics panel's switch and texts.
#include "save/UI_Log.h"

#include "engine/Log.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "save/RootManager.h"

// Puts a text panel on the screen and fills it from stored texts and the newest engine log lines.
// Waking decides once whether the overlay is on and builds the panel only then. The static print
// calls reach the panel through Shown, which returns null unless that decision was yes; they store
// text and raise m_Is_Dirty. Update later joins the texts and the log's tail into one string.
void UI_Log::Awake_Singleton()
{
    Get_Object().Get_Scene().Get_Manager().Keep_Across_Scenes(Get_Object());
    m_Is_Overlay_On = m_Is_Show_Overlay && RootManager::Developer_Switches_Allowed();
    engine::Log::Set_Overlay_Enabled(m_Is_Overlay_On);
    if (m_Is_Overlay_On) Make_Panel();
}

void UI_Log::Make_Panel()
{
    engine::Scene_Object& root = Get_Object().Get_Scene().Create_Object("UI_Log_Canvas", &Get_Object());
    auto& canvas = root.Add_Component<engine::UI_Canvas>();
    canvas.Set_Reference_Resolution({1280.0f, 720.0f});
    canvas.Set_Draw_Priority(engine::UI_Canvas::k_Default_Draw_Priority + 1000);   // above every screen
    engine::UI_Rect& rect = engine::UI_Rect::Create(root, "UI_Log_Text");
    // The anchors span the left half of the canvas at full height; the offsets then pull the left,
    // bottom and top edges in by 8.
    rect.Set_Anchors({0.0f, 0.0f}, {0.5f, 1.0f});
    rect.Set_Offset_Min({8.0f, 8.0f});
    rect.Set_Offset_Max({0.0f, -8.0f});
    auto& text = rect.Get_Object().Add_Component<engine::UI_Text>();
    text.Set_Font_Size(13.0f);
    text.Set_Wrapping(true);
    text.Set_Alignment(engine::UI_Align::Lower_Left);
    text.Set_Color(engine::Color{0.8f, 1.0f, 0.8f, 0.85f});
    m_Panel_Text = &text;
}

void UI_Log::Update()
{
    // Make_Panel alone sets this handle, so with the overlay off there is nothing to fill.
    engine::UI_Text* text = m_Panel_Text.Get();
    if (!text) return;
    const auto& lines = engine::Log::Get_Overlay_Lines();
    // Rebuilt only when something changed: a text of the panel, or the log gained lines.
    if (!m_Is_Dirty && lines.size() == m_Shown_Log_Lines && !lines.empty()) return;
    std::string shown = "v" + RootManager::Get_Version_Text();
    for (const std::string* part : {&m_Text_Main, &m_Text_Second, &m_Text_Analytics})
        if (!part->empty()) shown += "\n" + *part;
    const std::size_t first = lines.size() > 12 ? lines.size() - 12 : 0;
    for (std::size_t i = first; i < lines.size(); ++i) shown += "\n" + lines[i];
    text->Set_Text(shown);
    m_Is_Dirty = false;
    m_Shown_Log_Lines = lines.size();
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
    if (UI_Log* panel = Shown(show)) {
        // Replaces the text and keeps its first 8192 bytes, whereas Add_Logs appends and keeps the
        // end.
        panel->m_Text_Main = std::string(text.substr(0, k_Max_Main_Bytes));
        panel->m_Is_Dirty = true;
    }
}

void UI_Log::Print_Logs_2(std::string_view text, bool show)
{
    if (UI_Log* panel = Shown(show)) {
        panel->m_Text_Second = text;
        panel->m_Is_Dirty = true;
    }
}

void UI_Log::Print_Logs_FB(std::string_view text, bool show)
{
    if (UI_Log* panel = Shown(show)) {
        panel->m_Text_Analytics = text;
        panel->m_Is_Dirty = true;
    }
}

void UI_Log::Add_Logs(std::string_view text, bool show)
{
    UI_Log* panel = Shown(show);
    if (!panel) return;
    panel->m_Is_Dirty = true;
    std::string& main = panel->m_Text_Main;
    if (!main.empty()) main += '\n';
    main += text;
    if (main.size() > k_Max_Main_Bytes) {
        // Cut at a line start where there is one, so the panel never opens mid-line.
        std::size_t cut = main.size() - k_Max_Main_Bytes;
        // At 8200 bytes cut is 8; if the next line break is at 20, bytes 0 to 20 go and 8179
        // remain.
        std::size_t line = main.find('\n', cut);
        main.erase(0, line == std::string::npos ? cut : line + 1);
    }
}
