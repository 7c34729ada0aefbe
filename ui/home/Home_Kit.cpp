// Home_Kit: building the background, headers and round buttons of the home screens.
#include "ui/home/Home_Kit.h"

#include "core/Base_UI.h"
#include "core/Ui_Sound_Hook.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/match/Screen_Kit.h"

#include <cmath>

// Assembles the shared pieces of the home screens from Screen_Kit elements and returns references,
// pointers or handles to what it made, keeping no state of its own between calls. Pieces find each
// other by child name: a round button's text is made as a "Caption" child and looked up again
// under that name. A panel box is given its animator and clips when it is built, and the close
// routine later plays one of those clips before the panel goes. Loops and panel clips run on real
// time, so they move while game time stands still.
engine::UI_Rect& Home_Kit::Background(engine::Scene_Object& parent)
{
    engine::UI_Rect& root = Screen_Kit::Stretch(parent, "Background");
    Screen_Kit::Image(root, "home/sky").Set_Raycast_Target(false);
    // Stars on a fixed scatter (golden-ratio steps) over the upper part of the sky, the same in every run.
    for (int i = 0; i < 36; ++i) {
        // Star 0 lands at x 0.13 and star 1 at 0.748, while star 2 reaches 1.366 and wraps to
        // 0.366, so stars next to each other in index stand well apart.
        const float fx = std::fmod(0.618034f * static_cast<float>(i) + 0.13f, 1.0f);
        // The fraction is squeezed into 0.45 up to 1.0 of the height: star 0 gives 0.45 + 0.55 *
        // 0.41, about 0.68.
        const float fy = 0.45f + 0.55f * std::fmod(0.754878f * static_cast<float>(i) + 0.41f, 1.0f);
        // Sizes run from 8 to just under 18; star 0 is 8 and star 1 about 13.7.
        const float size = 8.0f + 10.0f * std::fmod(0.569840f * static_cast<float>(i), 1.0f);
        engine::UI_Rect& star = engine::UI_Rect::Create(root.Get_Object(), "Star");
        // Both anchors are the same point, so the star keeps its place as a fraction of the sky
        // and the size delta below is its whole size.
        star.Set_Anchors({fx, fy}, {fx, fy});
        star.Set_Size_Delta({size, size});
        Screen_Kit::Image(star, "home/star").Set_Raycast_Target(false);
    }
    engine::UI_Rect& moon = Screen_Kit::Element(root.Get_Object(), "Moon", {0.84f, 0.8f}, {}, {190.0f, 190.0f});
    Screen_Kit::Image(moon, "home/moon").Set_Raycast_Target(false);
    engine::UI_Rect& house = Screen_Kit::Element(root.Get_Object(), "House", {0.5f, 0.0f}, {0.0f, 96.0f}, {640.0f, 300.0f});
    // With the pivot at the bottom, the offset of 96 is where the house's base stands; the hill
    // rises to 124, so the two overlap by 28 units.
    house.Set_Pivot({0.5f, 0.0f});
    Screen_Kit::Image(house, "home/house").Set_Raycast_Target(false);
    engine::UI_Rect& hill = engine::UI_Rect::Create(root.Get_Object(), "Hill");
    // The anchors span the full width of the bottom edge, so a width delta of 0 means as wide as
    // the parent, while the height stays 124.
    hill.Set_Anchors({0.0f, 0.0f}, {1.0f, 0.0f});
    hill.Set_Pivot({0.5f, 0.0f});
    hill.Set_Size_Delta({0.0f, 124.0f});
    Screen_Kit::Image(hill, "home/hill", true).Set_Raycast_Target(false);
    return root;
}

engine::UI_Button& Home_Kit::Round_Button(engine::Scene_Object& parent, std::string name, engine::Vec2 anchor,
                                          engine::Vec2 position, std::string_view icon, float size, std::string_view label)
{
    engine::UI_Button& button =
        Screen_Kit::Button(parent, std::move(name), anchor, position, {size, size}, "ui/button_round", {}, 0.0f);
    // The icon takes 60% of the button, 57.6 units at the default size of 96, and is no raycast
    // target, so the button beneath gets the tap.
    engine::UI_Rect& picture = Screen_Kit::Element(button.Get_Object(), "Icon", {0.5f, 0.5f}, {0.0f, 2.0f}, {size * 0.6f, size * 0.6f});
    Screen_Kit::Image(picture, icon).Set_Raycast_Target(false);
    if (!label.empty()) {
        // The caption is 60 units wider than the button to give longer words room. Caption_Of
        // searches for this exact child name, so both must change together.
        engine::UI_Rect& caption = Screen_Kit::Element(button.Get_Object(), "Caption", {0.5f, 0.0f}, {0.0f, -30.0f}, {size + 60.0f, 30.0f});
        Screen_Kit::Text(caption, label, 20.0f, engine::UI_Align::Middle_Center).Set_Bold(true);
    }
    return button;
}

