// UI_Home: building the home panel, its gates, the mode switch, the figure, the badges and the pop-up checks.
#include "ui/home/UI_Home.h"

#include "core/MyExtensions.h"
#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Localization.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "services/Analytics_Event.h"
#include "save/Daily_Quest_Manager.h"
#include "save/Data_Skill_Tree_Manager.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "save/SoundController.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Fit_Height.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/Layout_Shop_Character.h"
#include "ui/home/UI_Home_Notice_Manager.h"
#include "ui/home/UI_Refill_Energy.h"
#include "ui/home/UI_Select_Level.h"
#include "ui/home/UI_Select_Level_Challenge_Mode.h"
#include "ui/home/UI_Setting.h"
#include "ui/match/Screen_Kit.h"

namespace {

// The name under which OnReadyOpenUI schedules the delayed pop-up check.
constexpr const char* k_Call_Check_Popup = "Check_Open_UI_Daily_Gift";
// The text getters below return references, so they need a string that outlives the call when a
// button, caption or picture is missing; a local one would leave the reference dangling.
const std::string k_No_Text;

// The index counts from 0 while the screens print index + 1, so the fallback of 2 means night 3.
// Refresh_Challenge spells that night out in its locked caption, so a change of the value in the
// content needs a change of that text too.
int Story_Index_Unlock_Challenge()
{
    const Canvas_Home* canvas = Canvas_Home::Instance();
    return canvas ? canvas->Get_Content().m_Data_Home_Screens.m_Story_Index_Unlock_Challenge : 2;
}

// Unlimited energy passes even when the sum is 0.
bool Has_Energy() { return DataSaved::Get_Is_Energy_Infinity() || DataSaved::Get_Sum_Energy() > 0; }

} // namespace

