// UI_Waiting_Room: building the room, the set-up record and its rows, the join routines and the match load.
#include "ui/match/UI_Waiting_Room.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene_Object.h"
#include "engine/Screen.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Grid_Layout.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Match_Setup.h"
#include "save/DataSaved.h"
#include "save/SoundController.h"
#include "ui/match/Fit_Width.h"
#include "ui/match/Item_Waiting_Room_Boss.h"
#include "ui/match/Item_Waiting_Room_Player.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>

namespace {

// Fills the waiting room from a match record and carries it through to the scene load. Create
// builds the panel once, hidden and without rows; each opening then draws a new record, makes the
// rows from it, resets the controls and places the two sections. Ready starts one routine per row,
// and each routine ends in On_Row_Joined, which counts m_Sum_Player_Ready down and schedules the
// load at zero. The skin trial rewrites the first player of the same record, so it has to come
// before Ready. The waits run in real time, and On_Disable is the one place that stops them.
constexpr const char* k_Call_Load = "Load_Scene_In_Game";
// The key the counter is started under; OnReadyOpenUI and On_Disable cancel it by the same key.
constexpr const char* k_Call_Count_Time = "Count_Time";
// Place_Sections works out section heights from these cell heights plus the 12 units of spacing
// set in Section, so a change to either has to be carried over there.
constexpr engine::Vec2 k_Cell_Boss{200.0f, 84.0f};
constexpr engine::Vec2 k_Cell_Player{140.0f, 124.0f};

// A section of the room: its heading and the grid its rows go into.
engine::Scene_Object& Section(engine::Scene_Object& panel, const char* name, engine::Handle<engine::UI_Text>& heading,
                              engine::Handle<engine::Scene_Object>& grid_Object, engine::UI_Grid_Layout*& grid, engine::Vec2 cell)
{
    // The section gets no place or size here; Place_Sections gives it both once the number of rows
    // is known.
    engine::UI_Rect& section = engine::UI_Rect::Create(panel, name);
    engine::UI_Rect& label = Screen_Kit::Element(section.Get_Object(), "Heading", {0.5f, 1.0f}, {0.0f, -6.0f}, {400.0f, 40.0f});
    // Left empty because the words depend on the language; Refresh_Texts writes them at each
    // opening.
    heading = &Screen_Kit::Text(label, "", 26.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    heading->Set_Bold(true);
    engine::UI_Rect& cells = Screen_Kit::Stretch(section.Get_Object(), "Grid");
    // Keeps the cells clear of the heading strip. The 60 units that Place_Sections adds to each
    // section's height cover this inset with 8 to spare.
    cells.Set_Top(52.0f);
    grid = &cells.Get_Object().Add_Component<engine::UI_Grid_Layout>();
    grid->Set_Cell_Size(cell);
    grid->Set_Spacing({12.0f, 12.0f});
    grid->Set_Child_Alignment(engine::UI_Align::Upper_Center);
    grid_Object = &cells.Get_Object();
    return section.Get_Object();
}

} // namespace

// Four kinds make an even block of two by two instead of three and a lone one; five kinds give a
// row of three and a row of two.
int UI_Waiting_Room::Get_Grid_Columns_Boss(int kinds) { return kinds == 4 ? 2 : 3; }

// Keeps a plain pointer to the content, so the content has to outlive the room. The room is
// returned still inactive, and nothing about a level is in it before OnReadyOpenUI runs.
UI_Waiting_Room& UI_Waiting_Room::Create(engine::Scene_Object& canvas_Root, const Game_Content& content,
                                         std::shared_ptr<Data_Character_Join_Game> record)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Waiting_Room");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, engine::Color::From_Bytes(8, 6, 20, 120));
    UI_Waiting_Room& room = rect.Get_Object().Add_Component<UI_Waiting_Room>();
    room.m_Content = &content;
    // A null record is replaced by one of the room's own, which is why later code uses the pointer
    // without a check. A record passed in is filled in place, so its other holders see the same
    // players.
    room.m_Data_Character_Join_Game = record ? std::move(record) : std::make_shared<Data_Character_Join_Game>();
    engine::UI_Rect& panel = Screen_Kit::Stretch(rect.Get_Object(), "Panel");
    panel.Set_Top(70.0f);
    panel.Set_Bottom(18.0f);
    Screen_Kit::Image(panel, "ui/panel", true);
    Fit_Width::Add_To(panel.Get_Object(), 1180.0f, 12.0f);
    room.m_Txt_Title = &Screen_Kit::Header(panel.Get_Object(), 520.0f, 50.0f);

