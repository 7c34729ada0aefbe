// Input_Log: the plain input events of each frame, their keys and buttons, and a small text format to keep them in.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math_Types.h"

namespace engine {

// The keys the game reads. Values are saved in input logs by name, never by number.
enum class Key : std::uint8_t {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num_0, Num_1, Num_2, Num_3, Num_4, Num_5, Num_6, Num_7, Num_8, Num_9,
    Up, Down, Left, Right,
    Space, Enter, Escape, Backspace, Tab, Delete, Home, End, Page_Up, Page_Down,
    Left_Shift, Right_Shift, Left_Ctrl, Right_Ctrl, Left_Alt, Right_Alt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Comma, Period, Slash, Grave,
    Count
};
inline constexpr std::size_t k_Key_Count = static_cast<std::size_t>(Key::Count);

// The numbering of SDL's mouse buttons.
enum class Mouse_Button : std::uint8_t { Left = 1, Middle = 2, Right = 3, Back = 4, Forward = 5 };
inline constexpr int k_Mouse_Button_Count = 6;   // index 0 unused

// The numbering of SDL's game controller buttons and axes (checked against SDL where they are read).
enum class Controller_Button : std::uint8_t {
    South, East, West, North, Back, Guide, Start, Left_Stick, Right_Stick, Left_Shoulder, Right_Shoulder,
    Dpad_Up, Dpad_Down, Dpad_Left, Dpad_Right,
    Count
};
inline constexpr std::size_t k_Controller_Button_Count = static_cast<std::size_t>(Controller_Button::Count);
enum class Controller_Axis : std::uint8_t { Left_X, Left_Y, Right_X, Right_Y, Trigger_Left, Trigger_Right, Count };
inline constexpr std::size_t k_Controller_Axis_Count = static_cast<std::size_t>(Controller_Axis::Count);

enum class Input_Event_Kind : std::uint8_t {
    Mouse_Move, Mouse_Down, Mouse_Up,
    Touch_Down, Touch_Move, Touch_Up,
    Key_Down, Key_Up,
    Wheel,
    Controller_Added, Controller_Removed, Controller_Axis, Controller_Button_Down, Controller_Button_Up,
    Window_Resized, Focus_Lost, Quit,
    // The device's safe area (Screen::Get_Safe_Area), in two halves: left and top, right and bottom.
    Safe_Area_Left_Top, Safe_Area_Right_Bottom,
    // The window came back after it was minimised or hidden: the app returned to the foreground.
    App_Return,
};

// One input event, already translated from the platform, so that a frame's input is plain data that
// can be recorded and fed back. Positions are window pixels, y down.
struct Input_Event {
    Input_Event_Kind m_Kind = Input_Event_Kind::Mouse_Move;
    std::int64_t m_Id = 0;   // finger (touch) or controller instance
    int m_Code = 0;          // mouse button, key, controller axis or button
    Vec2 m_Value;            // position; wheel steps (y > 0 away from the user); axis value in x; window size; margins

    bool operator==(const Input_Event&) const = default;

