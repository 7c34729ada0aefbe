// Canvas_Home: building the home scene's interface, the home loop, the day counter and the reward step.
#include "ui/home/Canvas_Home.h"

#include "core/MyExtensions.h"
#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "save/UtilGame.h"
#include "services/Ads_Controller.h"
#include "services/CheckShowBanner.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/Layout_Shop_Character.h"
#include "ui/home/UI_Daily_Quest.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Home_Notice_Manager.h"
#include "ui/home/UI_Info_Skin.h"
#include "ui/home/UI_Refill_Energy.h"
#include "ui/home/UI_Select_Level.h"
#include "ui/home/UI_Select_Level_Challenge_Mode.h"
#include "ui/home/UI_Setting.h"
#include "ui/home/Spin_Counter.h"
#include "ui/home/UI_Daily_Gift.h"
#include "ui/home/UI_Not_Enough_Gem.h"
#include "ui/home/UI_Shop.h"
#include "ui/home/UI_Skill_Tree.h"
#include "ui/home/UI_Spin.h"
#include "ui/home/UI_Try_Skin.h"
#include "ui/match/UI_Waiting_Room.h"

namespace {

// Builds the home panels under one canvas object and then drives them by named timers and the
// Escape key. Create makes the panels and links those that need each other; Start counts the day,
// raises the home loop and schedules its repeats and the reward step. The reward step either opens
// the reward notice and puts off the pop-up check, or goes straight to the shop hint and that
// check. Panels are held through handles, and the delayed steps test them for null before use.
constexpr const char* k_Call_Loop = "Loop_Time_Update_In_Home";
constexpr const char* k_Call_Collect = "Delay_Show_Collect_Reward_Win_Lose";
constexpr const char* k_Call_Popup = "Start_Check_Popup";
// Save key that tells whether the first sale date was already set, so Count_Day sets it by this
// route only once.
constexpr std::string_view k_Marker_First_Time_Show_Sale = "First_Time_Show_Sale";

} // namespace

