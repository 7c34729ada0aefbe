// Item_UI_Player: building an occupant's row, following its signals, and the camera jump of its tap.
#include "ui/match/Item_UI_Player.h"

#include "core/Enum_Names.h"
#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "match/Camera_Movement.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_GamePlay.h"

namespace {

// Builds one occupant's row and keeps it in step with that occupant's record. Create puts the
// marks together, wires the tap and subscribes to three signals, which from then on drive
// On_Attacking, On_Die and On_Enter_Room. Those switch the marks and two flags: m_Is_Live, which
// ends the row's reactions, and is_Can_Click, which opens the tap. Death is final, since it drops
// all three subscriptions. A tap checks the mode, both rooms and the occupant's position before it
// moves the camera.
constexpr engine::Color k_Greyed_Portrait{0.35f, 0.35f, 0.42f, 1.0f};

Data_Player* Record_Of(Type_Player type_Player)
{
    const Player_Manager* players = Player_Manager::Instance();
    return players ? players->Get_Data_Player(type_Player) : nullptr;
}

// Gives false when the manager, the record or the signal is missing, so callers need no null
// checks of their own.
bool Is_In_Room(Type_Player type_Player)
{
    const Data_Player* record = Record_Of(type_Player);
    const auto& signal = record ? record->Get_Live_Data_Enter_Room() : nullptr;
    return signal && signal->Value();
}

} // namespace

Item_UI_Player& Item_UI_Player::Create(UI_GamePlay& display, engine::Scene_Object& parent, const Model_Player_Join_Game& model,
                                       bool is_You)
{
    engine::UI_Button& button = Screen_Kit::Button(parent, "Item_UI_Player_" + std::string(Enum_Name(model.type_Player)),
                                                   {0.0f, 1.0f}, {}, {k_Width, k_Height}, "ui/panel_inner", {}, 0.0f);
    engine::Scene_Object& self = button.Get_Object();
    // Kept inactive until the fields and subscriptions are set, so the row does not go live half
    // built.
    self.Set_Active(false);
    Item_UI_Player& row = self.Add_Component<Item_UI_Player>();
    row.m_Display = &display;
    row.m_Model_Player = model;
    row.m_Is_You = is_You;
    row.m_Button = &button;
    engine::UI_Rect& icon = Screen_Kit::Element(self, "Icon", {0.0f, 0.5f}, {4.0f, 0.0f}, {38.0f, 38.0f});
    std::string sprite;
    if (const Data_In_Game* data = Data_In_Game::Instance())
        sprite = data->Get_Content().Get_Icon_Skin_Small_Character(model.type_Character, model.is_Using_Skin_2);
    row.m_Icon = &Screen_Kit::Image(icon, sprite);
    row.m_Icon->Set_Raycast_Target(false);
    row.m_Icon->Set_Preserve_Aspect(true);
    engine::UI_Rect& died = Screen_Kit::Element(icon.Get_Object(), "Died", {0.5f, 0.5f}, {}, {30.0f, 30.0f});
    Screen_Kit::Image(died, "icon/skull").Set_Raycast_Target(false);
    died.Get_Object().Set_Active(false);
    row.m_Obj_Died = &died.Get_Object();
    engine::UI_Rect& you = Screen_Kit::Element(self, "You", {0.0f, 1.0f}, {-6.0f, 8.0f}, {24.0f, 24.0f});
    Screen_Kit::Image(you, "marker/you").Set_Raycast_Target(false);
    you.Get_Object().Set_Active(is_You);
    row.m_Obj_You = &you.Get_Object();
    engine::UI_Rect& attacked = Screen_Kit::Element(self, "Attacking", {1.0f, 0.5f}, {-2.0f, 0.0f}, {20.0f, 20.0f});
    Screen_Kit::Image(attacked, "marker/attacked").Set_Raycast_Target(false);
    attacked.Get_Object().Set_Active(false);
    row.m_Obj_Attacking = &attacked.Get_Object();
    // The lambda holds a plain reference to the row, so it must not run once the row is gone.
    button.Add_On_Click(row, [&row] { row._Btn_Item_OnClick(); });

    if (const Data_Player* record = Record_Of(model.type_Player)) {
        row.m_Live_Data_Attacking.Listen(row, record->Get_Live_Data_Attacking(), [&row] { row.On_Attacking(); });
        row.m_Live_Data_Player_Die.Listen(row, record->Get_Live_Data_Die_Change(), [&row] { row.On_Die(); });
        row.m_Live_Data_Enter_Room.Listen(row, record->Get_Live_Data_Enter_Room(), [&row] { row.On_Enter_Room(); });
        // The occupant may already be in its room when the row is built, so the present value is
        // read here instead of waiting for a change. With no record the row has no subscriptions
        // and stays unclickable.
        row.is_Can_Click = Is_In_Room(model.type_Player);
    }
    self.Set_Active(true);
    return row;
}

