// Item_Waiting_Room_Player: building an occupant row, its data and its show.
#include "ui/match/Item_Waiting_Room_Player.h"

#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/SoundController.h"
#include "ui/match/Screen_Kit.h"

namespace {

const std::string k_No_Text;

void Set_Shown(const engine::Handle<engine::Scene_Object>& object, bool is_Shown)
{
    if (engine::Scene_Object* target = object.Get()) target->Set_Active(is_Shown);
}

} // namespace

Item_Waiting_Room_Player& Item_Waiting_Room_Player::Create(engine::Scene_Object& parent, const Game_Content& content)
{
    engine::UI_Rect& rect = engine::UI_Rect::Create(parent, "Item_Waiting_Room_Player");
    rect.Set_Size_Delta({140.0f, 124.0f});
    Screen_Kit::Image(rect, "ui/slot", true).Set_Raycast_Target(false);
    Item_Waiting_Room_Player& row = rect.Get_Object().Add_Component<Item_Waiting_Room_Player>();
    row.m_Content = &content;
    engine::UI_Animator& anim = rect.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(anim);
    anim.Set_Time_Kind(engine::Time_Kind::Real);
    row.m_Anim = &anim;
    engine::UI_Rect& icon = Screen_Kit::Element(rect.Get_Object(), "Icon", {0.5f, 1.0f}, {0.0f, -6.0f}, {78.0f, 78.0f});
    row.m_Icon = &Screen_Kit::Image(icon, "");
    row.m_Icon->Set_Raycast_Target(false);
    engine::UI_Rect& name = Screen_Kit::Element(rect.Get_Object(), "Name", {0.5f, 0.0f}, {0.0f, 6.0f}, {132.0f, 32.0f});
    row.m_Txt_Name = &Screen_Kit::Text(name, "", 22.0f, engine::UI_Align::Middle_Center);
    row.m_Obj_Name = &name.Get_Object();
    engine::UI_Rect& cover = Screen_Kit::Stretch(rect.Get_Object(), "Bg_Not_Player");
    Screen_Kit::Plain(cover, engine::Color::From_Bytes(8, 6, 20, 170)).Set_Raycast_Target(false);
    engine::UI_Rect& hidden = Screen_Kit::Stretch(cover.Get_Object(), "Label_Hide");
    Screen_Kit::Text(hidden, "...", 34.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft).Set_Bold(true);
    row.m_Obj_Bg_Not_Player = &cover.Get_Object();
    row.m_Label_Hide = &hidden.Get_Object();
    engine::UI_Rect& cursor = Screen_Kit::Element(rect.Get_Object(), "Cursor_Player", {0.0f, 1.0f}, {-6.0f, 10.0f}, {44.0f, 44.0f});
    Screen_Kit::Image(cursor, "marker/you").Set_Raycast_Target(false);
    row.m_Cursor_Player = &cursor.Get_Object();
    return row;
}

void Item_Waiting_Room_Player::Set_Data(bool is_Player_Control, const Model_Player_Join_Game& info, bool is_Using_Skin_2)
{
    m_Is_Player_Control = is_Player_Control;
    m_Info_Player = info;
    m_Is_Using_Skin_2 = is_Using_Skin_2;
    if (engine::UI_Image* icon = m_Icon.Get())
        icon->Set_Sprite(m_Content->Get_Icon_Skin_Small_Character(info.type_Character, is_Using_Skin_2));
    Set_Shown(m_Cursor_Player, is_Player_Control);
    Set_Shown(m_Label_Hide, !is_Player_Control);
    Set_Shown(m_Obj_Bg_Not_Player, !is_Player_Control);
    Refresh_Texts();
}

void Item_Waiting_Room_Player::Refresh_Texts()
{
    if (engine::UI_Text* name = m_Txt_Name.Get())
        name->Set_Text(m_Is_Player_Control ? Screen_Kit::Pick("You", "Bạn") : m_Info_Player.name);
}

void Item_Waiting_Room_Player::Play_Anim_Show()
{
    if (m_Is_Player_Control) return;
    if (engine::UI_Animator* anim = m_Anim.Get()) anim->Play(engine::UI_Animator::k_Open);
    SoundController::Play_Sounds(Type_Sound::Pop_Up);
    Set_Shown(m_Obj_Bg_Not_Player, false);
}

bool Item_Waiting_Room_Player::Get_Is_Joined() const
{
    const engine::Scene_Object* cover = m_Obj_Bg_Not_Player.Get();
    return !cover || !cover->Is_Active_Self();
}

const std::string& Item_Waiting_Room_Player::Get_Txt_Name() const
{
    const engine::UI_Text* name = m_Txt_Name.Get();
    return name ? name->Get_Text() : k_No_Text;
}

const std::string& Item_Waiting_Room_Player::Get_Sprite_Icon() const
{
    const engine::UI_Image* icon = m_Icon.Get();
    return icon ? icon->Get_Sprite_Name() : k_No_Text;
}