// Builds the box from the frame outward: the title and the close button are children of the frame,
// so they belong to the body the animator sits on. The close button gets no click handler here;
// the caller has to add one.
Home_Kit::Panel_Box Home_Kit::Build_Panel_Box(engine::Scene_Object& backdrop, engine::Vec2 size, float title_Width, engine::Vec2 position)
{
    Panel_Box box;
    engine::UI_Rect& frame = Screen_Kit::Element(backdrop, "Panel", {0.5f, 0.5f}, position, size);
    Screen_Kit::Image(frame, "ui/panel", true);
    box.m_Body = &frame.Get_Object();
    box.m_Animator = &box.m_Body->Add_Component<engine::UI_Animator>();
    // Play_Close plays k_Close on this animator, so the clips have to be added before the box is
    // handed out.
    engine::UI_Panel_Clips::Add_To(*box.m_Animator);
    box.m_Animator->Set_Time_Kind(engine::Time_Kind::Real);
    box.m_Title = &Screen_Kit::Header(*box.m_Body, title_Width);
    box.m_Close = &Screen_Kit::Close_Button(*box.m_Body);
    return box;
}

// The panel is closed by a delayed call and not at once, so the clip has time to be seen. Without
// an animator the clip is skipped, but the panel still waits the same time.
void Home_Kit::Play_Close(Base_UI& panel, engine::UI_Animator* animator)
{
    Ui_Sound_Hook::Play_Back();
    if (animator) animator->Play(engine::UI_Animator::k_Close);
    // The delay is the length of the close clip and runs on the same real clock, so the two end
    // together. The call is scheduled on the panel it closes.
    panel.Schedule_Call("Close_UI", engine::UI_Panel_Clips::k_Close_Duration, [&panel] { panel.Close_UI(); }, engine::Time_Kind::Real);
}

Home_Kit::Switch_Row Home_Kit::Build_Switch_Row(engine::Scene_Object& panel, std::string name, float y, const engine::Life_Owner& owner,
                                                std::function<void()> click)
{
    Switch_Row row = Screen_Kit::Build_Switch_Row(panel, std::move(name), y);
    // The click is tied to `owner`; if the row has no button, the handler is dropped without a
    // message.
    if (engine::UI_Button* button = row.m_Button.Get()) button->Add_On_Click(owner, std::move(click));
    return row;
}

void Home_Kit::Show_Switch_Row(const Switch_Row& row, bool is_On, std::string_view icon, const std::string& label)
{
    // The one icon goes in for both icon arguments, so the picture does not depend on is_On.
    row.Show(is_On, icon, icon, label);
}

// Yields nullptr both when there is no "Caption" child and when that child carries no text.
engine::UI_Text* Home_Kit::Caption_Of(const engine::UI_Button& button)
{
    engine::Scene_Object* caption = button.Get_Object().Find_Child("Caption");
    return caption ? caption->Get_Component<engine::UI_Text>() : nullptr;
}

// Does nothing when the button, its "Label" child or the text on it is missing, so callers may
// pass an empty handle's pointer.
void Home_Kit::Set_Label(engine::UI_Button* button, const std::string& text)
{
    if (!button) return;
    if (engine::Scene_Object* label = button->Get_Object().Find_Child("Label"))
        if (auto* line = label->Get_Component<engine::UI_Text>()) line->Set_Text(text);
}

// One full cycle lasts twice half_Seconds: 0.6 gives 0.6 s out and 0.6 s back.
engine::UI_Animator& Home_Kit::Add_Loop(engine::Scene_Object& object, engine::UI_Animation_Property property, engine::Vec2 from,
                                        engine::Vec2 to, double half_Seconds)
{
    engine::UI_Animator& animator = object.Add_Component<engine::UI_Animator>();
    engine::UI_Animation_Clip clip;
    clip.m_Loop = true;
    clip.m_Tracks.push_back({property, from, to, 0.0, half_Seconds, engine::Ease::In_Out_Sine});
    // The second track starts when the first ends and swaps its ends, so the clip finishes on
    // `from` and loops without a jump.
    clip.m_Tracks.push_back({property, to, from, half_Seconds, half_Seconds, engine::Ease::In_Out_Sine});
    animator.Set_Clip(std::string(engine::UI_Animator::k_Play), clip);
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    animator.Set_Default_State(std::string(engine::UI_Animator::k_Play));
    return animator;
}

// Creates a new tagged camera on each call without looking for an existing one, so a scene should
// call it once.
void Home_Kit::Camera(engine::Scene& scene)
{
    engine::Scene_Object& camera_Object = scene.Create_Object("Main Camera");
    camera_Object.Set_Tag("MainCamera");
    camera_Object.Set_Position(engine::Vec3{0.0f, 0.0f, -10.0f});
    camera_Object.Add_Component<engine::Camera>().Set_Background_Color(engine::Color::From_Bytes(11, 8, 36));
}