bool Item_UI_Player::Get_Is_You() const { return Screen_Kit::Is_Shown(m_Obj_You); }
bool Item_UI_Player::Get_Is_Attacking_Shown() const { return Screen_Kit::Is_Shown(m_Obj_Attacking); }
bool Item_UI_Player::Get_Is_Died_Shown() const { return Screen_Kit::Is_Shown(m_Obj_Died); }

void Item_UI_Player::On_Attacking()
{
    if (!m_Is_Live) return;
    const bool is_Attacked = m_Live_Data_Attacking.Value();
    Screen_Kit::Set_Shown(m_Obj_Attacking, is_Attacked);
    // An attack on another occupant marks its row alone; the screen warning follows the human's
    // row.
    if (m_Is_You)
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Check_Show_Warning(is_Attacked);
}

void Item_UI_Player::On_Die()
{
    // Acts on a true value and only once; a change to false, or a second death, ends here.
    if (!m_Is_Live || !m_Live_Data_Player_Die.Value()) return;
    m_Is_Live = false;
    Screen_Kit::Set_Shown(m_Obj_Died, true);
    Screen_Kit::Set_Shown(m_Obj_Attacking, false);
    if (engine::UI_Image* icon = m_Icon.Get()) icon->Set_Color(k_Greyed_Portrait);
    // The attack signal is dropped just below, so no later "not attacked" would arrive to clear a
    // warning that is still up.
    if (m_Is_You)
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Check_Show_Warning(false);
    m_Live_Data_Attacking.Drop();
    m_Live_Data_Player_Die.Drop();
    // is_Can_Click keeps the value it had at death, so an occupant who died after entering its
    // room still passes that check in the tap.
    m_Live_Data_Enter_Room.Drop();
}

void Item_UI_Player::On_Enter_Room()
{
    // One way: a false value is ignored, so a row that has become clickable stays so.
    if (m_Live_Data_Enter_Room.Value()) is_Can_Click = true;
}

void Item_UI_Player::_Btn_Item_OnClick()
{
    const Game_Controller* controller = Game_Controller::Instance();
    const UI_GamePlay* display = m_Display.Get();
    if (!controller || !display || controller->Get_Type_Mode_Play() != Type_Mode_Play::Player) return;
    // Two rooms are tested: the flag stands for this row's occupant, while the controller's
    // current player is looked up afresh at each tap.
    if (!is_Can_Click || !Is_In_Room(controller->Get_Player_Curr())) return;
    const std::optional<engine::Vec3> position = display->Get_Pos_Player(m_Model_Player.type_Player);
    Camera_Movement* camera = Camera_Movement::Instance();
    // An empty position means there is nowhere to move to. Leaving before the click sound keeps a
    // tap without effect silent.
    if (!position || !camera) return;
    Ui_Sound_Hook::Play_Click();
    camera->Move_Cam_To(position->XY());
}

// The callbacks refer to the row itself, so they are cut off before it goes. After a death this
// drops the same subscriptions a second time.
void Item_UI_Player::On_Destroy()
{
    m_Live_Data_Attacking.Drop();
    m_Live_Data_Player_Die.Drop();
    m_Live_Data_Enter_Room.Drop();
}
