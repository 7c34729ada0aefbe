// UI_Info_Skin: building the info panel; paging, purchases, equipping, the second skill and the skin preview.
#include "ui/home/UI_Info_Skin.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "defence/Utils.h"
#include "engine/Log.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "services/Analytics_Event.h"
#include "save/DataSaved.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Character_Kit.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/Layout_Shop_Character.h"
#include "ui/home/Layout_Skin.h"
#include "ui/home/UI_Home.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Runs the panel that shows one character or monster with its price, second skill and skins.
// Opening or paging chooses the entry, reads the preview flag from the save and redraws through
// Update_Content, which branches by kind of entry. Purchases ask the save for status and balance
// again, pay and grant in a single save call, and only after success redraw what changed. Coin and
// Money signals lead back to the same Update_Content. The flag has to be read before the redraw,
// because the card is drawn from it.
constexpr engine::Vec2 k_Box_Size{660.0f, 590.0f};
constexpr float k_Card_Y = 64.0f;
// The rows are stacked from the top, each starting where the one above ends plus a gap, so a
// change of the card's or the tiles' height moves everything below it.
constexpr float k_Skin_Y = k_Card_Y + Character_Card::k_Size.y + 10.0f;
constexpr float k_Row_Paging_Y = k_Skin_Y + Layout_Skin::k_Height + 12.0f;
constexpr engine::Vec2 k_Action_Size{200.0f, 78.0f};

const std::string k_No_Text;

// A missing component counts as hidden, which lets the queries below pass handle results without a
// check of their own.
bool Is_Shown(const engine::Component* component) { return component && component->Get_Object().Is_Active_Self(); }

// Touches the object only when its state really changes, so the frequent refreshes do not activate
// what is already active.
void Set_Shown(engine::Component* component, bool is_Shown)
{
    if (component && component->Get_Object().Is_Active_Self() != is_Shown) component->Get_Object().Set_Active(is_Shown);
}

} // namespace

