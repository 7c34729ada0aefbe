// UI_Log: the on-screen diagnostics panel's texts and its switch; never shown in release builds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/UI_Text.h"

// The switch drives the engine log's overlay, and the panel shows its three texts and the newest log
// lines in a corner of the screen. In a build without developer switches (see RootManager) the overlay stays off and the texts
// stay empty whatever the scene asks for.
class UI_Log final : public Singleton<UI_Log> {
public:
    // Scene value: whether this run shows the panel.
    bool m_Is_Show_Overlay = true;

    // Each does nothing when `show` is false, the panel is absent or its overlay is off.
    static void Print_Logs(std::string_view text, bool show);
    static void Print_Logs_2(std::string_view text, bool show);
    static void Print_Logs_FB(std::string_view text, bool show);
    static void Add_Logs(std::string_view text, bool show);

    bool Is_Overlay_On() const { return m_Is_Overlay_On; }
    const std::string& Get_Text_Main() const { return m_Text_Main; }
    const std::string& Get_Text_Second() const { return m_Text_Second; }
    const std::string& Get_Text_Analytics() const { return m_Text_Analytics; }

    // The accumulated main text keeps only its newest part, so a chatty run cannot grow it forever.
    static constexpr std::size_t k_Max_Main_Bytes = 8192;

    void Update() override;

protected:
    void Awake_Singleton() override;
    void On_Destroy_Singleton() override;

private:
    static UI_Log* Shown(bool show);

    void Make_Panel();

    bool m_Is_Overlay_On = false;
    bool m_Is_Dirty = true;
    std::size_t m_Shown_Log_Lines = 0;
    engine::Handle<engine::UI_Text> m_Panel_Text;
    std::string m_Text_Main;
    std::string m_Text_Second;
    std::string m_Text_Analytics;
};