    engine::UI_Grid_Layout* boss_Grid = nullptr;
    engine::UI_Grid_Layout* player_Grid = nullptr;
    room.m_Section_Boss = &Section(panel.Get_Object(), "Section_Boss", room.m_Txt_Boss_Header, room.m_Parent_Item_Boss, boss_Grid, k_Cell_Boss);
    room.m_Grid_Layout_Boss = boss_Grid;
    room.m_Section_Player =
        &Section(panel.Get_Object(), "Section_Player", room.m_Txt_Player_Header, room.m_Parent_Item_Player, player_Grid, k_Cell_Player);
    // This column count stays fixed, so no handle to the player grid is kept. Place_Sections
    // reserves two rows for it, which is room for eight players.
    player_Grid->Set_Constraint(engine::UI_Grid_Constraint::Fixed_Column_Count, 4);

    engine::UI_Button& ready = Screen_Kit::Button(panel.Get_Object(), "Btn_Ready", {0.5f, 0.0f}, {0.0f, 22.0f}, {300.0f, 92.0f},
                                                  "ui/button_green", "Ready", 38.0f);
    ready.Add_On_Click(room, [&room] { room._Btn_Ready_OnClick(); });
    room.m_Btn_Ready = &ready;
    // The hand is a child of the Ready button, so it disappears with the button without being
    // switched off itself.
    engine::UI_Rect& hand = Screen_Kit::Element(ready.Get_Object(), "Tut_Hand", {1.0f, 0.0f}, {0.0f, -30.0f}, {90.0f, 90.0f});
    Screen_Kit::Image(hand, "icon/hand").Set_Raycast_Target(false);
    room.m_Obj_Btn_Tut_Hand = &hand.Get_Object();

