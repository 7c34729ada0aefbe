// The start screen placeholder drawn with the engine's camera, shapes and world texts.
#include "app/Start_Screen_Scene.h"

#include <cmath>
#include <functional>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Scene.h"
#include "engine/Shape_Renderer.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "engine/World_Text.h"

namespace {

using namespace engine;

// The start screen's keys: Enter, Space or a click starts the night; Escape leaves the game (the
// window's close button does so anywhere).
class Start_Screen_Keys final : public Component {
public:
    explicit Start_Screen_Keys(std::function<void()> play) : m_Play(std::move(play)) {}
    void Update() override
    {
        auto* input = Engine::Get().Get_System<Input_System>();
        if (!input) return;
        if (input->Was_Key_Pressed(Key::Escape)) {
            Engine::Get().Request_Quit();
            return;
        }
        const bool play = input->Was_Key_Pressed(Key::Enter) || input->Was_Key_Pressed(Key::Space) ||
                          input->Was_Pointer_Released();
        if (play && m_Play && !m_Started) {
            m_Started = true;
            m_Play();
        }
    }

private:
    std::function<void()> m_Play;
    bool m_Started = false;
};

// A slow pulse of the moon, so that a frozen window is easy to tell from a running one.
class Moon_Pulse final : public Component {
public:
    void Update() override
    {
        const double t = Engine::Get().Get_Time().Get_Unscaled_Time();
        Get_Object().Set_Local_Scale(1.0f + 0.04f * static_cast<float>(std::sin(t * 1.5)));
    }
};

Shape_Renderer& Add_Circle(Scene& scene, const char* name, Vec2 at, float radius, Color color, int order)
{
    Scene_Object& object = scene.Create_Object(name);
    object.Set_Position(at);
    auto& circle = object.Add_Component<Shape_Renderer>(Shape_Kind::Circle);
    circle.Set_Radius(radius);
    circle.Set_Color(color);
    circle.Set_Sorting_Layer(Sorting_Layer::Background);
    circle.Set_Order_In_Layer(order);
    return circle;
}

World_Text& Add_Text(Scene& scene, const char* name, const char* text, Vec2 at, float size, Font_Weight weight, Color color)
{
    Scene_Object& object = scene.Create_Object(name);
    object.Set_Position(at);
    auto& label = object.Add_Component<World_Text>(text);
    label.Set_Font_Size(size);
    label.Set_Weight(weight);
    label.Set_Color(color);
    label.Set_Sorting_Layer(Sorting_Layer::World_UI);
    return label;
}

// A wrapped line of text along the bottom of the screen, for what the player must be told at start.
void Add_Notice(Scene& scene, const std::string& notice)
{
    Scene_Object& root = scene.Create_Object("Notice_Canvas");
    root.Add_Component<UI_Canvas>().Set_Reference_Resolution({1280.0f, 720.0f});
    UI_Rect& rect = UI_Rect::Create(root, "Notice");
    rect.Set_Anchors({0.1f, 0.0f}, {0.9f, 0.0f});
    rect.Set_Pivot({0.5f, 0.0f});
    rect.Set_Anchored_Position({0.0f, 40.0f});
    rect.Set_Size_Delta({0.0f, 120.0f});
    auto& text = rect.Get_Object().Add_Component<UI_Text>();
    text.Set_Wrapping(true);
    text.Set_Alignment(UI_Align::Lower_Center);
    text.Set_Font_Size(22.0f);
    text.Set_Color(Color::From_Bytes(255, 160, 140));
    text.Set_Text(notice);
}

} // namespace

void Build_Start_Screen(Scene& scene, const std::string& notice, std::function<void()> play)
{
    scene.Create_Object("Start_Loading").Add_Component<Start_Screen_Keys>(std::move(play));

    Scene_Object& camera_Object = scene.Create_Object("Main Camera");
    camera_Object.Set_Tag("MainCamera");
    camera_Object.Set_Position(Vec3{0.0f, 0.0f, -10.0f});
    auto& camera = camera_Object.Add_Component<Camera>();
    camera.Set_Orthographic_Size(5.0f);
    camera.Set_Background_Color(Color::From_Bytes(18, 16, 40));

    // Stars on a fixed scatter (golden-ratio steps), so the picture is the same in every run.
    for (int i = 0; i < 40; ++i) {
        const float fx = std::fmod(0.618034f * static_cast<float>(i) + 0.13f, 1.0f);
        const float fy = std::fmod(0.754878f * static_cast<float>(i) + 0.41f, 1.0f);
        const float size = 0.025f + 0.02f * std::fmod(0.569840f * static_cast<float>(i), 1.0f);
        Add_Circle(scene, "Star", {-9.0f + 18.0f * fx, -1.0f + 6.0f * fy}, size, Color::From_Bytes(220, 222, 255, 200), 0);
    }
    Add_Circle(scene, "Moon_Glow", {4.6f, 2.5f}, 1.6f, Color::From_Bytes(150, 160, 220, 22), 1);
    Shape_Renderer& moon = Add_Circle(scene, "Moon", {4.6f, 2.5f}, 1.15f, Color::From_Bytes(240, 232, 200), 2);
    moon.Get_Object().Add_Component<Moon_Pulse>();

    Add_Text(scene, "Title", "Bedlock", {0.0f, 0.4f}, 1.1f, Font_Weight::Bold, Color::From_Bytes(255, 214, 120));
    Add_Text(scene, "Hint", "The night is coming. Press Enter or click to play, Esc to leave.", {0.0f, -0.9f}, 0.34f, Font_Weight::Regular,
             Color::From_Bytes(200, 205, 235));
    if (!notice.empty()) Add_Notice(scene, notice);
}