// Only the pointer to `content` is kept, so the content must outlive the panel. Refresh_Texts and
// Refresh_Mode_And_Figure use that pointer without a check, which is why it is set here before the
// object becomes active.
UI_Home& UI_Home::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Home");
    // Built hidden and shown at the end, so that it wakes with every part wired.
    rect.Get_Object().Set_Active(false);
    // The click handlers below capture `home` by reference. It refers to the component, not to a
    // local object, so the handlers stay valid after Create has returned, for as long as the
    // component lives.
    UI_Home& home = rect.Get_Object().Add_Component<UI_Home>();
    home.m_Content = &content;
    engine::Scene_Object& self = rect.Get_Object();

    // Narrow enough that the three fit beside the settings button on a tall phone.
    constexpr float k_Counter_Width = 170.0f;
    // The three counters run leftwards from the upper right corner in steps of 180: a width of 170
    // and a gap of 10. A wider counter needs the offsets -196 and -376 moved with it.
    home.m_Counter_Energy = &Home_Counter::Create(self, "Energy", Home_Counter::Kind::Energy, {1.0f, 1.0f}, {-16.0f, -16.0f}, k_Counter_Width);
    home.m_Counter_Money = &Home_Counter::Create(self, "Money", Home_Counter::Kind::Money, {1.0f, 1.0f}, {-196.0f, -16.0f}, k_Counter_Width);
    home.m_Counter_Coin = &Home_Counter::Create(self, "Gem", Home_Counter::Kind::Coin, {1.0f, 1.0f}, {-376.0f, -16.0f}, k_Counter_Width);
    home.m_Counter_Energy->Get_Button()->Add_On_Click(home, [&home] { home._Btn_Refill_Energy_OnClick(); });
    home.m_Counter_Coin->Get_Button()->Add_On_Click(home, [&home] { home._Btn_Shop_Coin_On_Click(); });
    home.m_Counter_Money->Get_Button()->Add_On_Click(home, [&home] { home._Btn_Shop_Money_On_Click(); });

    engine::UI_Button& setting = Home_Kit::Round_Button(self, "Btn_Setting", {0.0f, 1.0f}, {14.0f, -14.0f}, "icon/settings", 80.0f);
    setting.Add_On_Click(home, [&home] { home._Btn_Setting_OnClick(); });
    home.m_Btn_Setting = &setting;

    // The side columns are laid out for a screen 720 units high; in a lower one each shrinks as a whole
    // towards its edge, so that its lowest caption stays on the screen and clear of the one above.
    engine::UI_Rect& left = Screen_Kit::Stretch(self, "Side_Left");
    // Scaling works about the pivot. With the pivot in the middle of the left edge the column
    // keeps to that edge as it shrinks; a central pivot would draw it towards the middle of the
    // screen. The right column mirrors this.
    left.Set_Pivot({0.0f, 0.5f});
    Fit_Height::Add_To(left.Get_Object(), 720.0f);
    engine::UI_Rect& right = Screen_Kit::Stretch(self, "Side_Right");
    right.Set_Pivot({1.0f, 0.5f});
    Fit_Height::Add_To(right.Get_Object(), 720.0f);
    engine::Scene_Object& side_Left = left.Get_Object();
    engine::Scene_Object& side_Right = right.Get_Object();

    // The empty icon name and the blank caption are placeholders that Refresh_Mode_And_Figure
    // fills for the mode in play. The buttons of both columns stand 150 units apart, from 190 or
    // 40 down to -260, which is 100 above the lower edge (-360) of the 720-unit layout.
    engine::UI_Button& mode = Home_Kit::Round_Button(side_Left, "Btn_Change_Mode", {0.0f, 0.5f}, {24.0f, 40.0f}, "", 100.0f, " ");
    mode.Add_On_Click(home, [&home] { home._Btn_Change_Mode_OnClick(); });
    home.m_Btn_Change_Mode = &mode;
    // If the button has no such child the handle stays empty, and Refresh_Mode_And_Figure then
    // leaves the icon out.
    if (engine::Scene_Object* icon = mode.Get_Object().Find_Child("Icon")) home.m_Icon_Mode = icon->Get_Component<engine::UI_Image>();
    // Each panel's button shows once the canvas has its panel.
    home.m_Btn_Daily_Gift = &Home_Kit::Round_Button(side_Left, "Btn_Daily_Gift", {0.0f, 0.5f}, {24.0f, -110.0f}, "icon/gift", 100.0f, " ");
    home.m_Btn_Spin = &Home_Kit::Round_Button(side_Right, "Btn_Spin", {1.0f, 0.5f}, {-24.0f, 40.0f}, "icon/wheel", 100.0f, " ");
    // The character strip, across from the gift; its caption names what the mode plays.
    home.m_Btn_Shop_Character = &Home_Kit::Round_Button(side_Right, "Btn_Shop_Character", {1.0f, 0.5f}, {-24.0f, -110.0f}, "icon/wardrobe", 100.0f, " ");
    home.m_Btn_Shop_Character->Add_On_Click(home, [&home] { home._Btn_Shop_Character_OnClick(); });
    home.m_Btn_Perk = &Home_Kit::Round_Button(side_Right, "Btn_Perk", {1.0f, 0.5f}, {-24.0f, -260.0f}, "icon/upgrade", 100.0f, " ");
    home.m_Btn_Perk->Add_On_Click(home, [&home] { home._Btn_Perk_OnClick(); });
    // The beat scales the icon alone, so the caption and the badge keep still. Check_Alert_Skill
    // switches it on and off together with the badge.
    if (engine::Scene_Object* icon = home.m_Btn_Perk->Get_Object().Find_Child("Icon"))
        home.m_Anim_Perk = &Home_Kit::Add_Loop(*icon, engine::UI_Animation_Property::Scale, {1.0f, 1.0f}, {1.15f, 1.15f}, 0.35);
    home.m_Btn_Daily_Quest = &Home_Kit::Round_Button(side_Right, "Btn_Daily_Quest", {1.0f, 0.5f}, {-24.0f, 190.0f}, "icon/quest", 100.0f, " ");
    home.m_Btn_Daily_Quest->Add_On_Click(home, [&home] { home._Btn_Daily_Quest_OnClick(); });
    // These four buttons start hidden, and the refreshes show each one once its panel is found.
    // The refreshes look the badge up by the name "Badge", so the name must stay the same in both
    // places.
    for (engine::UI_Button* hook : {home.m_Btn_Daily_Gift.Get(), home.m_Btn_Spin.Get(), home.m_Btn_Perk.Get(), home.m_Btn_Daily_Quest.Get()}) {
        engine::UI_Rect& badge = Screen_Kit::Element(hook->Get_Object(), "Badge", {1.0f, 1.0f}, {-4.0f, -4.0f}, {30.0f, 30.0f});
        // The badge takes no taps itself, so it does not cover a corner of the button.
        Screen_Kit::Image(badge, "ui/badge").Set_Raycast_Target(false);
        hook->Get_Object().Set_Active(false);
    }
    home.m_Btn_Daily_Gift->Add_On_Click(home, [&home] { home._Btn_Daily_Gift_OnClick(); });
    home.m_Btn_Spin->Add_On_Click(home, [&home] { home._Btn_Spin_OnClick(); });
    // Below the gift, across from the perks.
    engine::UI_Button& shop = Home_Kit::Round_Button(side_Left, "Btn_Shop", {0.0f, 0.5f}, {24.0f, -260.0f}, "icon/shop", 100.0f, " ");
    shop.Add_On_Click(home, [&home] { home._Btn_Shop_On_Click(); });
    // The shop button has no badge but follows the same rule: Refresh_Per_Second shows it when the
    // canvas has the shop.
    shop.Get_Object().Set_Active(false);
    home.m_Btn_Shop = &shop;
    // The shop hint: a hand on the shop button and a line beside it.
    engine::UI_Rect& tut_Shop = Screen_Kit::Element(shop.Get_Object(), "Tut_Shop", {0.5f, 0.5f}, {}, {0.0f, 0.0f});
    // Beside the button, towards the middle: clear of the gift above, the screen's edge below and the
    // play button on a wide screen.
    engine::UI_Rect& tut_Line = Screen_Kit::Element(tut_Shop.Get_Object(), "Line", {0.5f, 0.5f}, {155.0f, 0.0f}, {190.0f, 56.0f});
    Screen_Kit::Image(tut_Line, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::UI_Rect& tut_Text = Screen_Kit::Stretch(tut_Line.Get_Object(), "Text");
    tut_Text.Set_Left(10.0f);
    tut_Text.Set_Right(10.0f);
    home.m_Txt_Tut_Shop = &Screen_Kit::Text(tut_Text, "", 21.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    home.m_Txt_Tut_Shop->Set_Wrapping(true);
    engine::UI_Rect& tut_Hand = Screen_Kit::Element(tut_Shop.Get_Object(), "Hand", {0.5f, 0.5f}, {-6.0f, 24.0f}, {84.0f, 84.0f});
    // The pivot lies near the upper left corner of the picture, so the offset above places that
    // point of the hand, not its middle.
    tut_Hand.Set_Pivot({0.2f, 0.9f});
    Screen_Kit::Image(tut_Hand, "icon/hand").Set_Raycast_Target(false);
    Home_Kit::Add_Loop(tut_Hand.Get_Object(), engine::UI_Animation_Property::Position, {0.0f, 0.0f}, {-10.0f, 12.0f}, 0.45);
    tut_Shop.Get_Object().Set_Active(false);
    home.m_Obj_Tut_Shop = &tut_Shop.Get_Object();

    engine::UI_Rect& night = Screen_Kit::Element(self, "Night", {0.5f, 0.5f}, {0.0f, 196.0f}, {420.0f, 60.0f});
    engine::UI_Text& night_Text = Screen_Kit::Text(night, "", 46.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    night_Text.Set_Bold(true);
    home.m_Txt_Night = &night_Text;

    engine::UI_Rect& pedestal = Screen_Kit::Element(self, "Pedestal", {0.5f, 0.5f}, {0.0f, -128.0f}, {256.0f, 80.0f});
    Screen_Kit::Image(pedestal, "home/pedestal").Set_Raycast_Target(false);
    engine::UI_Rect& figure = Screen_Kit::Element(self, "Figure", {0.5f, 0.5f}, {0.0f, -128.0f}, {200.0f, 256.0f});
    // The figure and the pedestal share one position. A pivot this low leaves about 17 of 256
    // units below that point (0.065 x 256), so the figure stands on the pedestal and both a taller
    // picture and the scaling loop grow upwards from its foot.
    figure.Set_Pivot({0.5f, 0.065f});
    home.m_Figure = &Screen_Kit::Image(figure, "");
    home.m_Figure->Set_Raycast_Target(false);
    Home_Kit::Add_Loop(figure.Get_Object(), engine::UI_Animation_Property::Scale, {1.0f, 1.0f}, {1.0f, 1.035f}, 0.9);

    engine::UI_Button& play = Screen_Kit::Button(self, "Btn_Play", {0.5f, 0.0f}, {-150.0f, 28.0f}, {290.0f, 104.0f},
                                                 "ui/button_green", "Play", 44.0f);
    engine::UI_Rect& play_Icon = Screen_Kit::Element(play.Get_Object(), "Icon", {0.0f, 0.5f}, {30.0f, 2.0f}, {56.0f, 56.0f});
    Screen_Kit::Image(play_Icon, "icon/play").Set_Raycast_Target(false);
    if (engine::Scene_Object* label = play.Get_Object().Find_Child("Label"))
        if (engine::UI_Rect* label_Rect = label->Get_Component<engine::UI_Rect>()) label_Rect->Set_Left(70.0f);
    play.Add_On_Click(home, [&home] { home._Btn_Play_OnCLick(); });
    home.m_Btn_Play = &play;
    engine::UI_Rect& hand = Screen_Kit::Element(play.Get_Object(), "Tut_Hand", {1.0f, 0.0f}, {0.0f, -30.0f}, {90.0f, 90.0f});
    Screen_Kit::Image(hand, "icon/hand").Set_Raycast_Target(false);
    Home_Kit::Add_Loop(hand.Get_Object(), engine::UI_Animation_Property::Position, {0.0f, 0.0f}, {-12.0f, 14.0f}, 0.45);
    // On_Enable decides whether this hand shows; Show_Tut_Shop_Item hides it.
    home.m_Obj_Hand_Play = &hand.Get_Object();

    // The button's own label stays empty. Two stretched layers, "Unlocked" and "Locked", carry the
    // captions, and Refresh_Challenge shows one of them at a time.
    engine::UI_Button& challenge = Screen_Kit::Button(self, "Btn_Challenge", {0.5f, 0.0f}, {160.0f, 28.0f}, {270.0f, 104.0f},
                                                      "ui/button_purple", "", 0.0f);
    challenge.Add_On_Click(home, [&home] { home._Btn_Challenge_Mode_On_Click(); });
    home.m_Btn_Challenge = &challenge;
    engine::UI_Rect& unlocked = Screen_Kit::Stretch(challenge.Get_Object(), "Unlocked");
    engine::UI_Rect& challenge_Label = Screen_Kit::Element(unlocked.Get_Object(), "Label", {0.5f, 0.5f}, {0.0f, 2.0f}, {250.0f, 84.0f});
    home.m_Txt_Challenge = &Screen_Kit::Text(challenge_Label, "", 28.0f, engine::UI_Align::Middle_Center);
    home.m_Txt_Challenge->Set_Bold(true);
    home.m_Obj_Challenge_Unlocked = &unlocked.Get_Object();
    engine::UI_Rect& locked = Screen_Kit::Stretch(challenge.Get_Object(), "Locked");
    // The grey picture covers the button but lets taps through, so a locked button still reaches
    // its handler, which answers with a notice.
    Screen_Kit::Image(locked, "ui/button_grey", true).Set_Raycast_Target(false);
    engine::UI_Rect& lock = Screen_Kit::Element(locked.Get_Object(), "Lock", {0.0f, 0.5f}, {14.0f, 2.0f}, {56.0f, 56.0f});
    Screen_Kit::Image(lock, "home/lock").Set_Raycast_Target(false);
    engine::UI_Rect& locked_Label = Screen_Kit::Element(locked.Get_Object(), "Label", {1.0f, 0.5f}, {-12.0f, 2.0f}, {184.0f, 84.0f});
    home.m_Txt_Challenge_Locked = &Screen_Kit::Text(locked_Label, "", 22.0f, engine::UI_Align::Middle_Center);
    home.m_Txt_Challenge_Locked->Set_Bold(true);
    home.m_Obj_Challenge_Locked = &locked.Get_Object();

    // A language change rewrites the texts only while the panel is visible. A hidden panel catches
    // up in OnReadyOpenUI, which runs the same refresh.
    engine::Localization::Add_Listener(home, [&home] {
        if (home.Get_Object().Is_Active_In_Hierarchy()) home.Refresh_Texts();
    });
    rect.Get_Object().Set_Active(true);
    return home;
}

// ---- Queries ----

bool UI_Home::Get_Is_Challenge_Locked() const { return DataSaved::Get_Max_Level_Unlocked_Index() < Story_Index_Unlock_Challenge(); }

bool UI_Home::Get_Is_Hand_Play_Shown() const
{
    return Screen_Kit::Is_Shown(m_Obj_Hand_Play);
}

const std::string& UI_Home::Get_Txt_Night() const { return Screen_Kit::Text_Of(m_Txt_Night); }
// Refresh_Challenge fills both captions whatever the state, so this returns the one that belongs
// to the layer now due to be shown.
const std::string& UI_Home::Get_Txt_Challenge() const { return Get_Is_Challenge_Locked() ? Screen_Kit::Text_Of(m_Txt_Challenge_Locked) : Screen_Kit::Text_Of(m_Txt_Challenge); }
// The reference points at the caption's live text and changes with the next refresh; copy it to
// compare a before and an after.
const std::string& UI_Home::Get_Txt_Mode() const
{
    const engine::UI_Button* mode = m_Btn_Change_Mode.Get();
    const engine::UI_Text* caption = mode ? Home_Kit::Caption_Of(*mode) : nullptr;
    return caption ? caption->Get_Text() : k_No_Text;
}

const std::string& UI_Home::Get_Sprite_Figure() const
{
    const engine::UI_Image* figure = m_Figure.Get();
    return figure ? figure->Get_Sprite_Name() : k_No_Text;
}

// The gift comes before the spin: with today's gift unclaimed and its panel not yet shown, a free
// spin has to wait for a later check. The spin test asks for the saved flag alone, without the
// elapsed time that Check_Is_Free_Spin also counts.
UI_Home::Popup UI_Home::Choose_Popup()
{
    if (!DataSaved::Get_Is_Show_UI_Daily_Gift() && !DataSaved::Get_Claimed_Gift_Today()) return Popup::Daily_Gift;
    if (DataSaved::Get_Is_Free_Spin()) return Popup::Spin;
    return Popup::None;
}

bool UI_Home::Check_Is_Free_Spin()
{
    // In whole seconds, "more than the period less one" means "at least the period". With a period
    // of 100, an elapsed 99 fails and 100 passes.
    return DataSaved::Get_Is_Free_Spin() ||
           DataSaved::Get_TimeStamp_Now() - DataSaved::Get_Last_Time_Claim_Free_Spin() > k_Spin_Period - 1;
}

// ---- Life cycle ----

void UI_Home::Start()
{
    Base_UI::Start();
    SoundController::Play_Musics(true);
    // The first refresh runs by hand, so that the buttons and badges do not wait for the first
    // tick of the home loop.
    Refresh_Per_Second();
    Update_Status_Alert_Quest();
    // Each signal source may be absent. The panel then starts without that subscription, and what
    // it would have triggered is left to the other refreshes.
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        m_Loop_Subscription.Listen(*this, canvas->m_Live_Data_Loop_Time_Update_In_Home, [this] { Refresh_Per_Second(); });
    // A change of the coins can make a perk affordable or put it out of reach, so the perk badge
    // is worked out again at once.
    if (DataSaved* saved = DataSaved::Instance()) m_Coin_Subscription.Listen(*this, saved->m_Live_Data_Coin_Change, [this] { Check_Alert_Skill(); });
    if (Daily_Quest_Manager* quests = Daily_Quest_Manager::Instance())
        m_Quest_Subscription.Listen(*this, quests->m_Live_Data_Quest_Daily_Change, [this] { Update_Status_Alert_Quest(); });
    Refresh_Challenge();
}

void UI_Home::On_Enable()
{
    // The hand shows at index 0 and 1, that is on nights 1 and 2, and is gone from night 3 on.
    Screen_Kit::Set_Shown(m_Obj_Hand_Play, DataSaved::Get_Max_Level_Unlocked_Index() < 2);
    // Each activation clears the shop hint, so Show_Tut_Shop_Item has to be called after the panel
    // has become active.
    Screen_Kit::Set_Shown(m_Obj_Tut_Shop, false);
    Update_Status_Alert_Quest();
    Refresh_Challenge();
}

void UI_Home::OnReadyOpenUI()
{
    Refresh_Texts();
    // The count goes up before the check is scheduled, because both pop-up checks decide by it:
    // the check that runs half a second later already sees this opening.
    DataSaved::Increase_Count_Open_UI_Home();
    Schedule_Call(k_Call_Check_Popup, k_Delay_Check_Popup, [this] { Check_Open_UI_Daily_Gift(); }, engine::Time_Kind::Real);
}

// Writes each text that depends on the language or on the progress, so one call serves both an
// opening and a language change. Missing buttons or captions are passed over one by one.
void UI_Home::Refresh_Texts()
{
    Refresh_Mode_And_Figure();
    if (engine::UI_Text* night = m_Txt_Night.Get())
        night->Set_Text(Screen_Kit::Pick("Night ", "Đêm ") + std::to_string(DataSaved::Get_Max_Level_Unlocked_Index() + 1));
    Home_Kit::Set_Label(m_Btn_Play.Get(), Screen_Kit::Pick("Play", "Chơi"));
    // Passes the member to its own setter. Assigning a string to itself keeps its value, so the
    // call only rewrites the caption: the running countdown, or the "Spin" label in the current
    // language when there is none.
    Set_Txt_Spin_Count_Down(m_Txt_Spin_Count_Down);
    if (engine::UI_Button* gift = m_Btn_Daily_Gift.Get())
        if (engine::UI_Text* caption = Home_Kit::Caption_Of(*gift)) caption->Set_Text(Screen_Kit::Pick("Gift", "Quà"));
    const Data_Texts_Perk_Quest& texts = m_Content->m_Data_Texts_Perk_Quest;
    if (engine::UI_Button* perk = m_Btn_Perk.Get())
        if (engine::UI_Text* caption = Home_Kit::Caption_Of(*perk)) caption->Set_Text(Screen_Kit::Pick(texts.m_Txt_Perks));
    if (engine::UI_Button* quest = m_Btn_Daily_Quest.Get())
        if (engine::UI_Text* caption = Home_Kit::Caption_Of(*quest)) caption->Set_Text(Screen_Kit::Pick(texts.m_Txt_Quests));
    if (engine::UI_Button* shop = m_Btn_Shop.Get())
        if (engine::UI_Text* caption = Home_Kit::Caption_Of(*shop)) caption->Set_Text(Screen_Kit::Pick(m_Content->m_Texts_Shop.m_Title_Shop));
    Screen_Kit::Set_Text(m_Txt_Tut_Shop, Screen_Kit::Pick(m_Content->m_Texts_Shop.m_Tut_Home_Shop));
    Refresh_Challenge();
}

void UI_Home::Refresh_Challenge()
{
    const bool is_Locked = Get_Is_Challenge_Locked();
    Screen_Kit::Set_Shown(m_Obj_Challenge_Locked, is_Locked);
    Screen_Kit::Set_Shown(m_Obj_Challenge_Unlocked, !is_Locked);
    if (engine::UI_Text* locked = m_Txt_Challenge_Locked.Get())
        locked->Set_Text(Screen_Kit::Pick("Unlocks at\nnight 3", "Mở khóa ở\nđêm 3"));
    if (engine::UI_Text* label = m_Txt_Challenge.Get())
        label->Set_Text(Screen_Kit::Pick("Challenge", "Thử thách") + "\n" + Screen_Kit::Pick("Night ", "Đêm ") +
                        std::to_string(DataSaved::Get_Max_Level_Unlocked_Index_Mode_Challenge() + 1));
}

// Everything that depends on the mode is set here: the mode button, the caption of the character
// strip's button and the figure. The mode button shows the mode now in play, not the one a tap
// would bring.
void UI_Home::Refresh_Mode_And_Figure()
{
    const bool is_Player = DataSaved::Is_Player_Mode();
    const Type_Character character = DataSaved::Get_Skin_Character_Equipped();
    const bool skin_2 = DataSaved::Get_Is_Using_Skin_2(character);
    const Type_Player boss = DataSaved::Get_Skin_Boss_Equipped();
    if (engine::UI_Image* icon = m_Icon_Mode.Get())
        icon->Set_Sprite(is_Player ? m_Content->Get_Icon_Skin_Small_Character(character, skin_2) : m_Content->Get_Icon_Boss_Small(boss));
    if (engine::UI_Button* mode = m_Btn_Change_Mode.Get())
        if (engine::UI_Text* caption = Home_Kit::Caption_Of(*mode))
            caption->Set_Text(is_Player ? Screen_Kit::Pick("Player", "Người chơi") : Screen_Kit::Pick("Monster", "Quái vật"));
    if (engine::UI_Button* strip = m_Btn_Shop_Character.Get()) {
        const Data_Texts_Character_Screens& texts = m_Content->m_Data_Character_Screens.m_Texts;
        if (engine::UI_Text* caption = Home_Kit::Caption_Of(*strip))
            caption->Set_Text(Screen_Kit::Pick(is_Player ? texts.m_Txt_Characters : texts.m_Txt_Monsters));
    }
    if (engine::UI_Image* figure = m_Figure.Get()) {
        // The height is fixed for each mode and the width follows from the picture's ratio, used
        // here as width over height. A ratio of 0.5 gives a character 128 by 256 and a monster 150
        // by 300.
        const float height = is_Player ? 256.0f : 300.0f;
        const float ratio = is_Player ? m_Content->Get_Ratio_H_W_Icon_Character(character, skin_2) : m_Content->Get_Ratio_H_W_Icon_Boss(boss);
        figure->Set_Sprite(is_Player ? m_Content->Get_Icon_Skin_Character(character, skin_2) : m_Content->Get_Icon_Boss(boss));
        if (engine::UI_Rect* rect = figure->Get_Object().Get_Component<engine::UI_Rect>()) rect->Set_Size_Delta({ratio * height, height});
    }
}

// ---- Buttons ----

void UI_Home::Through_Energy_Gate(const std::function<void()>& action)
{
    if (Has_Energy()) {
        action();
        return;
    }
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Refill_Energy* refill = canvas->Get_UI_Refill_Energy()) refill->Open_UI(Action(action));
}

void UI_Home::Open_Story_List()
{
    // The mode is stored before the list opens, so it is already in place for whatever the list
    // does on opening.
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    Close_UI();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Select_Level* list = canvas->Get_UI_Select_Level()) list->Open_UI();
}