    static Input_Event Mouse_Move(Vec2 position) { return {Input_Event_Kind::Mouse_Move, 0, 0, position}; }
    static Input_Event Mouse_Down(Mouse_Button button, Vec2 position)
    {
        return {Input_Event_Kind::Mouse_Down, 0, static_cast<int>(button), position};
    }
    static Input_Event Mouse_Up(Mouse_Button button, Vec2 position)
    {
        return {Input_Event_Kind::Mouse_Up, 0, static_cast<int>(button), position};
    }
    static Input_Event Touch_Down(std::int64_t finger, Vec2 position) { return {Input_Event_Kind::Touch_Down, finger, 0, position}; }
    static Input_Event Touch_Move(std::int64_t finger, Vec2 position) { return {Input_Event_Kind::Touch_Move, finger, 0, position}; }
    static Input_Event Touch_Up(std::int64_t finger, Vec2 position) { return {Input_Event_Kind::Touch_Up, finger, 0, position}; }
    static Input_Event Key_Down(Key key) { return {Input_Event_Kind::Key_Down, 0, static_cast<int>(key), {}}; }
    static Input_Event Key_Up(Key key) { return {Input_Event_Kind::Key_Up, 0, static_cast<int>(key), {}}; }
    static Input_Event Wheel(Vec2 steps) { return {Input_Event_Kind::Wheel, 0, 0, steps}; }
    static Input_Event Controller_Added(std::int64_t id) { return {Input_Event_Kind::Controller_Added, id, 0, {}}; }
    static Input_Event Controller_Removed(std::int64_t id) { return {Input_Event_Kind::Controller_Removed, id, 0, {}}; }
    static Input_Event Controller_Axis_Moved(std::int64_t id, Controller_Axis axis, float value)
    {
        return {Input_Event_Kind::Controller_Axis, id, static_cast<int>(axis), {value, 0.0f}};
    }
    static Input_Event Controller_Button_Down(std::int64_t id, Controller_Button button)
    {
        return {Input_Event_Kind::Controller_Button_Down, id, static_cast<int>(button), {}};
    }
    static Input_Event Controller_Button_Up(std::int64_t id, Controller_Button button)
    {
        return {Input_Event_Kind::Controller_Button_Up, id, static_cast<int>(button), {}};
    }
    static Input_Event Window_Resized(Vec2_Int size) { return {Input_Event_Kind::Window_Resized, 0, 0, size.To_Vec2()}; }
    static Input_Event Focus_Lost() { return {Input_Event_Kind::Focus_Lost, 0, 0, {}}; }
    static Input_Event Quit() { return {Input_Event_Kind::Quit, 0, 0, {}}; }
    static Input_Event App_Return() { return {Input_Event_Kind::App_Return, 0, 0, {}}; }
    static Input_Event Safe_Area_Left_Top(Vec2 margins) { return {Input_Event_Kind::Safe_Area_Left_Top, 0, 0, margins}; }
    static Input_Event Safe_Area_Right_Bottom(Vec2 margins)
    {
        return {Input_Event_Kind::Safe_Area_Right_Bottom, 0, 0, margins};
    }
};

std::string_view Key_Name(Key key);
// Key::Unknown for a name that is not a key.
Key Key_From_Name(std::string_view name);

// Frame number -> the events of that frame, in order. Frames count from the start of the recording, so
// a log replays the same way whenever it is started. The text form is one event per line:
//   bedlock_input_log 1
//   frames 120
//   3 mouse_down 1 320 200
//   7 key_down W
// and, after the frames line, any number of named words that say what the log was recorded with:
//   tag seed 77
class Input_Log {
public:
    void Clear();
    // Keeps frames in order; events of one frame keep the order they were added in.
    void Add(std::int64_t frame, const Input_Event& event);
    std::span<const Input_Event> Get_Events(std::int64_t frame) const;
    std::size_t Get_Event_Count() const { return m_Events.size(); }
    // How many frames the log covers, quiet frames included (a replay lasts this long).
    std::int64_t Get_Frame_Count() const { return m_Frame_Count; }
    void Set_Frame_Count(std::int64_t frames);
    // Names and values are single words of printable characters; anything else is refused (false).
    bool Set_Tag(const std::string& name, const std::string& value);
    // Null when the log has no such tag (logs written before tags existed have none).
    const std::string* Find_Tag(const std::string& name) const;

    std::string To_Text() const;
    // On failure `out` is left empty and `error` names the line and what is wrong with it.
    static bool From_Text(std::string_view text, Input_Log& out, std::string& error);
    bool Save_File(const std::string& path, std::string& error) const;
    static bool Load_File(const std::string& path, Input_Log& out, std::string& error);

    bool operator==(const Input_Log&) const = default;

private:
    std::vector<std::int64_t> m_Frames;   // parallel to m_Events, ascending
    std::vector<Input_Event> m_Events;
    std::int64_t m_Frame_Count = 0;
    std::map<std::string, std::string> m_Tags;
};

} // namespace engine
