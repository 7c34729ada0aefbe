// Item_Support: building an item button, its count and overlay, a use and its end.
#include "ui/match/Item_Support.h"

#include "core/Enum_Names.h"
#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "defence/Room_Controller.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "monsters/Boss_Manager.h"
#include "save/DataSaved.h"
#include "save/SoundController.h"
#include "services/Analytics_Event.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_Buy_Item_Support.h"
#include "ui/match/UI_GamePlay.h"

namespace {

// Runs one support item's button from stock through use to the end of the use. A tap starts the
// cooldown, raises the item's signal on the human player, takes one from the save and schedules a
// named call that clears the cooldown and lowers the signal. The count and the grey overlay are
// driven separately: Update_UI reads the count from the save, while Loop_Time sets the overlay
// from Check_Can_Click. On_Restart must cancel the named call and forget the room remembered from
// the last match.
constexpr const char* k_Call_End_Use = "On_Ready_Actice_Skill";

} // namespace

Item_Support& Item_Support::Create(UI_GamePlay& display, engine::Scene_Object& parent, Type_Item_Support type_Item_Support)
{
    const float size = UI_GamePlay::k_Size_Item;
    // Stays null without Data_In_Game; the button is then still built, with an empty icon name.
    const std::string* icon = nullptr;
    if (const Data_In_Game* data = Data_In_Game::Instance()) icon = &data->Get_Content().Get_Icon_Item_Support_In_Game(type_Item_Support);
    const Screen_Kit::Round_Button_Parts parts = Screen_Kit::Round_Button(
        parent, "Item_Support_" + std::string(Enum_Name(type_Item_Support)), {0.5f, 0.5f}, {}, size,
        icon ? std::string_view(*icon) : std::string_view(), true, 0.66f);
    engine::Scene_Object& self = parts.m_Button->Get_Object();
    // Woken once every part is wired.
    self.Set_Active(false);
    // Activating the object at the end runs On_Enable, which writes through these handles and
    // picks its subscriptions by the item's type, so all of them have to be set before that.
    Item_Support& item = self.Add_Component<Item_Support>();
    item.m_Display = &display;
    item.m_Type_Item_Support = type_Item_Support;
    item.m_Button = parts.m_Button;
    item.m_Progress = parts.m_Cooldown;
    engine::UI_Rect& greyed = Screen_Kit::Stretch(self, "Bg_Not_Click");
    Screen_Kit::Image(greyed, "ui/cooldown").Set_Raycast_Target(false);
    greyed.Get_Object().Set_Active(false);
    item.m_Bg_Not_Click = &greyed.Get_Object();
    // The count sits on the lower right rim; the plus takes its place when none is owned.
    engine::UI_Rect& number = Screen_Kit::Element(self, "Layout_Number", {1.0f, 0.0f}, {4.0f, -4.0f}, {40.0f, 32.0f});
    Screen_Kit::Image(number, "ui/badge", false).Set_Raycast_Target(false);
    engine::UI_Rect& value = Screen_Kit::Stretch(number.Get_Object(), "Value");
    engine::UI_Text& text = Screen_Kit::Text(value, "0", 20.0f, engine::UI_Align::Middle_Center);
    text.Set_Bold(true);
    item.m_Txt_Value = &text;
    item.m_Layout_Number = &number.Get_Object();
    engine::UI_Rect& plus = Screen_Kit::Element(self, "Layout_Plus", {1.0f, 0.0f}, {4.0f, -4.0f}, {32.0f, 32.0f});
    Screen_Kit::Image(plus, "icon/plus").Set_Raycast_Target(false);
    plus.Get_Object().Set_Active(false);
    item.m_Layout_Plus = &plus.Get_Object();
    parts.m_Button->Add_On_Click(item, [&item] { item._Btn_Item_OnClick(); });
    self.Set_Active(true);
    return item;
}

const Data_Item_Support* Item_Support::Get_Data_Item_Support() const
{
    const Data_In_Game* data = Data_In_Game::Instance();
    if (!data) return nullptr;
    const std::vector<Data_Item_Support>& table = data->Get_Data_Item_Support_Manager();
    if (table.empty()) return nullptr;
    // The type's number wraps round the table, so a table shorter than the enum still yields an
    // entry: with 3 entries, the value 4 reads entry 1. The empty table is ruled out above because
    // a modulo by zero is undefined.
    return &table[static_cast<std::size_t>(static_cast<int>(m_Type_Item_Support)) % table.size()];
}

bool Item_Support::Get_Is_Overlay_Shown() const { return Screen_Kit::Is_Shown(m_Bg_Not_Click); }
bool Item_Support::Get_Is_Plus_Shown() const { return Screen_Kit::Is_Shown(m_Layout_Plus); }
const std::string& Item_Support::Get_Txt_Value() const { return Screen_Kit::Text_Of(m_Txt_Value); }

void Item_Support::On_Enable()
{
    Update_UI();
    Screen_Kit::Set_Shown(m_Bg_Not_Click, false);
    // Money_X2 always helps: nothing to watch.
    if (m_Type_Item_Support == Type_Item_Support::Money_X2) return;
    if (const Data_Player* human = Screen_Kit::Get_Human())
        m_Live_Data_Sum_Turret_Change.Listen(*this, human->Get_Live_Data_Sum_Turret_Change(), [this] { Loop_Time(); });
    if (const Data_In_Game* data = Data_In_Game::Instance())
        m_Live_Data_Loop_Time.Listen(*this, data->Get_Live_Data_Loop_Time(), [this] { Loop_Time(); });
    // Sets the overlay at once, without waiting for the next tick or turret change.
    Loop_Time();
}