UI_Info_Skin& UI_Info_Skin::Create(engine::Scene_Object& canvas_Root, const Game_Content& content, Layout_Shop_Character* strip)
{
    const Character_Kit::Panel panel = Character_Kit::Build_Panel(canvas_Root, "UI_Info_Skin", k_Box_Size);
    UI_Info_Skin& info = panel.m_Root->Get_Object().Add_Component<UI_Info_Skin>();
    // Only the address is kept, so the content must outlive the panel.
    info.m_Content = &content;
    info.m_Layout_Shop_Character = strip;
    // The content's number of monsters replaces the member's default; paging wraps around at it.
    info.m_Max_Item_Boss = content.m_Data_Character_Screens.m_Max_Item_Boss;
    info.m_Animator = panel.m_Animator;
    info.m_Txt_Title = panel.m_Title;
    panel.m_Close->Add_On_Click(info, [&info] { info._Btn_Close_OnClick(); });
    engine::Scene_Object& body = panel.m_Box->Get_Object();

    info.m_Card = Character_Card::Build(body, {20.0f, k_Card_Y}, true);
    // The handle is checked because the click can only be bound if the card was built with this
    // button.
    if (engine::UI_Button* buy_Skill = info.m_Card.m_Obj_Btn_Buy_Skill_2.Get())
        buy_Skill->Add_On_Click(info, [&info] { info._Btn_Buy_Skill_2_On_Click(); });
    info.m_Layout_Skin_1 = &Layout_Skin::Create(body, content, false, 20.0f, k_Skin_Y);
    info.m_Layout_Skin_2 = &Layout_Skin::Create(body, content, true, 20.0f + Layout_Skin::k_Width + 12.0f, k_Skin_Y);

    // The buy, pick and picked buttons all stand at this one place, and Update_UI_Layout_Price
    // shows at most one of them. The x is 660 - 20 - 200 = 440; the y centres the button on the
    // height of the skin tiles.
    const engine::Vec2 action{k_Box_Size.x - 20.0f - k_Action_Size.x, k_Skin_Y + (Layout_Skin::k_Height - k_Action_Size.y) * 0.5f};
    Character_Kit::Two_Look_Button buy = Character_Kit::Build_Two_Look_Button(body, "Btn_Buy", action, k_Action_Size, "ui/button_green", 30.0f);
    buy.m_Button->Add_On_Click(info, [&info] { info._Btn_Buy_On_Click(); });
    info.m_Obj_Btn_Btn_Buy = buy.m_Button;
    info.m_BG_Buy_Inactive = buy.m_Cover;
    info.m_Txt_Price = buy.m_Label;
    // Lies over the same button as the price label. Show_Label_Daily_Gift shows one of the two and
    // hides the other.
    engine::UI_Rect& gift = Screen_Kit::Stretch(buy.m_Button->Get_Object(), "Label_Daily_Gift");
    gift.Set_Offset_Min({10.0f, 4.0f});
    gift.Set_Offset_Max({-10.0f, -2.0f});
    info.m_Label_Daily_Gift = &Screen_Kit::Text(gift, "", 22.0f, engine::UI_Align::Middle_Center);
    info.m_Label_Daily_Gift->Set_Bold(true);
    Character_Kit::Two_Look_Button pick = Character_Kit::Build_Two_Look_Button(body, "Btn_Pick", action, k_Action_Size, "ui/button_blue", 28.0f);
    pick.m_Button->Add_On_Click(info, [&info] { info._Btn_Pick_On_Click(); });
    info.m_Obj_Btn_Btn_Pick = pick.m_Button;
    info.m_Txt_Pick = pick.m_Label;
    Character_Kit::Two_Look_Button picked = Character_Kit::Build_Two_Look_Button(body, "Btn_Picked", action, k_Action_Size, "ui/button_grey", 26.0f);
    // The entry is already equipped when this button shows, so a press only clicks.
    picked.m_Button->Add_On_Click(info, [] { Ui_Sound_Hook::Play_Click(); });
    info.m_Obj_Btn_Btn_Picked = picked.m_Button;
    info.m_Txt_Picked = picked.m_Label;

    // Anchored at the top edge, so the distance down to the paging row is given as a negative y.
    info.m_Btn_Prev = &Home_Kit::Round_Button(body, "Btn_Prev", {0.0f, 1.0f}, {20.0f, -k_Row_Paging_Y}, "icon/arrow_left", 60.0f);
    info.m_Btn_Prev->Add_On_Click(info, [&info] { info._Btn_Prev_On_Click(); });
    info.m_Btn_Next = &Home_Kit::Round_Button(body, "Btn_Next", {1.0f, 1.0f}, {-20.0f, -k_Row_Paging_Y}, "icon/arrow_right", 60.0f);
    info.m_Btn_Next->Add_On_Click(info, [&info] { info._Btn_Next_OnClick(); });
    // Starts at 100 and is 660 - 200 = 460 wide, which leaves 100 on either side for the arrows.
    engine::UI_Rect& notice = Character_Kit::Place(body, "Notice", 100.0f, k_Row_Paging_Y + 8.0f, k_Box_Size.x - 200.0f, 44.0f);
    info.m_Txt_Notice = &Screen_Kit::Text(notice, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Refused);
    info.m_Txt_Notice->Set_Bold(true);
    notice.Get_Object().Set_Active(false);
    return info;
}

// ---- Opening ----

void UI_Info_Skin::Open_UI(bool is_Character, Type_Player type_Boss, Type_Character type_Character)
{
    // The entry is stored before the base opening starts, because OnReadyOpenUI fills the panel
    // from these fields.
    m_Is_Character = is_Character;
    m_Type_Boss = type_Boss;
    m_Type_Character = type_Character;
    Base_UI::Open_UI();
}

void UI_Info_Skin::OnReadyOpenUI()
{
    // The content is filled in first, so the opening animation plays over the new entry and not
    // the one shown last time.
    On_Ready_Content();
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Open);
}

void UI_Info_Skin::On_Ready_Content()
{
    // The preview flag comes first, since Update_Content draws the card from it. This also drops a
    // preview left over from Swap_Skin.
    Init_Check_Using_Skill_2();
    Update_Content();
    Listen_Balances();
}

void UI_Info_Skin::Listen_Balances()
{
    DataSaved* save = DataSaved::Instance();
    // Without a save nothing is bound, and the next ready step tries again.
    if (!save) return;
    // The ready step runs many times in the panel's life; the check keeps it to one subscription
    // per balance.
    if (!m_Live_Data_Coin_Change.Is_Listening())
        m_Live_Data_Coin_Change.Listen(*this, save->m_Live_Data_Coin_Change, [this] { Update_Content(); });
    // Money changes arrive through the save's signal that has Blood in its name.
    if (!m_Live_Data_Money_Change.Is_Listening())
        m_Live_Data_Money_Change.Listen(*this, save->m_Live_Data_Blood_Change, [this] { Update_Content(); });
}