// The order of creation is also the drawing order, and some panels take an earlier one as an
// argument, so moving a line can change both. Update lists the same panels in reverse and has to
// be kept in step.
Canvas_Home& Canvas_Home::Create(engine::Scene& scene, const Game_Content& content,
                                 std::shared_ptr<Data_Character_Join_Game> record)
{
    Home_Kit::Camera(scene);

    engine::Scene_Object& root = scene.Create_Object("Canvas_Home");
    engine::UI_Canvas& canvas = root.Add_Component<engine::UI_Canvas>();
    canvas.Set_Reference_Resolution({1280.0f, 720.0f});
    canvas.Set_Match_Width_Or_Height(0.5f);
    Canvas_Home& home = root.Add_Component<Canvas_Home>();
    // Only the address is kept, so the content must outlive the canvas.
    home.m_Content = &content;
    home.m_Canvas = &canvas;
    // The banner stays up while Home is, and goes with it.
    root.Add_Component<CheckShowBanner>();
    // In drawing order: the background, the panels, the waiting room, the pop-ups and notices on top.
    Home_Kit::Background(root);
    home.m_UI_Home = &UI_Home::Create(root, content);
    home.m_UI_Select_Level = &UI_Select_Level::Create(root, content);
    home.m_UI_Select_Level_Challenge_Mode = &UI_Select_Level_Challenge_Mode::Create(root, content);
    home.m_UI_Skill_Tree = &UI_Skill_Tree::Create(root, content);
    home.m_UI_Daily_Quest = &UI_Daily_Quest::Create(root, content);
    // The record is moved into the waiting room here and must not be used further down.
    home.m_UI_Waiting_Room = &UI_Waiting_Room::Create(root, content, std::move(record));
    home.m_UI_Setting = &UI_Setting::Create(root, &content.m_Data_Ads_Cards.m_Texts);
    home.m_UI_Refill_Energy = &UI_Refill_Energy::Create(root, content);
    home.m_Layout_Shop_Character = &Layout_Shop_Character::Create(root, content);
    // The character strip must exist by now, because the info panel is given a pointer to it. The
    // next line stores the same panel again as a Base_UI handle for other screens.
    home.m_Info_Skin = &UI_Info_Skin::Create(root, content, home.m_Layout_Shop_Character.Get());
    home.m_UI_Info_Skin = home.m_Info_Skin.Get();
    home.m_UI_Try_Skin = &UI_Try_Skin::Create(root, content, home.m_UI_Waiting_Room.Get());
    // The waiting room and the skin trial need each other. The room is made first to be drawn
    // below, so its link to the trial can be set only now.
    home.m_UI_Waiting_Room->Set_UI_Try_Skin(home.m_UI_Try_Skin.Get());
    // The shop opens over the character info and the perk tree, and the not-enough panel over them all.
    home.m_UI_Shop = &UI_Shop::Create(root, content);
    home.m_UI_Daily_Gift = &UI_Daily_Gift::Create(root, content);
    home.m_UI_Spin = &UI_Spin::Create(root, content);
    home.m_UI_Not_Enough_Gem = &UI_Not_Enough_Gem::Create(root, content);
    home.m_Spin_Counter = &root.Add_Component<Spin_Counter>();
    UI_Home_Notice_Manager& notices = UI_Home_Notice_Manager::Create(root, content);
    home.m_UI_Home_Notice_Manager = &notices;
    // The action captures nothing and looks the canvas up when it runs, so it does nothing if the
    // canvas is gone. It reopens the level list of the mode being played; in challenge mode a
    // missing list opens nothing, not the normal one.
    home.m_UI_Waiting_Room->Set_Action_Leave([] {
        Canvas_Home* canvas = Canvas_Home::Instance();
        if (!canvas) return;
        if (DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge) {
            if (UI_Select_Level_Challenge_Mode* list = canvas->Get_UI_Select_Level_Challenge_Mode()) list->Open_UI();
        } else if (UI_Select_Level* list = canvas->Get_UI_Select_Level()) {
            list->Open_UI();
        }
    });
    UI_Home& panel = *home.m_UI_Home;
    notices.Set_Counters(panel.Get_Counter_Coin(), panel.Get_Counter_Money(), panel.Get_Counter_Energy());
    return home;
}

void Canvas_Home::Start()
{
    // The first loop call is made directly, as the repeating timer fires only after its first
    // second.
    Count_Day();
    Check_Time_Spin();
    Loop_Time_Update_In_Home();
    Invoke_Repeating(k_Call_Loop, 1.0, 1.0, [this] { Loop_Time_Update_In_Home(); }, engine::Time_Kind::Real);
    Schedule_Call(k_Call_Collect, k_Delay_Collect_Reward, [this] { Delay_Show_Collect_Reward_Win_Lose(); },
                  engine::Time_Kind::Real);
    Ads_Controller::Show_Banner();
    Ads_Controller::Start_Check_Internet();
}

// One press of Escape acts on one panel at most, the first active one in the list. The home panel
// is not in the list, so with no listed panel open the press ends the game.
void Canvas_Home::Update()
{
    auto* input = engine::Engine::Get().Get_System<engine::Input_System>();
    if (!input || !input->Was_Key_Pressed(engine::Key::Escape)) return;
    // Topmost first: the reverse of the drawing order.
    for (Base_UI* panel : std::initializer_list<Base_UI*>{
             m_UI_Not_Enough_Gem.Get(), m_UI_Spin.Get(), m_UI_Daily_Gift.Get(), m_UI_Shop.Get(), m_UI_Try_Skin.Get(),
             m_Info_Skin.Get(), m_Layout_Shop_Character.Get(), m_UI_Refill_Energy.Get(), m_UI_Setting.Get(),
             m_UI_Waiting_Room.Get(), m_UI_Daily_Quest.Get(), m_UI_Skill_Tree.Get(), m_UI_Select_Level_Challenge_Mode.Get(),
             m_UI_Select_Level.Get()}) {
        // A panel left out of the list would be passed over while open, and the key would act on
        // one beneath it or quit.
        if (panel && panel->Get_Object().Is_Active_Self()) {
            // Once everyone is joining there is no way back, as there is no back button.
            if (panel != m_UI_Waiting_Room.Get() || !m_UI_Waiting_Room->Get_Is_Waiting()) panel->_Btn_Close_OnClick();
            // Returns even when the waiting room refused to close, so the press does not reach a
            // panel below or quit the game.
            return;
        }
    }
    engine::Engine::Get().Request_Quit();
}

