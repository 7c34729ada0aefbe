// UI_Ads_Cards: building the cards' canvas, counting a card down, placing the banner, and the consent dialog's answer.
#include "ui/home/UI_Ads_Cards.h"

#include <algorithm>
#include <cmath>

#include "core/Ui_Sound_Hook.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/home/Home_Kit.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Builds four hidden screens under one canvas object that outlives scene changes, and shows them
// on request. The card, the wait and the consent dialog each keep the caller's callback until the
// player or the clock settles the matter, then empty it and call it once. For the card and the
// consent dialog a stored callback also means an answer is still due, so Update and the button
// handlers test it before acting. Screens are hidden before their callback runs, which lets that
// callback open the next one. The banner has no callback and is simply placed, shown and hidden.
constexpr engine::Color k_Dim = engine::Color::From_Bytes(8, 6, 20, 205);
constexpr engine::Color k_Tag_Ink = engine::Color::From_Bytes(42, 31, 99);

// The text of a pair with "{0}" replaced by a whole number of seconds.
std::string With_Seconds(const Model_Name& text, int seconds)
{
    std::string line = Screen_Kit::Pick(text);
    // Only the first "{0}" is replaced, and 3 is its length: "Ends in {0} s" with 5 becomes "Ends
    // in 5 s". A text without the mark is returned unchanged.
    if (const std::size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(seconds));
    return line;
}

// Unscaled time keeps a card counting down while the game's time is slowed or stopped.
double Real_Now() { return engine::Engine::Get().Get_Time().Get_Unscaled_Time(); }

// A screen that dims everything under it and takes every press.
engine::Scene_Object& Full_Screen(engine::Scene_Object& root, const char* name, engine::Color dim)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(root, name);
    Screen_Kit::Plain(rect, dim);
    // Starts hidden, so building the screens at launch neither dims the game nor blocks its input.
    rect.Get_Object().Set_Active(false);
    return rect.Get_Object();
}

// Runs a one-shot callback that may be replaced while it runs.
template <class Call, class... Args>
void Fire(Call& call, Args... args)
{
    // The callback is moved to a local and the member emptied before the call. If the callback
    // stores a new one in the same member, that one survives, and the function object being run is
    // not destroyed halfway through.
    Call taken = std::move(call);
    // A moved-from std::function may still hold something, so it is emptied explicitly; the
    // callers rely on empty meaning that nothing is pending.
    call = nullptr;
    if (taken) taken(args...);
}

} // namespace

UI_Ads_Cards& UI_Ads_Cards::Create(engine::Scene& scene, const Data_Ads_Cards& cards)
{
    engine::Scene_Object& root = scene.Create_Object("Global_Canvas");
    engine::UI_Canvas& canvas = root.Add_Component<engine::UI_Canvas>();
    canvas.Set_Reference_Resolution({1280.0f, 720.0f});
    canvas.Set_Match_Width_Or_Height(0.5f);
    canvas.Set_Draw_Priority(k_Draw_Priority);
    UI_Ads_Cards& screens = root.Add_Component<UI_Ads_Cards>();
    // Only the address is kept, and the texts are read through it at each show, so this must be
    // set before a screen is asked for.
    screens.m_Cards = &cards;
    // In drawing order: the banner under the full-screen ones, the consent dialog on top.
    screens.Build_Banner(root);
    screens.Build_Card(root);
    screens.Build_Wait(root);
    screens.Build_Consent(root);
    // Keeps the whole canvas object, and with it the callbacks and the card's start time, when
    // another scene is loaded.
    scene.Get_Manager().Keep_Across_Scenes(root);
    return screens;
}

// ---- The card ----

