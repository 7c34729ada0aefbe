// Input_System: each frame's pointer, touch, key, wheel and controller state, from SDL or from injected and replayed events.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Engine_System.h"
#include "engine/Input_Log.h"
#include "engine/Math_Types.h"

namespace engine {

// The mouse's left button shows up among the pointers under this id; touches use their finger ids.
inline constexpr std::int64_t k_Mouse_Pointer_Id = std::numeric_limits<std::int64_t>::min();

// A pointer that is down, or went down or up this frame: the mouse's left button or one finger.
struct Pointer_State {
    std::int64_t m_Id = k_Mouse_Pointer_Id;
    Vec2 m_Position;         // window pixels
    Vec2 m_Press_Position;
    bool m_Is_Down = false;
    bool m_Pressed_This_Frame = false;
    bool m_Released_This_Frame = false;

    bool Is_Mouse() const { return m_Id == k_Mouse_Pointer_Id; }
};

// Reads input at the start of each frame, before time advances. In a window (SDL video initialised) it
// polls SDL; otherwise it takes events only from Inject(). Every frame's input is first turned into a
// list of plain events, which is what a recording keeps and a replay feeds back, so a replayed run sees
// exactly the per-frame state of the recorded one. A press and a release inside one frame are both
// reported in that frame, so a quick tap is never lost.
class Input_System final : public Engine_System {
public:
    Input_System();
    ~Input_System() override;
    Input_System(const Input_System&) = delete;
    Input_System& operator=(const Input_System&) = delete;

    // The engine's input system, or nullptr when there is no engine or it has none.
    static Input_System* Find();

    void Frame_Begin() override;

    // Events for the next Frame_Begin, after any polled ones.
    void Inject(const Input_Event& event) { m_Injected.push_back(event); }

    // Primary pointer: the mouse's left button, or the first finger down while the mouse is up.
    Vec2 Get_Pointer_Position() const { return m_Pointer_Position; }
    bool Has_Pointer_Position() const { return m_Has_Pointer_Position; }
    bool Is_Pointer_Down() const { return m_Primary_Down; }
    bool Was_Pointer_Pressed() const { return m_Primary_Pressed; }
    bool Was_Pointer_Released() const { return m_Primary_Released; }
    // The mouse's own position, also while no button is held (hover).
    Vec2 Get_Mouse_Position() const { return m_Mouse_Position; }
    bool Has_Mouse() const { return m_Has_Mouse; }
    // The mouse's left button and every finger.
    const std::vector<Pointer_State>& Get_Pointers() const { return m_Pointers; }
    const Pointer_State* Find_Pointer(std::int64_t id) const;
    int Get_Touch_Count() const;

    bool Is_Key_Down(Key key) const { return m_Keys_Down.test(Key_Index(key)); }
    bool Was_Key_Pressed(Key key) const { return m_Keys_Pressed.test(Key_Index(key)); }
    bool Was_Key_Released(Key key) const { return m_Keys_Released.test(Key_Index(key)); }
    // Whether the app came back to the foreground this frame (its window was minimised or hidden).
    bool Was_App_Returned() const { return m_App_Returned; }

    bool Is_Mouse_Button_Down(Mouse_Button button) const;
    bool Was_Mouse_Button_Pressed(Mouse_Button button) const;
    bool Was_Mouse_Button_Released(Mouse_Button button) const;
    // Wheel steps this frame; y > 0 turns away from the user.
    Vec2 Get_Wheel_Delta() const { return m_Wheel; }

    // The left stick of the controller used last, x right and y up, each in -1..1 (no dead zone).
    Vec2 Get_Left_Stick() const;
    // Any connected controller.
    bool Is_Controller_Button_Down(Controller_Button button) const;
    bool Was_Controller_Button_Pressed(Controller_Button button) const;
    bool Was_Controller_Button_Released(Controller_Button button) const;
    int Get_Controller_Count() const { return static_cast<int>(m_Controllers.size()); }

    // Whether an interface element that takes pointer hits lies under the primary pointer (or a point).
    bool Is_Pointer_Over_UI() const;
    static bool Is_Point_Over_UI(Vec2 window_Point);

    // Recording keeps every event this system applies, frame by frame, from now on.
    void Start_Recording();
    void Stop_Recording();
    bool Is_Recording() const { return m_Recording; }
    const Input_Log& Get_Recording() const { return m_Record; }

    // Feeds the log from the next frame on, one log frame per engine frame, instead of live input (a
    // window's close request still quits); live input returns once the log's frames are used up.
    void Start_Replay(Input_Log log);
    void Stop_Replay();
    bool Is_Replaying() const { return m_Replaying; }

    // Frames begun so far.
    std::int64_t Get_Frame() const { return m_Frame; }

private:
    struct Controller_State {
        std::int64_t m_Id = 0;
        std::array<float, k_Controller_Axis_Count> m_Axes{};
        std::bitset<k_Controller_Button_Count> m_Down;
    };
    struct Sdl_State;

    static std::size_t Key_Index(Key key)
    {
        auto index = static_cast<std::size_t>(key);
        return index < k_Key_Count ? index : 0;
    }
    void Begin_New_Frame_State();
    void Poll_Sdl(std::vector<Input_Event>& out, bool keep_Input);
    void Apply(const Input_Event& event);
    void Press_Pointer(std::int64_t id, Vec2 position);
    void Move_Pointer(std::int64_t id, Vec2 position);
    void Release_Pointer(std::int64_t id, Vec2 position);
    void Release_Everything();
    Controller_State* Find_Controller(std::int64_t id);
    void Update_Primary_Position();

    std::vector<Input_Event> m_Injected;
    std::vector<Input_Event> m_Frame_Events;
    std::unique_ptr<Sdl_State> m_Sdl;

    std::vector<Pointer_State> m_Pointers;
    std::int64_t m_Primary_Id = 0;
    bool m_Has_Primary = false;
    bool m_Primary_Down = false;
    bool m_Primary_Pressed = false;
    bool m_Primary_Released = false;
    Vec2 m_Pointer_Position;
    bool m_Has_Pointer_Position = false;
    Vec2 m_Mouse_Position;
    bool m_Has_Mouse = false;

    std::bitset<k_Key_Count> m_Keys_Down;
    std::bitset<k_Key_Count> m_Keys_Pressed;
    std::bitset<k_Key_Count> m_Keys_Released;
    std::array<bool, k_Mouse_Button_Count> m_Mouse_Down{};
    std::array<bool, k_Mouse_Button_Count> m_Mouse_Pressed{};
    std::array<bool, k_Mouse_Button_Count> m_Mouse_Released{};
    Vec2 m_Wheel;
    bool m_App_Returned = false;

    std::vector<Controller_State> m_Controllers;
    std::int64_t m_Last_Controller = 0;
    std::bitset<k_Controller_Button_Count> m_Controller_Pressed;
    std::bitset<k_Controller_Button_Count> m_Controller_Released;

    std::int64_t m_Frame = 0;
    bool m_Recording = false;
    std::int64_t m_Record_Start = 0;
    Input_Log m_Record;
    bool m_Replaying = false;
    std::int64_t m_Replay_Start = 0;
    Input_Log m_Replay;
};

} // namespace engine