void UI_Home::Open_Challenge_List()
{
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    Close_UI();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Select_Level_Challenge_Mode* list = canvas->Get_UI_Select_Level_Challenge_Mode()) list->Open_UI();
}

void UI_Home::_Btn_Play_OnCLick()
{
    SoundController::Play_Sound_Plays();
    // The action may wait in the refill panel and run after this panel has been destroyed. The
    // handle lets it find that out and do nothing, where a captured `this` would dangle.
    engine::Handle<UI_Home> self(this);
    Through_Energy_Gate([self] {
        if (UI_Home* home = self.Get()) home->Open_Story_List();
    });
}

void UI_Home::_Btn_Challenge_Mode_On_Click()
{
    // The lock is tested before the energy gate, so a player without energy is not offered a
    // refill for a mode that is still closed.
    if (Get_Is_Challenge_Locked()) {
        Ui_Sound_Hook::Play_Click();
        if (UI_Home_Notice_Manager* notices = UI_Home_Notice_Manager::Instance()) notices->Play_Anim_Unlock_At_Night_3();
        return;
    }
    SoundController::Play_Sound_Plays();
    engine::Handle<UI_Home> self(this);
    Through_Energy_Gate([self] {
        if (UI_Home* home = self.Get()) home->Open_Challenge_List();
    });
}