void UI_Info_Skin::Init_Check_Using_Skill_2()
{
    // The tests run from left to right, so the save is asked only for a character that has a
    // second skin. Monsters always get false.
    m_Is_Using_Skin_2 = m_Is_Character && Layout_Skin::Has_Skin_2(m_Type_Character) && DataSaved::Get_Is_Using_Skin_2(m_Type_Character);
}

// ---- Content ----

void UI_Info_Skin::Update_Content()
{
    // Without content there are no texts or prices to draw, and the panel stays as it was.
    if (!m_Content) return;
    {
        const Data_Texts_Character_Screens& texts = m_Content->m_Data_Character_Screens.m_Texts;
        // The wording is picked at every refresh and not in Create, because the title depends on
        // the kind of entry shown.
        Character_Kit::Set_Fitted_Text(m_Txt_Title, Screen_Kit::Pick(m_Is_Character ? texts.m_Txt_Characters : texts.m_Txt_Monsters), 34.0f, 18.0f);
        Character_Kit::Set_Fitted_Text(m_Txt_Pick, Screen_Kit::Pick(texts.m_Txt_Equip), 28.0f, 16.0f);
        Character_Kit::Set_Fitted_Text(m_Txt_Picked, Screen_Kit::Pick(texts.m_Txt_Equipped), 26.0f, 16.0f);
    }
    if (m_Is_Character) Update_Content_Character();
    else Update_Content_Boss();
}

void UI_Info_Skin::Update_Content_Character()
{
    const Data_Info_Character& data = m_Content->Get_Data_Info_Character(m_Type_Character);
    m_Card.Show_Character(*m_Content, m_Type_Character, m_Is_Using_Skin_2);
    // The status comes from the save and the price from the table, so a refresh after a purchase
    // switches the button without further state.
    Update_UI_Layout_Price(Utils::Get_Status_Skin_Character(m_Type_Character), data.type_Money, data.price);
    Update_Layout_Skill_2();
    // Bound to the character shown now, so that after paging a purchase goes to the one on screen.
    // The skin tile charges the table's price of the second skin.
    for (auto [tile, is_Skin_2, price] : {std::tuple{&m_Layout_Skin_1, false, 0}, std::tuple{&m_Layout_Skin_2, true, data.price_Skin_2}}) {
        if (Layout_Skin* target = tile->Get()) {
            // Undoes the hiding done by Update_Content_Boss, as one panel serves both kinds of
            // entry.
            target->Get_Object().Set_Active(true);
            target->Set_Data(this, m_Type_Character, is_Skin_2, price);
        }
    }
}

void UI_Info_Skin::Update_Content_Boss()
{
    const Data_Info_Boss_Home& data = m_Content->Get_Data_Info_Home_Boss(m_Type_Boss);
    // Set only here; while a character is shown it keeps the id of the last monster.
    id_Boss = Utils::Get_Id_Boss(m_Type_Boss);
    m_Card.Show_Boss(*m_Content, m_Type_Boss);
    Update_UI_Layout_Price(Utils::Get_Status_Skin_Boss(m_Type_Boss), data.type_Money, data.price);
    // Monsters have no skin tiles, so those left from a character are hidden.
    Set_Shown(m_Layout_Skin_1.Get(), false);
    Set_Shown(m_Layout_Skin_2.Get(), false);
}