void UI_Ads_Cards::Build_Card(engine::Scene_Object& root)
{
    // The texts are left empty here; Show_Card fills them for each request.
    engine::Scene_Object& card = Full_Screen(root, "Card", k_Dim);
    m_Card = &card;
    engine::UI_Rect& panel = Screen_Kit::Element(card, "Panel", {0.5f, 0.5f}, {}, {620.0f, 400.0f});
    Screen_Kit::Image(panel, "ads/card", true);
    engine::Scene_Object& body = panel.Get_Object();

    // The negative x and positive y push the tag out past the panel's upper left corner.
    engine::UI_Rect& tag = Screen_Kit::Element(body, "Tag", {0.0f, 1.0f}, {-10.0f, 18.0f}, {230.0f, 44.0f});
    Screen_Kit::Image(tag, "ads/tag", true);
    m_Card_Tag = &tag.Get_Object();
    engine::UI_Rect& tag_Text = Screen_Kit::Element(tag.Get_Object(), "Label", {0.0f, 0.5f}, {18.0f, 0.0f}, {190.0f, 36.0f});
    engine::UI_Text& tag_Label = Screen_Kit::Text(tag_Text, "", 20.0f, engine::UI_Align::Middle_Left, k_Tag_Ink);
    tag_Label.Set_Bold(true);
    m_Txt_Card_Tag = &tag_Label;

    engine::UI_Button& close = Screen_Kit::Close_Button(body);
    // Goes through the handler, which ignores a press when no card is waiting for its end.
    close.Add_On_Click(*this, [this] { _Btn_Close_Card_OnClick(); });
    m_Btn_Close_Card = &close;
    engine::UI_Rect& forfeit = Screen_Kit::Element(body, "Forfeit", {1.0f, 1.0f}, {-78.0f, -24.0f}, {330.0f, 40.0f});
    engine::UI_Text& forfeit_Text = Screen_Kit::Text(forfeit, "", 17.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Refused);
    m_Txt_Card_Forfeit = &forfeit_Text;

    engine::UI_Rect& frame = Screen_Kit::Element(body, "Frame", {0.0f, 0.5f}, {28.0f, 28.0f}, {170.0f, 170.0f});
    Screen_Kit::Image(frame, "ads/tip_frame").Set_Raycast_Target(false);
    // Centred in the frame: 112 in 170 leaves a border of 29 on each side.
    engine::UI_Rect& picture = Screen_Kit::Element(frame.Get_Object(), "Picture", {0.5f, 0.5f}, {}, {112.0f, 112.0f});
    engine::UI_Image& picture_Image = Screen_Kit::Image(picture, "ads/lantern");
    picture_Image.Set_Raycast_Target(false);
    m_Card_Picture = &picture_Image;

    engine::UI_Rect& title = Screen_Kit::Element(body, "Title", {1.0f, 1.0f}, {-28.0f, -70.0f}, {380.0f, 52.0f});
    engine::UI_Text& title_Text = Screen_Kit::Text(title, "", 30.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Gold);
    title_Text.Set_Bold(true);
    m_Txt_Card_Title = &title_Text;
    engine::UI_Rect& text = Screen_Kit::Element(body, "Text", {1.0f, 1.0f}, {-28.0f, -126.0f}, {380.0f, 170.0f});
    engine::UI_Text& text_Label = Screen_Kit::Text(text, "", 22.0f, engine::UI_Align::Upper_Left);
    text_Label.Set_Wrapping(true);
    m_Txt_Card_Text = &text_Label;

    engine::UI_Rect& bar = Screen_Kit::Element(body, "Bar", {0.5f, 0.0f}, {0.0f, 62.0f}, {540.0f, 24.0f});
    Screen_Kit::Image(bar, "ui/progress_bg", true);
    engine::UI_Rect& fill = Screen_Kit::Stretch(bar.Get_Object(), "Fill");
    engine::UI_Image& fill_Image = Screen_Kit::Image(fill, "ui/progress_fill", true);
    // Lets Show_Card_Progress grow the bar by a fraction from 0 to 1 without resizing its
    // rectangle.
    fill_Image.Set_Fill_Method(engine::Fill_Method::Horizontal);
    m_Card_Fill = &fill_Image;
    engine::UI_Rect& status = Screen_Kit::Element(body, "Status", {0.5f, 0.0f}, {0.0f, 20.0f}, {540.0f, 36.0f});
    m_Txt_Card_Status = &Screen_Kit::Text(status, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
}

void UI_Ads_Cards::Show_Card(const Card_Request& request, std::function<void(Card_End)> ended)
{
    // A card asked for while one is up replaces it; the one replaced counts as closed, so its
    // requester still gets its one answer.
    if (m_Card_Ended) End_Card(Card_End::Closed);
    // Copied, because Update and Show_Card_Progress read it on later frames, when the caller's
    // request may be gone.
    m_Request = request;
    // Must hold a callable: an empty one reads as no card being up, so Update would not count and
    // the close button would do nothing.
    m_Card_Ended = std::move(ended);
    // Progress is derived from this start time instead of adding up frame times, so uneven frames
    // cause no drift.
    m_Card_Start = Real_Now();
    const Model_Ads_Texts& texts = m_Cards->m_Texts;
    Screen_Kit::Set_Text(m_Txt_Card_Tag, Screen_Kit::Pick(texts.m_Txt_Card_Tag));
    // A card without a tip falls back to the lantern picture and, below, to the plain waiting
    // title with no tag.
    if (engine::UI_Image* picture = m_Card_Picture.Get()) picture->Set_Sprite(request.m_Has_Tip ? request.m_Tip.m_Sprite : "ads/lantern");
    Screen_Kit::Set_Text(m_Txt_Card_Title, request.m_Has_Tip ? Screen_Kit::Pick(request.m_Tip.m_Title) : Screen_Kit::Pick(texts.m_Txt_Plain_Wait));
    // Set even without a tip, since an empty string clears the text left by the card before.
    Screen_Kit::Set_Text(m_Txt_Card_Text, request.m_Has_Tip ? Screen_Kit::Pick(request.m_Tip.m_Text) : std::string());
    Screen_Kit::Set_Shown(m_Card_Tag, request.m_Has_Tip);
    const bool is_Rewarded = request.m_Format == Ad_Format::Rewarded;
    Screen_Kit::Set_Text(m_Txt_Card_Forfeit, is_Rewarded ? Screen_Kit::Pick(texts.m_Txt_Reward_Forfeit) : std::string());
    // Resets the bar, the seconds and the close button before the card becomes visible, so the
    // last card's final state never shows.
    Show_Card_Progress(0.0);
    if (engine::Scene_Object* card = m_Card.Get()) card->Set_Active(true);
}

bool UI_Ads_Cards::Is_Card_Shown() const { return Screen_Kit::Is_Shown(m_Card); }

void UI_Ads_Cards::Show_Card_Progress(double elapsed)
{
    // The small floor keeps the division below defined for a card of zero seconds.
    const double total = std::max(m_Request.m_Seconds, 0.001);
    const double left = std::max(total - elapsed, 0.0);
    // Clamped, so the bar stays within its ends whatever time is passed in. On a 5 second card,
    // 1.2 seconds elapsed fill 0.24 of it.
    if (engine::UI_Image* fill = m_Card_Fill.Get()) fill->Set_Fill_Amount(static_cast<float>(std::clamp(elapsed / total, 0.0, 1.0)));
    const Model_Ads_Texts& texts = m_Cards->m_Texts;
    // Rounded up, so the count starts at the full length and reaches 0 only when no time is left.
    // On a 5 second card, 1.2 elapsed leaves 3.8 and shows 4; at 4.7 elapsed it still shows 1.
    const int seconds = static_cast<int>(std::ceil(left));
    const bool is_Rewarded = m_Request.m_Format == Ad_Format::Rewarded;
    Screen_Kit::Set_Text(m_Txt_Card_Status, With_Seconds(is_Rewarded ? texts.m_Txt_Reward_In : texts.m_Txt_Closes_In, seconds));
    if (engine::UI_Button* close = m_Btn_Close_Card.Get()) {
        // With a close time of 0 the button is there from the first frame; with 3 it appears once
        // 3 seconds have passed.
        const bool is_Closable = elapsed >= m_Request.m_Close_After;
        // This runs each frame while a card is up, so the button is switched only when its state
        // really changes.
        if (close->Get_Object().Is_Active_Self() != is_Closable) close->Get_Object().Set_Active(is_Closable);
    }
}

void UI_Ads_Cards::End_Card(Card_End end)
{
    // Hidden before the callback runs: a callback that shows another card would otherwise have
    // that new card hidden right after.
    Screen_Kit::Set_Shown(m_Card, false);
    // Also empties the stored callback, which stops Update from counting and makes a later press
    // on the close button a no-op.
    Fire(m_Card_Ended, end);
}

void UI_Ads_Cards::_Btn_Close_Card_OnClick()
{
    // Checked ahead of the sound, so a press that arrives after the card has ended is silent too.
    if (!m_Card_Ended) return;
    Ui_Sound_Hook::Play_Back();
    End_Card(Card_End::Closed);
}

// ---- The banner ----

void UI_Ads_Cards::Build_Banner(engine::Scene_Object& root)
{
    engine::UI_Rect& banner = Screen_Kit::Element(root, "Banner", {0.0f, 0.0f}, {12.0f, 12.0f}, {330.0f, 84.0f});
    Screen_Kit::Image(banner, "ads/banner", true);
    banner.Get_Object().Set_Active(false);
    // The handle is to the rectangle, not the object, because Place_Banner moves it.
    m_Banner = &banner;
    engine::UI_Rect& frame = Screen_Kit::Element(banner.Get_Object(), "Frame", {0.0f, 0.5f}, {6.0f, 0.0f}, {72.0f, 72.0f});
    Screen_Kit::Image(frame, "ads/tip_frame").Set_Raycast_Target(false);
    engine::UI_Rect& picture = Screen_Kit::Element(frame.Get_Object(), "Picture", {0.5f, 0.5f}, {}, {48.0f, 48.0f});
    m_Banner_Picture = &Screen_Kit::Image(picture, "ads/lantern");
    m_Banner_Picture->Set_Raycast_Target(false);
    engine::UI_Rect& tag = Screen_Kit::Element(banner.Get_Object(), "Tag", {0.0f, 1.0f}, {84.0f, -8.0f}, {230.0f, 24.0f});
    m_Txt_Banner_Tag = &Screen_Kit::Text(tag, "", 16.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Gold);
    engine::UI_Rect& title = Screen_Kit::Element(banner.Get_Object(), "Title", {0.0f, 0.0f}, {84.0f, 8.0f}, {234.0f, 46.0f});
    engine::UI_Text& title_Text = Screen_Kit::Text(title, "", 19.0f, engine::UI_Align::Middle_Left);
    title_Text.Set_Bold(true);
    title_Text.Set_Wrapping(true);
    m_Txt_Banner_Title = &title_Text;
}

// Wide windows keep their play buttons in the middle of the lower edge, tall ones across it: the strip
// goes beside them on a wide window, and under the balances on a tall one.
void UI_Ads_Cards::Place_Banner()
{
    engine::UI_Rect* banner = m_Banner.Get();
    // The canvas sits on the same object as this component; Create adds both.
    const engine::UI_Canvas* canvas = Get_Component<engine::UI_Canvas>();
    if (!banner || !canvas) return;
    const engine::Vec2 size = Screen_Kit::Get_Canvas_Size(*canvas);
    // A square window counts as wide: 1280 by 720 and 720 by 720 take the corner, 720 by 1280
    // takes the top.
    const bool is_Tall = size.y > size.x;
    const engine::Vec2 anchor = is_Tall ? engine::Vec2{0.5f, 1.0f} : engine::Vec2{0.0f, 0.0f};
    banner->Set_Anchors(anchor, anchor);
    // Pivot and anchor are the same point, so the offset below is measured from the strip's own
    // matching edge: 12 units in from the lower left corner, or 96 down from the top edge and
    // centred.
    banner->Set_Pivot(anchor);
    banner->Set_Anchored_Position(is_Tall ? engine::Vec2{0.0f, -96.0f} : engine::Vec2{12.0f, 12.0f});
}

void UI_Ads_Cards::Show_Banner(const Model_Ads_Tip& tip)
{
    Screen_Kit::Set_Text(m_Txt_Banner_Tag, Screen_Kit::Pick(m_Cards->m_Texts.m_Txt_Card_Tag));
    Screen_Kit::Set_Text(m_Txt_Banner_Title, Screen_Kit::Pick(tip.m_Title));
    if (engine::UI_Image* picture = m_Banner_Picture.Get()) picture->Set_Sprite(tip.m_Sprite);
    // Chosen from the canvas size at the moment of showing, and done before activation so the
    // strip does not appear in its former place.
    Place_Banner();
    if (engine::UI_Rect* banner = m_Banner.Get()) banner->Get_Object().Set_Active(true);
}

void UI_Ads_Cards::Hide_Banner()
{
    if (engine::UI_Rect* banner = m_Banner.Get()) banner->Get_Object().Set_Active(false);
}

bool UI_Ads_Cards::Is_Banner_Shown() const
{
    const engine::UI_Rect* banner = m_Banner.Get();
    // Reads the strip's own active flag, the one Show_Banner and Hide_Banner set.
    return banner && banner->Get_Object().Is_Active_Self();
}

// ---- The wait ----

void UI_Ads_Cards::Build_Wait(engine::Scene_Object& root)
{
    engine::Scene_Object& wait = Full_Screen(root, "Wait", k_Dim);
    m_Wait = &wait;
    engine::UI_Rect& panel = Screen_Kit::Element(wait, "Panel", {0.5f, 0.5f}, {}, {460.0f, 190.0f});
    Screen_Kit::Image(panel, "ads/card", true);
    engine::UI_Rect& lantern = Screen_Kit::Element(panel.Get_Object(), "Lantern", {0.0f, 0.5f}, {26.0f, 0.0f}, {96.0f, 96.0f});
    Screen_Kit::Image(lantern, "ads/lantern").Set_Raycast_Target(false);
    // The lantern pulses between 6 percent smaller and 6 percent larger, a sign of life on a
    // screen that has no progress to show.
    Home_Kit::Add_Loop(lantern.Get_Object(), engine::UI_Animation_Property::Scale, {0.94f, 0.94f}, {1.06f, 1.06f}, 0.6);
    engine::UI_Rect& text = Screen_Kit::Element(panel.Get_Object(), "Text", {1.0f, 0.5f}, {-70.0f, 0.0f}, {250.0f, 120.0f});
    engine::UI_Text& label = Screen_Kit::Text(text, "", 26.0f, engine::UI_Align::Middle_Left);
    label.Set_Wrapping(true);
    m_Txt_Wait = &label;
    engine::UI_Button& close = Screen_Kit::Close_Button(panel.Get_Object());
    close.Add_On_Click(*this, [this] { _Btn_Close_Wait_OnClick(); });
    m_Btn_Close_Wait = &close;
}

void UI_Ads_Cards::Show_Wait(std::function<void()> closed)
{
    // A second call replaces the stored callback without calling it, unlike Show_Card, which first
    // ends the card before it.
    m_Wait_Closed = std::move(closed);
    Screen_Kit::Set_Text(m_Txt_Wait, Screen_Kit::Pick(m_Cards->m_Texts.m_Txt_Wait_Title));
    Screen_Kit::Set_Shown(m_Wait, true);
}

void UI_Ads_Cards::Hide_Wait()
{
    // Dropped without a call: hiding the wait from code is not reported, and only the close button
    // leads to the callback.
    m_Wait_Closed = nullptr;
    Screen_Kit::Set_Shown(m_Wait, false);
}

bool UI_Ads_Cards::Is_Wait_Shown() const { return Screen_Kit::Is_Shown(m_Wait); }

void UI_Ads_Cards::_Btn_Close_Wait_OnClick()
{
    Ui_Sound_Hook::Play_Back();
    // Hidden first, so the callback can put up the wait again or move on to another screen. Fire
    // copes with an empty callback, so no check is needed here.
    Screen_Kit::Set_Shown(m_Wait, false);
    Fire(m_Wait_Closed);
}

// ---- The consent dialog ----

void UI_Ads_Cards::Build_Consent(engine::Scene_Object& root)
{
    // Uses a denser dim than the other full screens, 225 instead of 205 out of 255.
    engine::Scene_Object& consent = Full_Screen(root, "Consent", engine::Color::From_Bytes(8, 6, 20, 225));
    m_Consent = &consent;
    engine::UI_Rect& panel = Screen_Kit::Element(consent, "Panel", {0.5f, 0.5f}, {0.0f, -14.0f}, {640.0f, 500.0f});
    Screen_Kit::Image(panel, "ui/panel", true);
    engine::Scene_Object& body = panel.Get_Object();
    m_Txt_Consent_Title = &Screen_Kit::Header(body, 420.0f);
    engine::UI_Rect& shield = Screen_Kit::Element(body, "Shield", {0.5f, 1.0f}, {0.0f, -66.0f}, {84.0f, 84.0f});
    Screen_Kit::Image(shield, "ads/privacy").Set_Raycast_Target(false);
    engine::UI_Rect& text = Screen_Kit::Element(body, "Body", {0.5f, 1.0f}, {0.0f, -158.0f}, {540.0f, 230.0f});
    engine::UI_Text& label = Screen_Kit::Text(text, "", 21.0f, engine::UI_Align::Upper_Center);
    label.Set_Wrapping(true);
    m_Txt_Consent_Body = &label;
    // The blank label is only there to be filled: Show_Consent writes the real words on both
    // buttons. They sit 280 apart and are 250 wide, which leaves a gap of 30 between them.
    engine::UI_Button& decline = Screen_Kit::Button(body, "Btn_Decline", {0.5f, 0.0f}, {-140.0f, 30.0f}, {250.0f, 76.0f},
                                                    "ui/button_grey", " ", 26.0f);
    decline.Add_On_Click(*this, [this] { _Btn_Decline_OnClick(); });
    m_Btn_Decline = &decline;
    engine::UI_Button& agree = Screen_Kit::Button(body, "Btn_Agree", {0.5f, 0.0f}, {140.0f, 30.0f}, {250.0f, 76.0f},
                                                  "ui/button_green", " ", 28.0f);
    agree.Add_On_Click(*this, [this] { _Btn_Agree_OnClick(); });
    m_Btn_Agree = &agree;
}

void UI_Ads_Cards::Show_Consent(std::function<void(bool is_Agreed)> answered)
{
    // The dialog has no close button, so this callback is reached only through Agree or Decline.
    m_Consent_Answered = std::move(answered);
    const Model_Ads_Texts& texts = m_Cards->m_Texts;
    // The texts are picked again at each showing rather than once when the dialog is built.
    Screen_Kit::Set_Text(m_Txt_Consent_Title, Screen_Kit::Pick(texts.m_Txt_Consent_Title));
    Screen_Kit::Set_Text(m_Txt_Consent_Body, Screen_Kit::Pick(texts.m_Txt_Consent_Body));
    Home_Kit::Set_Label(m_Btn_Agree.Get(), Screen_Kit::Pick(texts.m_Txt_Consent_Agree));
    Home_Kit::Set_Label(m_Btn_Decline.Get(), Screen_Kit::Pick(texts.m_Txt_Consent_Decline));
    Screen_Kit::Set_Shown(m_Consent, true);
}

bool UI_Ads_Cards::Is_Consent_Shown() const { return Screen_Kit::Is_Shown(m_Consent); }

void UI_Ads_Cards::_Btn_Agree_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    Answer_Consent(true);
}