void UI_Home::_Btn_Change_Mode_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // The new mode goes into the save first, because the refresh below reads it back from there.
    DataSaved::Set_Type_Mode_Play(DataSaved::Is_Player_Mode() ? Type_Mode_Play::Boss : Type_Mode_Play::Player);
    Refresh_Mode_And_Figure();
}

void UI_Home::_Btn_Setting_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Setting* setting = canvas->Get_UI_Setting()) setting->Open_UI();
}

void UI_Home::_Btn_Shop_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (Base_UI* shop = canvas->m_UI_Shop.Get()) shop->Open_UI(From_UI::UI_Home);
}

void UI_Home::_Btn_Shop_Coin_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (Base_UI* shop = canvas->m_UI_Shop.Get()) shop->Open_UI(From_UI::None, From_UI::UI_Home, Type_Tab_Shop::Coin, Type_Money::Coin);
}

// Opens the same tab as the coin button; only the last argument differs.
void UI_Home::_Btn_Shop_Money_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (Base_UI* shop = canvas->m_UI_Shop.Get()) shop->Open_UI(From_UI::None, From_UI::UI_Home, Type_Tab_Shop::Coin, Type_Money::Money);
}

void UI_Home::_Btn_Daily_Gift_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (Base_UI* gift = canvas->m_UI_Daily_Gift.Get()) gift->Open_UI();
}