void UI_Info_Skin::Update_UI_Layout_Price(Status_Item_Shop_Character status_Item, Type_Money type_Money, int price)
{
    // Stored before the early return below, since the buy handler charges exactly this price in
    // this currency.
    m_Price = price;
    m_Type_Money = type_Money;
    Set_Shown(m_Obj_Btn_Btn_Picked.Get(), status_Item == Status_Item_Shop_Character::Selected);
    Set_Shown(m_Obj_Btn_Btn_Buy.Get(), status_Item == Status_Item_Shop_Character::Normal);
    Set_Shown(m_Obj_Btn_Btn_Pick.Get(), status_Item == Status_Item_Shop_Character::Bought);
    // The rest concerns the buy button only. For an owned entry the price text, is_Can_Buy and the
    // cover keep their last values, so they mean something only while that button is shown.
    if (status_Item != Status_Item_Shop_Character::Normal) return;
    // <sprite=0> is the gem (coins), <sprite=1> the Money picture.
    Screen_Kit::Set_Text(m_Txt_Price, (type_Money == Type_Money::Money ? "<sprite=1> " : "<sprite=0> ") + std::to_string(price));
    // A balance equal to the price is enough: at a price of 500, 499 gives false and 500 gives
    // true. A daily-gift entry matches neither currency, so it is false at any balance and the
    // inactive cover shows.
    is_Can_Buy = (type_Money == Type_Money::Coin && DataSaved::Get_Sum_Coin() >= price) ||
                 (type_Money == Type_Money::Money && DataSaved::Get_Sum_Money() >= price);
    Show_Label_Daily_Gift(type_Money == Type_Money::Daily_Gift);
    Screen_Kit::Set_Shown(m_BG_Buy_Inactive, !is_Can_Buy);
}

void UI_Info_Skin::Show_Label_Daily_Gift(bool is_Show)
{
    // The gift text is set and fitted even when the label is about to be hidden; only the
    // activation depends on is_Show.
    if (engine::UI_Text* label = m_Label_Daily_Gift.Get()) {
        if (m_Content) label->Set_Text(Screen_Kit::Pick(m_Content->m_Data_Character_Screens.m_Texts.m_Txt_Daily_Gift));
        Character_Kit::Fit_Text(*label, 22.0f, 14.0f);
        label->Get_Object().Set_Active(is_Show);
    }
    Set_Shown(m_Txt_Price.Get(), !is_Show);
}

void UI_Info_Skin::Update_Layout_Skill_2()
{
    // Monsters are skipped here, so callers need not check the kind of entry.
    if (m_Content && m_Is_Character) m_Card.Show_Skill_2(*m_Content, m_Type_Character);
}

// ---- Paging and preview ----

void UI_Info_Skin::Update_Type(bool is_Next)
{
    if (m_Is_Character) {
        // The strip decides the order of characters. Without it the same character stays and is
        // merely drawn again.
        if (Layout_Shop_Character* strip = m_Layout_Shop_Character.Get())
            m_Type_Character = is_Next ? strip->Get_Next_Character(m_Type_Character) : strip->Get_Prev_Character(m_Type_Character);
    } else {
        // At least 1, so that the remainder below never divides by zero.
        const int count = std::max(1, m_Max_Item_Boss);
        int id = Utils::Get_Id_Boss(m_Type_Boss) + (is_Next ? 1 : -1);
        // Only the step back from the first monster gives a negative id, and a remainder would
        // stay negative. With 4 monsters, going back from 0 gives -1 and becomes 3; going on from
        // 3 gives 4, and 4 % 4 is 0. The result is added to Boss_Dracula, so the monster kinds
        // must follow it without gaps.
        if (id < 0) id = count - 1;
        m_Type_Boss = static_cast<Type_Player>(static_cast<int>(Type_Player::Boss_Dracula) + id % count);
    }
    // The preview belongs to the previous entry, so the flag is read anew for this one before
    // drawing.
    Init_Check_Using_Skill_2();
    Update_Content();
}

void UI_Info_Skin::Swap_Skin()
{
    if (!m_Is_Character || !Layout_Skin::Has_Skin_2(m_Type_Character)) return;
    // Changes the member only, not the save. Refreshes from balance signals keep the preview; it
    // lasts until Init_Check_Using_Skill_2 runs again.
    m_Is_Using_Skin_2 = !m_Is_Using_Skin_2;
    Update_Content();
}

void UI_Info_Skin::_Btn_Next_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    Update_Type(true);
}

void UI_Info_Skin::_Btn_Prev_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    Update_Type(false);
}

// ---- Buying and equipping ----

