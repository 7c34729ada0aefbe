// Quest_Row_Kit: what the daily quest panels share — the framed box, a quest's row, the midnight line.
#pragma once

#include "engine/Handle.h"
#include "save/Daily_Quest_Manager.h"

#include <functional>
#include <string>

namespace engine {
class Component;
class Scene_Object;
class UI_Button;
class UI_Image;
class UI_Text;
}
class Base_UI;
struct Data_Texts_Perk_Quest;

// The home quest panel (ui/home/UI_Daily_Quest) and the match's (UI_Daily_Quest_InGame) show the same
// rows from Daily_Quest_Manager::Get_Row; only the right-hand end differs (go and claim at home, a
// state label in the match). Both count down to midnight from the manager's clock and never start a
// day themselves.
class Quest_Row_Kit {
public:
    Quest_Row_Kit() = delete;

    static constexpr float k_Row_Height = 124.0f;

    struct Box {
        engine::Handle<engine::UI_Text> m_Txt_Title;
        engine::Handle<engine::UI_Text> m_Txt_Time;
        engine::Handle<engine::UI_Button> m_Btn_Close;
        // Where the three rows go, top to bottom.
        engine::Handle<engine::Scene_Object> m_Rows;
    };
    // The dimmed screen and the framed box of a quest panel under `root` (the panel's object), at most
    // 780 wide, its close button wired to the panel, and one row a slot made by `make_Row` in the rows.
    static Box Build_Box(Base_UI& panel, const std::function<void(engine::Scene_Object& rows, Type_Mission_Daily slot)>& make_Row);

    struct Row {
        engine::Handle<engine::UI_Text> m_Txt_Des;
        engine::Handle<engine::UI_Text> m_Txt_Reward;
        engine::Handle<engine::UI_Text> m_Txt_Progress;
        engine::Handle<engine::UI_Image> m_Progress;
        // The right-hand end, `action_Width` wide, for the row's own buttons or labels.
        engine::Handle<engine::Scene_Object> m_Action;
    };
    static Row Build_Row(engine::Scene_Object& row, float action_Width);
    static void Show(const Row& parts, const Daily_Quest_Manager::Quest_Row& row);

    // "New quests in 08:50:34": the time left until the device's next midnight.
    static std::string Countdown_Text(const Data_Texts_Perk_Quest& texts);
    // An open panel's countdown: the title, the line now and once a second of real time after (owned
    // by `panel`, so it ends with it); at midnight a day check of the manager, which begins a day only
    // if the date really changed.
    static void Start_Countdown(engine::Component& panel, const Box& box, const Data_Texts_Perk_Quest& texts);
    static void Stop_Countdown(engine::Component& panel);
};
