// Item_Waiting_Room_Player: building an occupant row, its data and its show.
#include "ui/match/Item_Waiting_Room_Player.h"

#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/SoundController.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/Waiting_Room_Row.h"

namespace {

// Builds one occupant's row and uncovers it when the occupant joins. Create makes the parts,
// Set_Data fills them for the human or another occupant, and Play_Anim_Show reveals the row. There
// is no separate joined flag: the cover's own active state is the record, which Set_Data and
// Play_Anim_Show write and Get_Is_Joined reads.
const std::string k_No_Text;

} // namespace

Item_Waiting_Room_Player& Item_Waiting_Room_Player::Create(engine::Scene_Object& parent, const Game_Content& content)
{
    Waiting_Room_Row frame;
    engine::UI_Rect& rect = frame.Build_Frame(parent, "Item_Waiting_Room_Player", {140.0f, 124.0f});
    Item_Waiting_Room_Player& row = rect.Get_Object().Add_Component<Item_Waiting_Room_Player>();
    // Borrowed, not owned: the content has to live as long as the row, and Set_Data reads through
    // it unchecked.
    row.m_Content = &content;
    engine::UI_Rect& icon = Screen_Kit::Element(rect.Get_Object(), "Icon", {0.5f, 1.0f}, {0.0f, -6.0f}, {78.0f, 78.0f});
    row.m_Icon = &Screen_Kit::Image(icon, "");
    row.m_Icon->Set_Raycast_Target(false);
    engine::UI_Rect& name = Screen_Kit::Element(rect.Get_Object(), "Name", {0.5f, 0.0f}, {0.0f, 6.0f}, {132.0f, 32.0f});
    row.m_Txt_Name = &Screen_Kit::Text(name, "", 22.0f, engine::UI_Align::Middle_Center);
    row.m_Obj_Name = &name.Get_Object();
    frame.Build_Cover(rect.Get_Object(), {0.0f, 1.0f}, {-6.0f, 10.0f});
    row.m_Anim = frame.m_Anim;
    row.m_Obj_Bg_Not_Player = frame.m_Obj_Bg_Not_Player;
    row.m_Label_Hide = frame.m_Label_Hide;
    row.m_Cursor_Player = frame.m_Cursor_Player;
    return row;
}

void Item_Waiting_Room_Player::Set_Data(bool is_Player_Control, const Model_Player_Join_Game& info, bool is_Using_Skin_2)
{
    m_Is_Player_Control = is_Player_Control;
    m_Info_Player = info;
    m_Is_Using_Skin_2 = is_Using_Skin_2;
    if (engine::UI_Image* icon = m_Icon.Get())
        icon->Set_Sprite(m_Content->Get_Icon_Skin_Small_Character(info.type_Character, is_Using_Skin_2));
    Screen_Kit::Set_Shown(m_Cursor_Player, is_Player_Control);
    Screen_Kit::Set_Shown(m_Label_Hide, !is_Player_Control);
    // The human's row is uncovered from the start and so counts as joined at once. For another
    // occupant this puts the cover back, so calling Set_Data after Play_Anim_Show undoes the join.
    Screen_Kit::Set_Shown(m_Obj_Bg_Not_Player, !is_Player_Control);
    Refresh_Texts();
}

void Item_Waiting_Room_Player::Refresh_Texts()
{
    if (engine::UI_Text* name = m_Txt_Name.Get())
        name->Set_Text(m_Is_Player_Control ? Screen_Kit::Pick("You", "Bạn") : m_Info_Player.name);
}

void Item_Waiting_Room_Player::Play_Anim_Show()
{
    // Set_Data has already left the human's row uncovered, so there is nothing to reveal, and
    // returning here also skips the sound.
    if (m_Is_Player_Control) return;
    if (engine::UI_Animator* anim = m_Anim.Get()) anim->Play(engine::UI_Animator::k_Open);
    SoundController::Play_Sounds(Type_Sound::Pop_Up);
    Screen_Kit::Set_Shown(m_Obj_Bg_Not_Player, false);
}

bool Item_Waiting_Room_Player::Get_Is_Joined() const
{
    const engine::Scene_Object* cover = m_Obj_Bg_Not_Player.Get();
    // A row whose cover no longer exists counts as joined.
    return !cover || !cover->Is_Active_Self();
}

const std::string& Item_Waiting_Room_Player::Get_Txt_Name() const
{
    const engine::UI_Text* name = m_Txt_Name.Get();
    // Unlike the cover's state, the text is reported even while the row is still covered.
    return name ? name->Get_Text() : k_No_Text;
}

const std::string& Item_Waiting_Room_Player::Get_Sprite_Icon() const
{
    const engine::UI_Image* icon = m_Icon.Get();
    return icon ? icon->Get_Sprite_Name() : k_No_Text;
}