void Item_Support::On_Disable()
{
    m_Live_Data_Sum_Turret_Change.Drop();
    m_Live_Data_Loop_Time.Drop();
}

void Item_Support::Update_UI()
{
    const int count = DataSaved::Get_Sum_Item_Support(m_Type_Item_Support);
    Screen_Kit::Set_Text(m_Txt_Value, std::to_string(count));
    // The two conditions are opposites, so one of the number and the plus shows for any count.
    Screen_Kit::Set_Shown(m_Layout_Number, count > 0);
    Screen_Kit::Set_Shown(m_Layout_Plus, count <= 0);
}

void Item_Support::Loop_Time() { Screen_Kit::Set_Shown(m_Bg_Not_Click, !Check_Can_Click()); }

bool Item_Support::Check_Can_Click()
{
    if (m_Type_Item_Support == Type_Item_Support::Money_X2) return true;
    const Data_Player* human = Screen_Kit::Get_Human();
    Level_Controller* registry = Level_Controller::Instance();
    Boss_Manager* roster = Boss_Manager::Instance();
    if (!human || !registry || !roster) return false;
    // The room is looked up once and then remembered. While the lookup finds none, the handle
    // stays empty and the next check asks again.
    if (!m_Room_Player) m_Room_Player = registry->Get_Room_Curr_Player();
    Room_Controller* room = m_Room_Player.Get();
    if (!room) return false;
    switch (m_Type_Item_Support) {
    case Type_Item_Support::Stun: return roster->Get_Count_Boss_In_Game() > 0;
    case Type_Item_Support::Speed_X2: return human->Get_Sum_Turret_Builded() >= 1 && room->Check_Has_Turret_Is_Attacking();
    case Type_Item_Support::Meteorite:
        // When the player has this signal its value is final, even if false. The monsters
        // attacking the room are counted only when there is no signal.
        if (const auto& allowed = human->Get_Live_Data_Check_Can_Active_Meteorite()) return allowed->Value();
        return room->Get_Count_Boss_Attacking() > 0;
    // Door_Protect is decided here; Money_X2 has already returned at the top.
    default: return room->Get_Count_Boss_Attacking() > 0;
    }
}

void Item_Support::_Btn_Item_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // Stock is tested before the cooldown, so after the last item is used a tap opens the purchase
    // panel even while that use is still running.
    if (DataSaved::Get_Sum_Item_Support(m_Type_Item_Support) <= 0) {
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance())
            if (UI_Buy_Item_Support* shop = canvas->Get_UI_Buy_Item_Support()) shop->Open_UI(this);
        return;
    }
    // The condition is tested afresh on the tap, because the overlay may be as old as the last
    // clock tick.
    if (Get_Is_Cooling() || Game_Controller::Get_Is_End_Level() || !Check_Can_Click()) return;
    const Data_Item_Support* entry = Get_Data_Item_Support();
    // One length feeds both the cooldown and the scheduled end, so the block and the effect run
    // equally long: an m_CD of 10 gives 10 for both, and a missing entry gives 1.0.
    const double length = entry ? entry->m_CD : 1.0;
    m_Cooldown.Start(length);
    Write_Signal(true);
    if (m_Type_Item_Support == Type_Item_Support::Door_Protect && !DataSaved::Get_Complete_Tut_Use_Item())
        DataSaved::Set_Complete_Tut_Use_Item(true);
    if (m_Type_Item_Support == Type_Item_Support::Meteorite) SoundController::Play_Sounds(Type_Sound::Meteor_Fall);
    if (UI_GamePlay* display = m_Display.Get()) display->Hide_Tut_Use_Item();
    // Taken from the save before Update_UI, which reads the count back: going from 1 to 0 swaps
    // the number for the plus.
    DataSaved::Decrease_Sum_Item_Support(m_Type_Item_Support, 1);
    Update_UI();
    Schedule_Call(k_Call_End_Use, length, [this] { On_Ready_Actice_Skill(); });
    Analytics_Event::Log_Event_Use_Item_Support_Coin(m_Type_Item_Support);
}

void Item_Support::On_Ready_Actice_Skill()
{
    m_Cooldown.Clear();
    Write_Signal(false);
}

void Item_Support::On_Restart()
{
    // Left scheduled, the old end would clear the cooldown and lower the signal in the middle of a
    // use begun in the new match.
    Cancel_Invoke(k_Call_End_Use);
    m_Cooldown.Clear();
    // Emptied so that Check_Can_Click looks the room up again.
    m_Room_Player = nullptr;
    Screen_Kit::Set_Shown(m_Bg_Not_Click, false);
    Update_UI();
}

void Item_Support::Write_Signal(bool value)
{
    Data_Player* human = Screen_Kit::Get_Human();
    if (!human) return;
    switch (m_Type_Item_Support) {
    case Type_Item_Support::Door_Protect: human->Notify_Item_Support_Door_Protect(value); break;
    case Type_Item_Support::Stun: human->Notify_Item_Support_Stun(value); break;
    case Type_Item_Support::Speed_X2: human->Notify_Item_Support_Speed_X2(value); break;
    case Type_Item_Support::Meteorite: human->Notify_Item_Support_Meteorite(value); break;
    case Type_Item_Support::Money_X2: human->Notify_Item_Support_Money_X2(value); break;
    }
}