void UI_Info_Skin::_Btn_Buy_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    const Status_Item_Shop_Character status =
        m_Is_Character ? Utils::Get_Status_Skin_Character(m_Type_Character) : Utils::Get_Status_Skin_Boss(m_Type_Boss);
    // The status is asked from the save at the press and not taken from the button shown, so an
    // entry already owned is not paid for twice.
    if (status != Status_Item_Shop_Character::Normal || m_Type_Money == Type_Money::Daily_Gift || !m_Content) return;
    // Copied so that the grant holds the entry chosen at the press and does not depend on the
    // panel's members.
    const bool is_Character = m_Is_Character;
    const Type_Character character = m_Type_Character;
    const Type_Player boss = m_Type_Boss;
    // The entry is stored owned and equipped in the same change as the payment: a stop between
    // the two would otherwise keep the price and lose the purchase.
    auto grant = [is_Character, character, boss] {
        if (is_Character) {
            DataSaved::Set_Skin_Character_Bought(character, true);
            DataSaved::Set_Skin_Character_Equipped(character);
        } else {
            DataSaved::Set_Skin_Boss_Bought(boss, true);
            DataSaved::Set_Skin_Boss_Equipped(boss);
        }
        return true;
    };
    const bool is_Money = m_Type_Money == Type_Money::Money;
    // Checked before the spending call so that too small a balance gets its own notice: with a
    // price of 300, a balance of 299 stops here and 300 goes on. is_Can_Buy is not used, as the
    // balance is read afresh.
    if ((is_Money ? DataSaved::Get_Sum_Money() : DataSaved::Get_Sum_Coin()) < m_Price) {
        if (is_Money) Show_Notice(Screen_Kit::Pick(m_Content->m_Data_Character_Screens.m_Texts.m_Txt_Not_Enough_Money));
        else Show_Notice_Not_Enough_Gems();
        return;
    }
    // The balance was sufficient a moment ago, so a refusal here is logged and the player sees no
    // notice. The event, the redraw and the home refresh are all skipped.
    if (!(is_Money ? DataSaved::Try_Spend_Money_And(m_Price, grant) : DataSaved::Try_Spend_Coin_And(m_Price, grant))) {
        engine::Log::Warning("UI_Info_Skin: the save did not take the purchase; nothing was spent");
        return;
    }
    On_Buy_Item_Success();
}

void UI_Info_Skin::On_Buy_Item_Success()
{
    if (m_Is_Character) Analytics_Event::Log_Event_BUY_CHARACTER(m_Type_Character);
    else Analytics_Event::Log_Event_BUY_Vampire(m_Type_Boss);
    // The purchase also equipped the entry, so the flag is read from the save again and replaces
    // any preview before the redraw.
    Init_Check_Using_Skill_2();
    Update_Content();
    Refresh_Home();
}

void UI_Info_Skin::_Btn_Pick_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    if (m_Is_Character) {
        // Only an entry that is owned but not equipped passes; with another status the press does
        // nothing beyond the click.
        if (Utils::Get_Status_Skin_Character(m_Type_Character) != Status_Item_Shop_Character::Bought) return;
        DataSaved::Set_Skin_Character_Equipped(m_Type_Character);
    } else {
        if (Utils::Get_Status_Skin_Boss(m_Type_Boss) != Status_Item_Shop_Character::Bought) return;
        DataSaved::Set_Skin_Boss_Equipped(m_Type_Boss);
    }
    // Equipping spends nothing, so no balance signal can be counted on to refresh the panel, and
    // the redraw is called directly.
    Init_Check_Using_Skill_2();
    Update_Content();
    Refresh_Home();
}

void UI_Info_Skin::_Btn_Buy_Skill_2_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    if (!m_Content || !m_Is_Character || m_Type_Character == Type_Character::Student) return;
    // The character itself must be owned first, and a skill already unlocked is not charged again.
    if (!DataSaved::Get_Skin_Character_Bought(m_Type_Character) || DataSaved::Get_Is_Unlock_Skill_2(m_Type_Character)) return;
    const Type_Character character = m_Type_Character;
    // Taken from the table, because m_Price holds the price of the character and not of the skill.
    // This purchase is in coins only.
    const int price = m_Content->Get_Data_Info_Character(character).price_Skill_2;
    if (DataSaved::Get_Sum_Coin() < price) {
        Show_Notice_Not_Enough_Gems();
        return;
    }
    // Payment and unlock go through one save call, so the price cannot be kept without the skill.
    const bool bought = DataSaved::Try_Spend_Coin_And(price, [character] {
        DataSaved::Set_Is_Unlock_Skill_2(character, true);
        return true;
    });
    if (!bought) {
        engine::Log::Warning("UI_Info_Skin: the save did not take the second skill; nothing was spent");
        return;
    }
    // Only the skill part of the card changes by this purchase, so neither the whole panel nor the
    // home is redrawn from here.
    Update_Layout_Skill_2();
    Analytics_Event::Log_Event_Buy_Skill_2_Character(character);
}