void UI_Home::_Btn_Spin_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (Base_UI* spin = canvas->m_UI_Spin.Get()) spin->Open_UI();
}

void UI_Home::_Btn_Refill_Energy_OnClick()
{
    // With unlimited energy there is nothing to refill, so the tap is ignored, without even a
    // click sound.
    if (DataSaved::Get_Is_Energy_Infinity()) return;
    Ui_Sound_Hook::Play_Click();
    // The empty action marks a refill asked for by itself, with nothing to carry on with
    // afterwards, unlike the one from Through_Energy_Gate.
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Refill_Energy* refill = canvas->Get_UI_Refill_Energy()) refill->Open_UI(Action{});
}

// ---- Hooks, badges and pop-ups ----

void UI_Home::Update_Status_Alert_Quest()
{
    const Canvas_Home* canvas = Canvas_Home::Instance();
    engine::UI_Button* quest = m_Btn_Daily_Quest.Get();
    if (!quest) return;
    // The button needs both the panel and the quest manager. The badge test below is skipped when
    // either is missing, so the manager's check is not run without a manager.
    const bool has_Panel = canvas && canvas->m_UI_Daily_Quest && Daily_Quest_Manager::Instance();
    quest->Get_Object().Set_Active(has_Panel);
    m_Is_Quest_Badge = has_Panel && !Daily_Quest_Manager::Check_Is_Claimed_All_Quest();
    if (engine::Scene_Object* badge = quest->Get_Object().Find_Child("Badge")) badge->Set_Active(m_Is_Quest_Badge);
}

