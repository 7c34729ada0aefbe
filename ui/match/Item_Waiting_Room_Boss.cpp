// Item_Waiting_Room_Boss: building a monster row, its data and its show.
#include "ui/match/Item_Waiting_Room_Boss.h"

#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/Waiting_Room_Row.h"

namespace {

// Builds one monster kind's row and fills it from its level record. Create lays out the frame,
// picture, texts and cover and leaves them without content, so Set_Data has to follow. Set_Data
// stores the record and picks one of two looks: the human's own large picture, or a smaller one
// with name and count. Play_Anim_Show later takes the cover away, and Refresh_Texts rewrites the
// texts from the stored record.
const std::string k_No_Text;

} // namespace

Item_Waiting_Room_Boss& Item_Waiting_Room_Boss::Create(engine::Scene_Object& parent, const Game_Content& content)
{
    Waiting_Room_Row frame;
    engine::UI_Rect& rect = frame.Build_Frame(parent, "Item_Waiting_Room_Boss", {200.0f, 84.0f});
    Item_Waiting_Room_Boss& row = rect.Get_Object().Add_Component<Item_Waiting_Room_Boss>();
    // Only the address is kept, so the content must outlive the row. Set_Data and Refresh_Texts
    // use it without a null check.
    row.m_Content = &content;
    engine::UI_Rect& icon = Screen_Kit::Element(rect.Get_Object(), "Icon", {0.0f, 0.5f}, {8.0f, 0.0f}, {68.0f, 68.0f});
    row.m_Icon = &Screen_Kit::Image(icon, "");
    row.m_Icon->Set_Raycast_Target(false);
    row.m_Icon->Set_Preserve_Aspect(true);
    engine::UI_Rect& name = Screen_Kit::Element(rect.Get_Object(), "Name", {1.0f, 1.0f}, {-10.0f, -8.0f}, {114.0f, 34.0f});
    row.m_Txt_Name = &Screen_Kit::Text(name, "", 20.0f, engine::UI_Align::Middle_Right);
    engine::UI_Rect& amount = Screen_Kit::Element(rect.Get_Object(), "Layout_Amount", {1.0f, 0.0f}, {-10.0f, 8.0f}, {100.0f, 34.0f});
    row.m_Txt_Amount = &Screen_Kit::Text(amount, "", 28.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Gold);
    row.m_Txt_Amount->Set_Bold(true);
    row.m_Layout_Amount = &amount.Get_Object();
    frame.Build_Cover(rect.Get_Object(), {1.0f, 1.0f}, {8.0f, 14.0f});
    // The frame is a local that ends with this call, so the handles it collected are copied into
    // the row.
    row.m_Anim = frame.m_Anim;
    row.m_Obj_Bg_Not_Player = frame.m_Obj_Bg_Not_Player;
    row.m_Label_Hide = frame.m_Label_Hide;
    row.m_Cursor_Player = frame.m_Cursor_Player;
    return row;
}

void Item_Waiting_Room_Boss::Set_Data(bool is_Player_Control, State_Item_Waiting_Room state, const Model_Info_Level_Boss& info)
{
    m_Is_Player_Control = is_Player_Control;
    m_State_Item = state;
    m_Info_Boss = info;
    if (engine::UI_Image* icon = m_Icon.Get()) {
        icon->Set_Sprite(m_Content->Get_Icon_Boss_Small(info.type_Boss));
        // The human's own monster takes the whole row.
        if (engine::UI_Rect* rect = icon->Get_Object().Get_Component<engine::UI_Rect>()) {
            // Both looks are written out in full, so a row can change from one to the other. The
            // human's picture is centred at 80 by 80; the other sits 8 in from the left edge at 68
            // by 68, the same values Create uses.
            rect->Set_Anchors(is_Player_Control ? engine::Vec2{0.5f, 0.5f} : engine::Vec2{0.0f, 0.5f},
                              is_Player_Control ? engine::Vec2{0.5f, 0.5f} : engine::Vec2{0.0f, 0.5f});
            // Reads back the anchor set just above, so the pivot matches it in either look; it has
            // to come after Set_Anchors.
            rect->Set_Pivot(rect->Get_Anchor_Min());
            rect->Set_Anchored_Position(is_Player_Control ? engine::Vec2{} : engine::Vec2{8.0f, 0.0f});
            rect->Set_Size_Delta(is_Player_Control ? engine::Vec2{80.0f, 80.0f} : engine::Vec2{68.0f, 68.0f});
        }
    }
    Screen_Kit::Set_Shown(m_Layout_Amount, !is_Player_Control);
    if (engine::UI_Text* name = m_Txt_Name.Get()) name->Get_Object().Set_Active(!is_Player_Control);
    Screen_Kit::Set_Shown(m_Cursor_Player, is_Player_Control);
    // The cover needs both conditions: a row set with Show starts uncovered, and the human's row
    // has no cover whatever its state.
    Screen_Kit::Set_Shown(m_Obj_Bg_Not_Player, !is_Player_Control && state == State_Item_Waiting_Room::Hide);
    Screen_Kit::Set_Shown(m_Label_Hide, !is_Player_Control);
    Refresh_Texts();
}

// Works from the stored record, so it can be called again at any time after Set_Data. An amount of
// 3 reads "x3".
void Item_Waiting_Room_Boss::Refresh_Texts()
{
    if (engine::UI_Text* name = m_Txt_Name.Get())
        name->Set_Text(Screen_Kit::Pick(m_Content->Get_Data_Info_Home_Boss(m_Info_Boss.type_Boss).name_Boss));
    if (engine::UI_Text* amount = m_Txt_Amount.Get()) amount->Set_Text("x" + std::to_string(m_Info_Boss.amount));
}

void Item_Waiting_Room_Boss::Play_Anim_Show()
{
    m_State_Item = State_Item_Waiting_Room::Show;
    Screen_Kit::Set_Shown(m_Obj_Bg_Not_Player, false);
    // The human's row still gets its new state above; it skips just the animation.
    if (m_Is_Player_Control) return;
    if (engine::UI_Animator* anim = m_Anim.Get()) anim->Play(engine::UI_Animator::k_Open);
}

const std::string& Item_Waiting_Room_Boss::Get_Txt_Name() const
{
    const engine::UI_Text* name = m_Txt_Name.Get();
    // Set_Data hides the name on the human's row but Refresh_Texts still fills it, so the active
    // flag decides what is reported. The fallback lives at file level because a reference is
    // returned, and a temporary would dangle.
    return name && name->Get_Object().Is_Active_Self() ? name->Get_Text() : k_No_Text;
}

const std::string& Item_Waiting_Room_Boss::Get_Txt_Amount() const
{
    const engine::UI_Text* amount = m_Txt_Amount.Get();
    // Tests the layout object, since that is what Set_Data switches off for the human's row.
    return amount && m_Layout_Amount && m_Layout_Amount->Is_Active_Self() ? amount->Get_Text() : k_No_Text;
}