void Canvas_Home::Check_Time_Spin()
{
    if (Spin_Counter* counter = m_Spin_Counter.Get()) counter->Check_Time_Spin();
}

// Writes true on every tick; nothing in this class sets it back to false.
void Canvas_Home::Loop_Time_Update_In_Home() { m_Live_Data_Loop_Time_Update_In_Home->Set_Value(true); }

// Compares today with the stored date. A positive difference adds one day however long the gap
// was, so coming back after three days adds 1, not 3. With no new day, only a missing marker
// causes a change, and the total stays as it is.
void Canvas_Home::Count_Day()
{
    const std::int64_t last = DataSaved::Get_Last_Date_Show_Sale();
    const std::int64_t days =
        MyExtensions::Get_Sub_Day(DataSaved::Get_Now(), MyExtensions::TimeStamp_To_Date(last));
    // The total and the date belong together: a raised total saved with the old date would count
    // the same day again at the next start.
    Save_Batch batch;
    if (days > 0) {
        DataSaved::Increase_Total_Day_Played(1);
        DataSaved::Set_Last_Date_Show_Sale(DataSaved::Get_TimeStamp_Today());
    } else if (!UtilGame::isHashkey(k_Marker_First_Time_Show_Sale)) {
        UtilGame::SetBool(k_Marker_First_Time_Show_Sale, true);
        DataSaved::Set_Last_Date_Show_Sale(DataSaved::Get_TimeStamp_Today());
    }
    if (!batch.Commit()) engine::Log::Warning("Canvas_Home: the save did not take the day counter");
}

// Both ways lead to the shop hint and the pop-up check. With a reward shown, the hint is handed to
// the notice as a callback and the check waits for its timer; otherwise both run at once, the hint
// first.
void Canvas_Home::Delay_Show_Collect_Reward_Win_Lose()
{
    UI_Home_Notice_Manager* notices = m_UI_Home_Notice_Manager.Get();
    UI_Home* home = m_UI_Home.Get();
    if (DataSaved::Get_Is_Collecting_Reward() && notices) {
        m_Is_Reward_Shown = notices->Open_UI_Collect_Reward_Win_Lose([this] { Check_Shop_Hint(); });
        // A notice that reports nothing shown falls through to the direct way, so the pop-up check
        // is not lost.
        if (m_Is_Reward_Shown) {
            Schedule_Call(
                k_Call_Popup, k_Delay_Popup_After_Reward,
                [this] {
                    // The home panel is looked up again because it may be gone by the time the
                    // delay ends.
                    if (UI_Home* panel = m_UI_Home.Get()) panel->Start_Check_Popup();
                },
                engine::Time_Kind::Real);
            return;
        }
    }
    Check_Shop_Hint();
    if (home) home->Start_Check_Popup();
}

void Canvas_Home::Check_Shop_Hint()
{
    // The hint is due only between two tutorials: the one for using an item is complete and the
    // one for the home shop is not.
    if (DataSaved::Get_Complete_Tut_Use_Item() && !DataSaved::Get_Complete_Tut_Home_Shop_Item())
        if (UI_Home* home = m_UI_Home.Get()) home->Show_Tut_Shop_Item();
}
