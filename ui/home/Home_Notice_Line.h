// Home_Notice_Line: a short line a home panel shows for a moment — a balance too short, no video.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <string>

namespace engine {
class Scene_Object;
class UI_Text;
}

// Shown over the panel's lower part on a dark plate for k_Seconds of real time (a frozen game keeps
// counting), then hidden; showing it again restarts the time. It takes no taps.
class Home_Notice_Line final : public engine::Component {
public:
    static constexpr double k_Seconds = 2.0;

    static Home_Notice_Line& Create(engine::Scene_Object& parent, engine::Vec2 anchor, engine::Vec2 position, float width);

    void Show(const std::string& text);
    void Hide();
    // The line while it shows; empty otherwise.
    const std::string& Get_Text() const;

private:
    engine::Handle<engine::Scene_Object> m_Plate;
    engine::Handle<engine::UI_Text> m_Txt_Line;
};