void UI_Home::Check_Alert_Skill()
{
    const Canvas_Home* canvas = Canvas_Home::Instance();
    engine::UI_Button* perk = m_Btn_Perk.Get();
    if (!perk || !m_Content) return;
    const bool has_Panel = canvas && canvas->m_UI_Skill_Tree;
    perk->Get_Object().Set_Active(has_Panel);
    // A temporary manager over the content's perk list answers the question; the panel keeps none
    // of its own.
    m_Is_Perk_Badge = has_Panel && Data_Skill_Tree_Manager(m_Content->m_All_Data_Skill_Tree).Check_Can_Update_Skill_Tree();
    if (engine::Scene_Object* badge = perk->Get_Object().Find_Child("Badge")) badge->Set_Active(m_Is_Perk_Badge);
    if (engine::UI_Animator* beat = m_Anim_Perk.Get()) {
        beat->Set_Enabled(m_Is_Perk_Badge);
        // Stopping the loop midway would leave the icon at some size between 1 and 1.15, so its
        // scale is put back by hand.
        if (!m_Is_Perk_Badge) beat->Get_Object().Set_Local_Scale(1.0f);
    }
}

void UI_Home::_Btn_Perk_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    Canvas_Home* canvas = Canvas_Home::Instance();
    // Returns before the event is logged, so only taps that lead to the perk tree are counted.
    if (!canvas || !canvas->m_UI_Skill_Tree) return;
    Analytics_Event::Log_Event_PERK_CLICK();
    canvas->m_UI_Skill_Tree->Open_UI();
}