void UI_Ads_Cards::_Btn_Decline_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    Answer_Consent(false);
}

void UI_Ads_Cards::Answer_Consent(bool is_Agreed)
{
    // The first answer empties the callback, so a second press on either button changes nothing
    // and the caller hears one answer per showing.
    if (!m_Consent_Answered) return;
    // Closed before the answer is passed on, so whatever the caller opens in response is not
    // covered by the dialog.
    Screen_Kit::Set_Shown(m_Consent, false);
    Fire(m_Consent_Answered, is_Agreed);
}

// ---- Texts for tests ----

const std::string& UI_Ads_Cards::Get_Txt_Card_Title() const { return Screen_Kit::Text_Of(m_Txt_Card_Title); }
const std::string& UI_Ads_Cards::Get_Txt_Card_Status() const { return Screen_Kit::Text_Of(m_Txt_Card_Status); }
const std::string& UI_Ads_Cards::Get_Txt_Consent_Body() const { return Screen_Kit::Text_Of(m_Txt_Consent_Body); }

void UI_Ads_Cards::Update()
{
    // The pending callback, not the card's visibility, decides whether there is anything to count.
    if (!m_Card_Ended) return;
    const double elapsed = Real_Now() - m_Card_Start;
    // A card of 5 seconds started at 100.0 ends on the first frame at or after 105.0; one of zero
    // seconds ends on its first update.
    if (elapsed >= m_Request.m_Seconds) {
        End_Card(Card_End::Watched);
        // Needed because the callback may already have opened another card, and the old elapsed
        // time must not be drawn on it.
        return;
    }
    Show_Card_Progress(elapsed);
}