void UI_Info_Skin::Refresh_Home()
{
    // Without a canvas or a home there is nothing to refresh, and the purchase or equip already
    // stored is unaffected.
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Home* home = canvas->Get_UI_Home()) home->Update_UI_Shop_Character();
}

void UI_Info_Skin::Show_Notice_Not_Enough_Gems()
{
    // The return keeps the two ways apart: once the home's panel has opened, no text is written on
    // this one.
    if (Canvas_Home* canvas = Canvas_Home::Instance(); canvas && canvas->m_UI_Not_Enough_Gem) {
        canvas->m_UI_Not_Enough_Gem->Open_UI(From_UI::UI_Home);
        return;
    }
    if (m_Content) Show_Notice(Screen_Kit::Pick(m_Content->m_Data_Character_Screens.m_Texts.m_Txt_Not_Enough_Gems));
}

void UI_Info_Skin::Show_Notice(const std::string& text) { Character_Kit::Show_Notice(*this, m_Txt_Notice, text, k_Time_Notice); }

// ---- Queries ----

bool UI_Info_Skin::Get_Is_Buy_Shown() const { return Is_Shown(m_Obj_Btn_Btn_Buy.Get()); }
bool UI_Info_Skin::Get_Is_Pick_Shown() const { return Is_Shown(m_Obj_Btn_Btn_Pick.Get()); }
bool UI_Info_Skin::Get_Is_Picked_Shown() const { return Is_Shown(m_Obj_Btn_Btn_Picked.Get()); }
// Looks at the cover alone, so it can answer true while the buy button is hidden; read it together
// with Get_Is_Buy_Shown.
bool UI_Info_Skin::Get_Is_Buy_Active() const { return !Screen_Kit::Is_Shown(m_BG_Buy_Inactive); }
// The label keeps its own state when the buy button is hidden for an owned entry, so the button
// has to be checked as well.
bool UI_Info_Skin::Get_Is_Daily_Gift_Shown() const { return Get_Is_Buy_Shown() && Is_Shown(m_Label_Daily_Gift.Get()); }
const std::string& UI_Info_Skin::Get_Txt_Price() const
{
    // Is_Shown has already ruled out a missing label, so the handle can be followed here. An entry
    // without a price on view gives k_No_Text.
    return Get_Is_Buy_Shown() && Is_Shown(m_Txt_Price.Get()) ? m_Txt_Price->Get_Text() : k_No_Text;
}
const std::string& UI_Info_Skin::Get_Txt_Notice() const
{
    return Is_Shown(m_Txt_Notice.Get()) ? m_Txt_Notice->Get_Text() : k_No_Text;
}
const std::string& UI_Info_Skin::Get_Txt_Name() const { return Screen_Kit::Text_Of(m_Card.m_Txt_Name_Character); }
const std::string& UI_Info_Skin::Get_Sprite_Icon() const
{
    const engine::UI_Image* icon = m_Card.m_Icon.Get();
    return icon ? icon->Get_Sprite_Name() : k_No_Text;
}
bool UI_Info_Skin::Get_Is_Skill_2_Shown() const { return Screen_Kit::Is_Shown(m_Card.m_Obj_Skill_2); }
// A lock or button inside a hidden skill block may still be active itself, so this query and the
// next ask for the block first.
bool UI_Info_Skin::Get_Is_Lock_Skill_2_Shown() const { return Get_Is_Skill_2_Shown() && Screen_Kit::Is_Shown(m_Card.m_Obj_Lock_Skill_2); }
bool UI_Info_Skin::Get_Is_Buy_Skill_2_Shown() const { return Get_Is_Skill_2_Shown() && Is_Shown(m_Card.m_Obj_Btn_Buy_Skill_2.Get()); }
bool UI_Info_Skin::Get_Is_Buy_Skill_2_Active() const { return !Screen_Kit::Is_Shown(m_Card.m_Bg_Inactive_Btn_Buy_SKill_2); }
// Null when the tile does not exist; a tile hidden for a monster is still returned.
Layout_Skin* UI_Info_Skin::Get_Layout_Skin(bool is_Skin_2) const { return is_Skin_2 ? m_Layout_Skin_2.Get() : m_Layout_Skin_1.Get(); }