void UI_Home::_Btn_Daily_Quest_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    if (Canvas_Home* canvas = Canvas_Home::Instance(); canvas && canvas->m_UI_Daily_Quest) canvas->m_UI_Daily_Quest->Open_UI();
}

// The figure and the mode icon are refreshed even when the canvas has no character strip.
void UI_Home::Update_UI_Shop_Character()
{
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (Layout_Shop_Character* strip = canvas->Get_Layout_Shop_Character()) strip->Update_State_Data();
    Refresh_Mode_And_Figure();
}

void UI_Home::_Btn_Shop_Character_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (Layout_Shop_Character* strip = canvas->Get_Layout_Shop_Character()) strip->Open_UI();
}

void UI_Home::Show_Tut_Shop_Item()
{
    // The shop hint needs the shop button, which comes with the shop.
    const Canvas_Home* canvas = Canvas_Home::Instance();
    if (!canvas || !canvas->m_UI_Shop) return;
    // Shows the button right away instead of waiting for the next tick, since the hint is its
    // child and would stay unseen under a hidden button.
    if (engine::UI_Button* shop = m_Btn_Shop.Get()) shop->Get_Object().Set_Active(true);
    Screen_Kit::Set_Shown(m_Obj_Hand_Play, false);
    Screen_Kit::Set_Text(m_Txt_Tut_Shop, Screen_Kit::Pick(m_Content->m_Texts_Shop.m_Tut_Home_Shop));
    Screen_Kit::Set_Shown(m_Obj_Tut_Shop, true);
}