    // The strip stands where the Ready button stands; _Btn_Ready_OnClick swaps one for the other,
    // and opening swaps them back.
    engine::UI_Rect& wait = Screen_Kit::Element(panel.Get_Object(), "Wait_Other_Player", {0.5f, 0.0f}, {0.0f, 22.0f}, {560.0f, 92.0f});
    Screen_Kit::Image(wait, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::UI_Rect& wait_Label = Screen_Kit::Element(wait.Get_Object(), "Label", {0.0f, 0.5f}, {24.0f, 0.0f}, {400.0f, 60.0f});
    room.m_Txt_Wait = &Screen_Kit::Text(wait_Label, "", 26.0f, engine::UI_Align::Middle_Left);
    engine::UI_Rect& timing = Screen_Kit::Element(wait.Get_Object(), "Timing", {1.0f, 0.5f}, {-24.0f, 0.0f}, {110.0f, 60.0f});
    room.m_Txt_Timing = &Screen_Kit::Text(timing, "...", 32.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Gold);
    room.m_Txt_Timing->Set_Bold(true);
    wait.Get_Object().Set_Active(false);
    room.m_Obj_Wait_Other_Player = &wait.Get_Object();

    engine::UI_Button& back = Screen_Kit::Button(panel.Get_Object(), "Btn_Back", {0.0f, 0.0f}, {22.0f, 26.0f}, {84.0f, 84.0f},
                                                 "ui/button_round", {}, 0.0f);
    engine::UI_Rect& back_Icon = Screen_Kit::Element(back.Get_Object(), "Icon", {0.5f, 0.5f}, {0.0f, 2.0f}, {50.0f, 50.0f});
    Screen_Kit::Image(back_Icon, "icon/back").Set_Raycast_Target(false);
    back.Add_On_Click(room, [&room] { room._Btn_Close_OnClick(); });
    room.m_Btn_Back = &back;

    engine::UI_Button& try_Skin = Screen_Kit::Button(panel.Get_Object(), "Btn_Try_Skin", {1.0f, 0.0f}, {-22.0f, 26.0f}, {84.0f, 84.0f},
                                                     "ui/button_round", {}, 0.0f);
    try_Skin.Add_On_Click(room, [&room] { room._Btn_Try_Skin_On_Click(); });
    engine::UI_Rect& try_Icon = Screen_Kit::Element(try_Skin.Get_Object(), "Icon", {0.5f, 0.5f}, {0.0f, 2.0f}, {64.0f, 64.0f});
    room.m_Icon_Skin_Try = &Screen_Kit::Image(try_Icon, "");
    room.m_Icon_Skin_Try->Set_Raycast_Target(false);
    try_Skin.Get_Object().Set_Active(false);
    room.m_Btn_Try_Skin = &try_Skin;

    // A hidden room can ignore a change of language, because OnReadyOpenUI rewrites every text
    // before the room is used again.
    engine::Localization::Add_Listener(room, [&room] {
        if (room.Get_Object().Is_Active_In_Hierarchy()) room.Refresh_Texts();
    });
    return room;
}

// ---- Queries ----

int UI_Waiting_Room::Get_Grid_Columns() const
{
    // Reads the count back from the grid, where Build_Rows put it. It is 0 when the grid is gone,
    // so Place_Sections raises it to 1 before dividing.
    const engine::UI_Grid_Layout* grid = m_Grid_Layout_Boss.Get();
    return grid ? grid->Get_Constraint_Count() : 0;
}

const std::string& UI_Waiting_Room::Get_Txt_Title() const { return Screen_Kit::Text_Of(m_Txt_Title); }
const std::string& UI_Waiting_Room::Get_Txt_Timing() const { return Screen_Kit::Text_Of(m_Txt_Timing); }

bool UI_Waiting_Room::Get_Is_Waiting() const
{
    // The strip's visibility is itself the joining state: no separate flag exists, and
    // Watch_Ads_Try_Skin_Success refuses a trial on the strength of it.
    return Screen_Kit::Is_Shown(m_Obj_Wait_Other_Player);
}

bool UI_Waiting_Room::Get_Is_Ready_Shown() const
{
    const engine::UI_Button* ready = m_Btn_Ready.Get();
    return ready && ready->Get_Object().Is_Active_Self();
}

bool UI_Waiting_Room::Get_Is_Try_Skin_Shown() const
{
    const engine::UI_Button* trial = m_Btn_Try_Skin.Get();
    return trial && trial->Get_Object().Is_Active_Self();
}

bool UI_Waiting_Room::Get_Is_Tut_Hand_Shown() const
{
    const engine::Scene_Object* hand = m_Obj_Btn_Tut_Hand.Get();
    // The hand's own flag stays set after Ready is tapped, since only its parent is hidden, so the
    // button has to be asked as well.
    return hand && hand->Is_Active_Self() && Get_Is_Ready_Shown();
}

// ---- Opening ----

void UI_Waiting_Room::OnReadyOpenUI()
{
    Cancel_Invoke(k_Call_Count_Time);
    SoundController::Play_Musics(false);
    if (engine::UI_Button* back = m_Btn_Back.Get()) back->Get_Object().Set_Active(true);
    m_Join_Routines.clear();
    m_Is_Load_Armed = false;

    const bool is_Challenge = DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge;
    // Each mode keeps its own current level. The index counts from 0; only the title adds 1.
    level_Selected = is_Challenge ? DataSaved::Get_Current_Loading_Level_Mode_Challenge() : DataSaved::Get_Current_Loading_Level();
    m_Data_Info_Level = &Match_Setup::Get_Level_Selected(*m_Content);
    // Fills the record in place from the engine's shared random source. Build_Rows reads both the
    // record and m_Data_Info_Level, so it has to come after these two lines.
    Match_Setup::Build(*m_Data_Info_Level, *m_Content, engine::Engine::Get().Get_Random(), *m_Data_Character_Join_Game);
    const auto& players = m_Data_Character_Join_Game->Get_All_Player_Join_Game();
    // In player mode the first entry of the record is the human; in monster mode the human is one
    // of the monster rows instead.
    if (DataSaved::Is_Player_Mode() && !players.empty()) m_Curr_Skin_Player_Selected = players.front().type_Character;
    Build_Rows();

    m_Count_Time = 0;
    if (engine::UI_Text* timing = m_Txt_Timing.Get()) timing->Set_Text("...");
    Screen_Kit::Set_Shown(m_Obj_Wait_Other_Player, false);
    if (engine::UI_Button* ready = m_Btn_Ready.Get()) ready->Get_Object().Set_Active(true);
    Check_UI_Try_Skin();
    // Shown in story mode while the highest unlocked index is below 2, so it is gone once the
    // third level is open.
    Screen_Kit::Set_Shown(m_Obj_Btn_Tut_Hand, !is_Challenge && DataSaved::Get_Max_Level_Unlocked_Index() < 2);
    Refresh_Texts();
    // Comes last because the height of the monster section depends on the rows and the column
    // count that Build_Rows has just set.
    Place_Sections();
}

void UI_Waiting_Room::Build_Rows()
{
    // The rows of the previous opening are destroyed first; a handle whose row is already gone
    // gives null and is skipped.
    for (auto& row : m_All_Item_Boss)
        if (Item_Waiting_Room_Boss* item = row.Get()) item->Get_Object().Destroy();
    m_All_Item_Boss.clear();
    const bool is_Boss_Mode = !DataSaved::Is_Player_Mode();
    const Type_Player own = DataSaved::Get_Skin_Boss_Equipped();
    engine::Scene_Object* boss_Parent = m_Parent_Item_Boss.Get();
    for (const Model_Info_Level_Boss& kind : m_Data_Info_Level->m_All_Boss) {
        if (!boss_Parent) break;
        const bool is_Own = is_Boss_Mode && kind.type_Boss == own;
        Item_Waiting_Room_Boss& row = Item_Waiting_Room_Boss::Create(*boss_Parent, *m_Content);
        // In monster mode the kind the human plays is shown with a 1 in place of the level's own
        // value, since the human is a single monster of that kind.
        row.Set_Data(is_Own, State_Item_Waiting_Room::Hide, is_Own ? Model_Info_Level_Boss{kind.type_Boss, 1} : kind);
        m_All_Item_Boss.emplace_back(&row);
    }
    if (engine::UI_Grid_Layout* grid = m_Grid_Layout_Boss.Get())
        grid->Set_Constraint(engine::UI_Grid_Constraint::Fixed_Column_Count,
                             Get_Grid_Columns_Boss(static_cast<int>(m_Data_Info_Level->m_All_Boss.size())));
    Rebuild_Player_Rows();
}

// Kept apart from Build_Rows because a skin trial changes the record's first player after the rows
// are up, and the monster rows need not be touched for that.
void UI_Waiting_Room::Rebuild_Player_Rows()
{
    for (auto& row : m_All_Item_Player)
        if (Item_Waiting_Room_Player* item = row.Get()) item->Get_Object().Destroy();
    m_All_Item_Player.clear();
    engine::Scene_Object* parent = m_Parent_Item_Player.Get();
    if (!parent) return;
    const bool is_Player_Mode = DataSaved::Is_Player_Mode();
    const auto& players = m_Data_Character_Join_Game->Get_All_Player_Join_Game();
    for (std::size_t i = 0; i < players.size(); ++i) {
        Item_Waiting_Room_Player& row = Item_Waiting_Room_Player::Create(*parent, *m_Content);
        // Only row 0 can be the human's, and only in player mode.
        row.Set_Data(i == 0 && is_Player_Mode, players[i], players[i].is_Using_Skin_2);
        m_All_Item_Player.emplace_back(&row);
    }
}

void UI_Waiting_Room::Refresh_Texts()
{
    // No level is known before the first opening, so the title is left alone until then. Index 4
    // gives "Night 5", followed by the level's name when it has one.
    if (engine::UI_Text* title = m_Txt_Title.Get(); title && m_Data_Info_Level) {
        const std::string night = Screen_Kit::Pick("Night ", "Đêm ") + std::to_string(level_Selected + 1);
        const std::string name = Screen_Kit::Pick(m_Data_Info_Level->m_Name_Level);
        title->Set_Text(name.empty() ? night : night + " · " + name);
    }
    if (engine::UI_Text* heading = m_Txt_Boss_Header.Get()) heading->Set_Text(Screen_Kit::Pick("Monsters", "Quái vật"));
    if (engine::UI_Text* heading = m_Txt_Player_Header.Get()) heading->Set_Text(Screen_Kit::Pick("Players", "Người chơi"));
    if (engine::UI_Text* wait = m_Txt_Wait.Get()) wait->Set_Text(Screen_Kit::Pick("Waiting for other players", "Đợi người chơi khác"));
    if (engine::UI_Button* ready = m_Btn_Ready.Get())
        if (auto* label = ready->Get_Object().Get_Component_In_Children<engine::UI_Text>(true))
            label->Set_Text(Screen_Kit::Pick("Ready", "Sẵn sàng"));
    for (auto& row : m_All_Item_Boss)
        if (Item_Waiting_Room_Boss* item = row.Get()) item->Refresh_Texts();
    for (auto& row : m_All_Item_Player)
        if (Item_Waiting_Room_Player* item = row.Get()) item->Refresh_Texts();
}

// Side by side on a wide window, one above the other on a tall one.
void UI_Waiting_Room::Place_Sections()
{
    // Noted before the early return below, so that Update calls again only when the size changes
    // and not on every frame.
    m_Placed_Screen = engine::Screen::Get_Size();
    engine::UI_Rect* boss = m_Section_Boss ? engine::UI_Rect::Find_On(*m_Section_Boss) : nullptr;
    engine::UI_Rect* player = m_Section_Player ? engine::UI_Rect::Find_On(*m_Section_Player) : nullptr;
    engine::UI_Rect* self = engine::UI_Rect::Find_On(Get_Object());
    engine::UI_Canvas* canvas = self ? self->Find_Canvas() : nullptr;
    if (!boss || !player || !canvas) return;
    const engine::Vec2 size = Screen_Kit::Get_Canvas_Size(*canvas);
    // A canvas of 1280 by 720 has a ratio of 1.78 and goes side by side; 1000 by 700, at 1.43, is
    // stacked.
    const bool is_Side = size.x > size.y * 1.5f;
    // Division rounded up: five kinds in three columns give (5 + 3 - 1) / 3 = 2 rows, and four
    // kinds in two columns also give 2.
    const int boss_Rows = (static_cast<int>(m_All_Item_Boss.size()) + std::max(1, Get_Grid_Columns()) - 1) / std::max(1, Get_Grid_Columns());
    // Two rows of monsters need 60 + 2 * 96 = 252 units; the player section is always 60 + 2 * 136
    // = 332.
    const float boss_Height = 60.0f + static_cast<float>(std::max(1, boss_Rows)) * (k_Cell_Boss.y + 12.0f);
    const float player_Height = 60.0f + 2.0f * (k_Cell_Player.y + 12.0f);
    const float top = -44.0f;
    // The anchors span a share of the panel's width and both sit on its top edge, so y runs
    // downwards as a negative number. The -24 leaves a margin of 12 on either side.
    auto place = [](engine::UI_Rect& rect, float from, float to, float y, float height) {
        rect.Set_Anchors({from, 1.0f}, {to, 1.0f});
        rect.Set_Pivot({0.5f, 1.0f});
        rect.Set_Anchored_Position({0.0f, y});
        rect.Set_Size_Delta({-24.0f, height});
    };
    if (is_Side) {
        const float height = std::max(boss_Height, player_Height);
        place(*boss, 0.0f, 0.45f, top, height);
        place(*player, 0.45f, 1.0f, top, height);
    } else {
        place(*boss, 0.0f, 1.0f, top, boss_Height);
        // Starts where the monster section ends: with two monster rows that is -44 - 252 = -296.
        place(*player, 0.0f, 1.0f, top - boss_Height, player_Height);
    }
}

void UI_Waiting_Room::Update()
{
    if (engine::Screen::Get_Size() != m_Placed_Screen) Place_Sections();
}

// ---- Ready and joining ----

void UI_Waiting_Room::_Btn_Ready_OnClick()
{
    // The button is hidden below, so a second call ends here and cannot start a second set of
    // routines.
    if (!Get_Is_Ready_Shown()) return;
    // The trial goes before joining starts, because it rebuilds the player rows that the routines
    // look up by index.
    if (engine::UI_Button* trial = m_Btn_Try_Skin.Get()) trial->Get_Object().Set_Active(false);
    if (engine::UI_Button* back = m_Btn_Back.Get()) back->Get_Object().Set_Active(false);
    Ui_Sound_Hook::Play_Click();
    if (engine::UI_Button* ready = m_Btn_Ready.Get()) ready->Get_Object().Set_Active(false);
    Screen_Kit::Set_Shown(m_Obj_Wait_Other_Player, true);
    // The first tick comes after a full second, so the label shows "..." until it turns to "1S".
    Invoke_Repeating(k_Call_Count_Time, 1.0, 1.0, [this] { Count_Time(); }, engine::Time_Kind::Real);
    // Has to be set before the first routine starts, since every routine counts it down when it
    // ends.
    m_Sum_Player_Ready = static_cast<int>(m_All_Item_Boss.size() + m_All_Item_Player.size());
    engine::Random& random = engine::Engine::Get().Get_Random();
    // The delays are drawn in row order, monsters first, so the same state of the random source
    // gives the same delays.
    for (int i = 0; i < static_cast<int>(m_All_Item_Boss.size()); ++i)
        m_Join_Routines.push_back(Start_Routine(Join_Row(true, i, random.Range(k_Min_Join_Boss, k_Max_Join_Boss))));
    for (int i = 0; i < static_cast<int>(m_All_Item_Player.size()); ++i)
        m_Join_Routines.push_back(Start_Routine(Join_Row(false, i, random.Range(k_Min_Join_Player, k_Max_Join_Player))));
    // A level with nobody to wait for loads as the last join would.
    if (m_Sum_Player_Ready == 0) {
        // Raised to 1 so that On_Row_Joined passes its guard, counts down to 0 and schedules the
        // load.
        ++m_Sum_Player_Ready;
        On_Row_Joined();
    }
}

void UI_Waiting_Room::Count_Time()
{
    ++m_Count_Time;
    if (engine::UI_Text* timing = m_Txt_Timing.Get()) timing->Set_Text(std::to_string(m_Count_Time) + "S");
}

engine::Routine UI_Waiting_Room::Join_Row(bool is_Boss, int index, double delay)
{
    // The row is looked up by index only after the wait. If it has been destroyed meanwhile there
    // is no animation, but the join still counts, so the load is not held up.
    co_await engine::Wait_For_Seconds_Realtime{delay};
    if (is_Boss) {
        if (Item_Waiting_Room_Boss* row = m_All_Item_Boss[static_cast<std::size_t>(index)].Get()) row->Play_Anim_Show();
    } else if (Item_Waiting_Room_Player* row = m_All_Item_Player[static_cast<std::size_t>(index)].Get()) {
        row->Play_Anim_Show();
    }
    On_Row_Joined();
}

void UI_Waiting_Room::On_Row_Joined()
{
    // With three rows the count goes 2, 1, 0 and only the third call gets through; a call at 0 or
    // below changes nothing.
    if (m_Sum_Player_Ready <= 0 || --m_Sum_Player_Ready > 0) return;
    m_Is_Load_Armed = true;
    // Scheduled under a key so that On_Disable can still call the load off during the last second.
    Schedule_Call(
        k_Call_Load, k_Delay_Load, [] { engine::Engine::Get().Get_Scenes().Load_Scene(k_Scene_Match); }, engine::Time_Kind::Real);
}

// ---- Skin trial ----

void UI_Waiting_Room::Check_UI_Try_Skin()
{
    // Any earlier offer is withdrawn first, so each early return below leaves the button hidden
    // and nothing on offer.
    if (engine::UI_Button* trial = m_Btn_Try_Skin.Get()) trial->Get_Object().Set_Active(false);
    m_Skin_To_Try = Type_Character::None;
    if (!m_UI_Try_Skin || !DataSaved::Is_Player_Mode() || DataSaved::Check_Is_Bought_All_Skin_Character() ||
        DataSaved::Get_Skin_Trying() != Type_Character::None)
        return;
    m_Skin_To_Try = DataSaved::Get_Random_Skin_Not_Buy_And_Try();
    if (m_Skin_To_Try == Type_Character::None || DataSaved::Get_Skin_Character_Bought(m_Skin_To_Try)) {
        m_Skin_To_Try = Type_Character::None;
        return;
    }
    if (engine::UI_Image* icon = m_Icon_Skin_Try.Get()) icon->Set_Sprite(m_Content->Get_Icon_Skin_Small_Character(m_Skin_To_Try, false));
    if (engine::UI_Button* trial = m_Btn_Try_Skin.Get()) trial->Get_Object().Set_Active(true);
}

void UI_Waiting_Room::_Btn_Try_Skin_On_Click()
{
    // The tap only opens the trial's panel; nothing is lent until Watch_Ads_Try_Skin_Success is
    // called.
    Ui_Sound_Hook::Play_Click();
    if (Base_UI* panel = m_UI_Try_Skin.Get(); panel && m_Skin_To_Try != Type_Character::None)
        panel->Open_UI(true, Type_Player::None, m_Skin_To_Try, false);
}

bool UI_Waiting_Room::Watch_Ads_Try_Skin_Success()
{
    if (m_Skin_To_Try == Type_Character::None || !DataSaved::Is_Player_Mode() || Get_Is_Waiting()) return false;
    if (engine::UI_Button* trial = m_Btn_Try_Skin.Get()) trial->Get_Object().Set_Active(false);
    m_Curr_Skin_Player_Selected = m_Skin_To_Try;
    DataSaved::Set_Skin_Trying(m_Skin_To_Try);
    DataSaved::Set_Is_Trying_Skin_2(false);
    // Only the human's entry is changed, directly in the shared record, so the other players drawn
    // for this opening stay as they are.
    auto& players = m_Data_Character_Join_Game->m_All_Player_Join_Game;
    if (!players.empty()) {
        players.front().type_Character = m_Skin_To_Try;
        players.front().is_Using_Skin_2 = false;
    }
    Rebuild_Player_Rows();
    return true;
}

// ---- Leaving ----

void UI_Waiting_Room::_Btn_Close_OnClick()
{
    Ui_Sound_Hook::Play_Back();
    // Stopping the joins is left to On_Disable. The music that opening switched off comes back on
    // before the leave action, which may be unset.
    Close_UI();
    SoundController::Play_Musics(true);
    if (m_Action_Leave) m_Action_Leave();
}

void UI_Waiting_Room::On_Disable()
{
    // Without this a join or the pending load could outlast the room and start a match the player
    // had already left.
    Cancel_Invoke(k_Call_Load);
    Cancel_Invoke(k_Call_Count_Time);
    for (const engine::Routine_Id& id : m_Join_Routines) Stop_Routine(id);
    m_Join_Routines.clear();
    m_Is_Load_Armed = false;
}