bool UI_Home::Get_Is_Tut_Shop_Shown() const { return Screen_Kit::Is_Shown(m_Obj_Tut_Shop); }

void UI_Home::Set_Txt_Spin_Count_Down(const std::string& text)
{
    // The text is kept so that Refresh_Texts can put the right caption back after a language
    // change.
    m_Txt_Spin_Count_Down = text;
    if (engine::UI_Button* spin = m_Btn_Spin.Get())
        if (engine::UI_Text* caption = Home_Kit::Caption_Of(*spin)) caption->Set_Text(text.empty() ? Screen_Kit::Pick("Spin", "Quay") : text);
}

const std::string& UI_Home::Get_Txt_Spin() const
{
    const engine::UI_Button* spin = m_Btn_Spin.Get();
    const engine::UI_Text* caption = spin ? Home_Kit::Caption_Of(*spin) : nullptr;
    return caption ? caption->Get_Text() : k_No_Text;
}

// Handles the change of day first and works out the badges after it, so a gift that has just
// become claimable gets its badge in the same call.
void UI_Home::Refresh_Per_Second()
{
    const std::int64_t days =
        MyExtensions::Get_Sub_Day(DataSaved::Get_Now(), MyExtensions::TimeStamp_To_Date(DataSaved::Get_Last_Claim_Date()));
    // The second half of the test asks whether there is anything to reset. Once the count is 0 and
    // the claim is cleared, later ticks skip the block and the save is not written every second.
    if (days > 0 && (DataSaved::Get_Count_Open_UI_Home() != 0 || DataSaved::Get_Claimed_Gift_Today())) {
        // Both resets go into one batch and are committed together.
        Save_Batch batch;
        DataSaved::Set_Count_Open_UI_Home(0);
        DataSaved::Set_Claimed_Gift_Today(false);
        batch.Commit();
    }
    m_Is_Gift_Badge = !DataSaved::Get_Claimed_Gift_Today();
    m_Is_Spin_Free = Check_Is_Free_Spin();
    const Canvas_Home* canvas = Canvas_Home::Instance();
    if (engine::UI_Button* gift = m_Btn_Daily_Gift.Get()) {
        // The button depends on the panel alone and the badge on the claim alone, so a claimed
        // gift keeps its button and loses only the badge. Asking on every tick also picks up a
        // panel that the canvas gets later.
        gift->Get_Object().Set_Active(canvas && canvas->m_UI_Daily_Gift);
        if (engine::Scene_Object* badge = gift->Get_Object().Find_Child("Badge")) badge->Set_Active(m_Is_Gift_Badge);
    }
    if (engine::UI_Button* spin = m_Btn_Spin.Get()) {
        spin->Get_Object().Set_Active(canvas && canvas->m_UI_Spin);
        if (engine::Scene_Object* badge = spin->Get_Object().Find_Child("Badge")) badge->Set_Active(m_Is_Spin_Free);
    }
    if (engine::UI_Button* shop = m_Btn_Shop.Get()) shop->Get_Object().Set_Active(canvas && canvas->m_UI_Shop);
    // Repeats the perk and quest checks on each tick, so their buttons also appear without a coin
    // or quest signal.
    Check_Alert_Skill();
    Update_Status_Alert_Quest();
}

void UI_Home::Open_Popup(Popup popup)
{
    // The choice is recorded before the panel is looked up, so Get_Last_Popup tells what was
    // chosen, even None or a pop-up whose panel is missing. For None nothing is opened.
    m_Last_Popup = popup;
    const Canvas_Home* canvas = Canvas_Home::Instance();
    if (!canvas) return;
    Base_UI* panel = popup == Popup::Daily_Gift ? canvas->m_UI_Daily_Gift.Get() : popup == Popup::Spin ? canvas->m_UI_Spin.Get() : nullptr;
    if (panel) panel->Open_UI();
}

void UI_Home::Start_Check_Popup()
{
    // The first opening after a reset of the count makes it 1 and brings no pop-up; from 2 on the
    // choice is made.
    if (DataSaved::Get_Count_Open_UI_Home() > 1) Open_Popup(Choose_Popup());
    // Set after the start check, whether or not it opened something. From here on the delayed
    // check of each opening may act.
    m_Is_Ready_Check_Popup = true;
}

void UI_Home::Check_Open_UI_Daily_Gift()
{
    // An opening whose delay ends before Start_Check_Popup has run is left to that start check, so
    // the two do not both open a pop-up for it.
    if (!m_Is_Ready_Check_Popup) return;
    // On the first day (0 days played) only the second opening gets a pop-up check, so a new
    // player is not met by one at each return. From day 1 on each opening is checked, though the
    // choice can still be None.
    if (DataSaved::Get_Total_Day_Played() > 0 || DataSaved::Get_Count_Open_UI_Home() == 2) Open_Popup(Choose_Popup());
}
