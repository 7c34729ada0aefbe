// Input polling, translation of SDL events into plain events, per-frame state, recording and replay.
#include "engine/Input_System.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/UI_Canvas.h"
#include "engine/Web_Platform.h"

namespace engine {

// Turns SDL's event queue into plain events and those into the input state that holds for one
// frame. Frame_Begin drives it: it clears what belonged to the last frame, gathers events from
// polling and injection or from a replay log, records them if asked, and applies them in order.
// Poll_Sdl knows SDL but leaves the game-facing state alone, while Apply changes that state and no
// longer cares where an event came from. Live, injected and replayed input therefore take the same
// path. Held state carries over between frames; pressed and released flags last one frame. The
// query methods read the result and change nothing.
static_assert(static_cast<int>(Controller_Button::South) == SDL_CONTROLLER_BUTTON_A);
// Poll_Sdl casts SDL's button, axis and mouse codes straight to the engine's enums, with no table
// between them. The enumerators must therefore keep SDL's numbers and order.
static_assert(static_cast<int>(Controller_Button::Dpad_Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(Controller_Axis::Trigger_Right) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
static_assert(static_cast<int>(Mouse_Button::Right) == SDL_BUTTON_RIGHT);

// Keeps SDL types out of the header. The map owns the opened controller handles, keyed by instance
// id; each is closed when its device is removed or by the destructor.
struct Input_System::Sdl_State {
    std::unordered_map<SDL_JoystickID, SDL_GameController*> m_Controllers;
    // Set before the one attempt to start the subsystem, so a failure is logged once and not on
    // every frame.
    bool m_Tried_Controllers = false;
    // True only if this object started the subsystem, and only then does the destructor shut it
    // down.
    bool m_Started_Controllers = false;
    // Set when the window is minimised or hidden, cleared when it is restored or shown. The
    // window's first showing finds it false and so is not taken for a return.
    bool m_Is_In_Background = false;
};

namespace {

// An axis must lean this far before its controller counts as the one in use, so a resting stick's
// drift on a second controller does not take the stick over.
constexpr float k_Axis_Claims_Controller = 0.5f;

// Letters, digits and function keys are mapped by offset, so Key must keep each of these runs
// unbroken and in order: SDLK_c is SDLK_a + 2 and becomes Key::A + 2. Unlisted codes give
// Key::Unknown, which Poll_Sdl drops.
Key Key_From_Sdl(SDL_Keycode code)
{
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num_0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_SPACE: return Key::Space;
    // Both Enter keys feed one state bit, so pressing the second while the first is held is no new
    // press.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::Page_Up;
    case SDLK_PAGEDOWN: return Key::Page_Down;
    case SDLK_LSHIFT: return Key::Left_Shift;
    case SDLK_RSHIFT: return Key::Right_Shift;
    case SDLK_LCTRL: return Key::Left_Ctrl;
    case SDLK_RCTRL: return Key::Right_Ctrl;
    case SDLK_LALT: return Key::Left_Alt;
    case SDLK_RALT: return Key::Right_Alt;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_COMMA: return Key::Comma;
    case SDLK_PERIOD: return Key::Period;
    case SDLK_SLASH: return Key::Slash;
    case SDLK_BACKQUOTE: return Key::Grave;
    default: return Key::Unknown;
    }
}

// The window's size in the pixels of its picture; the screen's when the window is unknown.
Vec2 Window_Pixels(Uint32 window_Id)
{
    int width = 0;
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(window_Id)) SDL_GetWindowSizeInPixels(window, &width, &height);
    // The sizes stay zero when no window has this id, and a window that reports an empty size
    // takes the same fallback.
    if (width <= 0 || height <= 0) return Screen::Get_Size().To_Vec2();
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Pointers are pixels of the picture. SDL reports the mouse in window units, which differ from pixels
// only where the window is drawn at the device's pixel ratio (a phone's browser); there they are scaled.
Vec2 Mouse_Position(Uint32 window_Id, int x, int y)
{
    Vec2 scale{1.0f, 1.0f};
    if (SDL_Window* window = SDL_GetWindowFromID(window_Id)) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const Vec2 pixels = Window_Pixels(window_Id);
        // A window 400 units wide with a picture 1200 pixels wide gives a scale of 3, so x = 100
        // becomes 300. With a zero size the scale stays 1, which avoids a division by zero.
        if (width > 0 && height > 0) scale = {pixels.x / static_cast<float>(width), pixels.y / static_cast<float>(height)};
    }
    return {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y};
}

// Fingers report 0..1 of their window.
Vec2 Finger_Position(const SDL_TouchFingerEvent& finger)
{
    // On a picture 1200 pixels wide a finger at 0.25 lands on x = 300, in the same units as
    // Mouse_Position, so touches and the mouse can share one pointer list.
    const Vec2 pixels = Window_Pixels(finger.windowID);
    return {finger.x * pixels.x, finger.y * pixels.y};
}

// The code doubles as the index into the mouse button arrays, so this check is also their bounds
// check. Code 0 is refused because SDL counts buttons from 1; slot 0 stays false.
bool Is_Mouse_Button_Code(int code) { return code >= 1 && code < k_Mouse_Button_Count; }

// The events that take the safe area from `was` to `now`: none, one half or both.
std::vector<Input_Event> Safe_Area_Changes(const Screen_Insets& was, const Screen_Insets& now)
{
    std::vector<Input_Event> events;
    // An event carries only two numbers, so four margins need two events. If only the left margin
    // goes from 0 to 44, one event {44, top} results and the right and bottom half is not sent.
    if (was.m_Left != now.m_Left || was.m_Top != now.m_Top)
        events.push_back(Input_Event::Safe_Area_Left_Top({now.m_Left, now.m_Top}));
    if (was.m_Right != now.m_Right || was.m_Bottom != now.m_Bottom)
        events.push_back(Input_Event::Safe_Area_Right_Bottom({now.m_Right, now.m_Bottom}));
    return events;
}

} // namespace

Input_System::Input_System() : m_Sdl(std::make_unique<Sdl_State>()) {}

// Controllers are closed before their subsystem is shut down, since the handles belong to it. The
// destructor has to be defined here, where Sdl_State is complete, or the unique_ptr in the header
// could not delete it.
Input_System::~Input_System()
{
    for (auto& [id, controller] : m_Sdl->m_Controllers) SDL_GameControllerClose(controller);
    if (m_Sdl->m_Started_Controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Input_System* Input_System::Find()
{
    Engine* engine = Engine::Get_If_Exists();
    return engine ? engine->Get_System<Input_System>() : nullptr;
}

// m_Frame is the index of the frame being begun until the last line raises it. Between frames it
// already names the next one, which Start_Recording and Start_Replay rely on for their start
// values.
void Input_System::Frame_Begin()
{
    Begin_New_Frame_State();
    m_Frame_Events.clear();
    // Tested before a source is chosen, so the frame after the log's last one is already live. A
    // log of 3 frames started at m_Frame 10 feeds frames 10, 11 and 12; at 13 the difference is 3
    // and the replay stops.
    if (m_Replaying && m_Frame - m_Replay_Start >= m_Replay.Get_Frame_Count()) Stop_Replay();
    if (m_Replaying) {
        // SDL is still polled during a replay, with its input dropped. This empties the queue, so
        // old events do not flood in afterwards, and keeps the controller handles and the
        // background flag up to date.
        Poll_Sdl(m_Frame_Events, false);
        // Events injected during a replay are discarded, not put off until it ends.
        m_Injected.clear();
        for (const Input_Event& event : m_Replay.Get_Events(m_Frame - m_Replay_Start)) m_Frame_Events.push_back(event);
    } else {
        Poll_Sdl(m_Frame_Events, true);
        m_Frame_Events.insert(m_Frame_Events.end(), m_Injected.begin(), m_Injected.end());
        m_Injected.clear();
    }
    if (m_Recording) {
        for (const Input_Event& event : m_Frame_Events) m_Record.Add(m_Frame - m_Record_Start, event);
        // Updated on every frame, also one without events, so that quiet stretches keep their
        // length. A recording begun at frame 20 has a count of 3 after frame 22, even if nothing
        // happened.
        m_Record.Set_Frame_Count(m_Frame - m_Record_Start + 1);
    }
    for (const Input_Event& event : m_Frame_Events) Apply(event);
    // Runs after all events are applied, so the position is the one the frame's last event left.
    Update_Primary_Position();
    ++m_Frame;
}

void Input_System::Begin_New_Frame_State()
{
    // A released pointer stays listed for the rest of its frame so that readers can see the
    // release, and goes here at the start of the next.
    std::erase_if(m_Pointers, [](const Pointer_State& pointer) { return !pointer.m_Is_Down; });
    for (Pointer_State& pointer : m_Pointers) {
        pointer.m_Pressed_This_Frame = false;
        pointer.m_Released_This_Frame = false;
    }
    // Must follow the erase above: a primary pointer released last frame is no longer found, which
    // frees the role. One that is still listed is still down, so m_Primary_Down can simply copy
    // the result.
    if (m_Has_Primary && !Find_Pointer(m_Primary_Id)) m_Has_Primary = false;
    m_Primary_Down = m_Has_Primary;
    m_Primary_Pressed = false;
    m_Primary_Released = false;
    m_Keys_Pressed.reset();
    m_Keys_Released.reset();
    m_Mouse_Pressed.fill(false);
    m_Mouse_Released.fill(false);
    m_Wheel = {};
    m_Controller_Pressed.reset();
    m_Controller_Released.reset();
    m_App_Returned = false;
}

// With keep_Input false the events are drained and dropped, but SDL bookkeeping goes on and a quit
// request still reaches the engine.
void Input_System::Poll_Sdl(std::vector<Input_Event>& out, bool keep_Input)
{
    // Asked on each call, so polling begins by itself once video has been started.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (!m_Sdl->m_Tried_Controllers) {
        // Controllers already plugged in arrive as "added" events once the subsystem starts.
        m_Sdl->m_Tried_Controllers = true;
        // If the subsystem is already running it is used as it is, and m_Started_Controllers stays
        // false.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
            if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) m_Sdl->m_Started_Controllers = true;
            else Log::Warning("game controllers are not available: ", SDL_GetError());
        }
    }
    auto keep = [&](const Input_Event& event) {
        if (keep_Input) out.push_back(event);
    };
    // The page's safe area (a phone's notch turning with it) reaches the game as input, so that a
    // replay lays the interface out over the same margins.
    if (Web_Platform::Is_Browser()) {
        const Screen_Insets now = Web_Platform::Read_Safe_Area();
        // Compared with the area Screen holds now, which Apply brings up to date later in the same
        // frame, so unchanged margins send nothing. After a replay the first live poll finds any
        // difference and restores the page's margins.
        for (const Input_Event& event : Safe_Area_Changes(Screen::Get_Safe_Area(), now)) keep(event);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            // A window's close request is honoured also while a replay runs.
            if (keep_Input) out.push_back(Input_Event::Quit());
            else if (Engine* engine = Engine::Get_If_Exists()) engine->Request_Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                const Vec2 pixels = Window_Pixels(event.window.windowID);
                keep(Input_Event::Window_Resized({static_cast<int>(pixels.x), static_cast<int>(pixels.y)}));
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Sent as an event rather than acted on here, so a replay lets everything go on
                // the same frame as the recorded run.
                keep(Input_Event::Focus_Lost());
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                m_Sdl->m_Is_In_Background = true;
            } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                       m_Sdl->m_Is_In_Background) {
                // Only a window that went away counts: a mere change of focus is no return to the app.
                m_Sdl->m_Is_In_Background = false;
                keep(Input_Event::App_Return());
            }
            break;
        case SDL_MOUSEMOTION:
            // Touches also arrive as made-up mouse events; the finger events already carry them.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                keep(Input_Event::Mouse_Move(Mouse_Position(event.motion.windowID, event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && Is_Mouse_Button_Code(event.button.button)) {
                const Vec2 at = Mouse_Position(event.button.windowID, event.button.x, event.button.y);
                auto button = static_cast<Mouse_Button>(event.button.button);
                keep(event.type == SDL_MOUSEBUTTONDOWN ? Input_Event::Mouse_Down(button, at) : Input_Event::Mouse_Up(button, at));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // Undoes the system's reversed scrolling, so that y > 0 means away from the user
                // on either setting: a flipped -1 becomes +1.
                float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                keep(Input_Event::Wheel({event.wheel.preciseX * sign, event.wheel.preciseY * sign}));
            }
            break;
        case SDL_FINGERDOWN:
            keep(Input_Event::Touch_Down(event.tfinger.fingerId, Finger_Position(event.tfinger)));
            break;
        case SDL_FINGERMOTION:
            keep(Input_Event::Touch_Move(event.tfinger.fingerId, Finger_Position(event.tfinger)));
            break;
        case SDL_FINGERUP:
            keep(Input_Event::Touch_Up(event.tfinger.fingerId, Finger_Position(event.tfinger)));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats carry no new state. After a loss of focus they would also press again a key
            // that Release_Everything had just let go.
            if (event.key.repeat) break;
            Key key = Key_From_Sdl(event.key.keysym.sym);
            if (key != Key::Unknown) keep(event.type == SDL_KEYDOWN ? Input_Event::Key_Down(key) : Input_Event::Key_Up(key));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // In this event alone `which` is a device index; the removal, axis and button events
            // carry the instance id. That id is read from the opened controller below and used as
            // the key.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (!controller) {
                Log::Warning("cannot open game controller ", event.cdevice.which, ": ", SDL_GetError());
                break;
            }
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // Opening a device that is already open only adds a reference to it, so the close
            // below gives back the extra one and the stored handle stays valid.
            if (!m_Sdl->m_Controllers.emplace(id, controller).second) {
                SDL_GameControllerClose(controller);   // the same device announced twice
                break;
            }
            keep(Input_Event::Controller_Added(id));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto found = m_Sdl->m_Controllers.find(event.cdevice.which);
            if (found != m_Sdl->m_Controllers.end()) {
                SDL_GameControllerClose(found->second);
                m_Sdl->m_Controllers.erase(found);
            }
            keep(Input_Event::Controller_Removed(event.cdevice.which));
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis < k_Controller_Axis_Count) {
                // SDL's range is lopsided: -32768 / 32767 is slightly below -1 and is clamped to
                // -1, while 32767 gives exactly 1.
                float value = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
                keep(Input_Event::Controller_Axis_Moved(event.caxis.which, static_cast<Controller_Axis>(event.caxis.axis), value));
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.button < k_Controller_Button_Count) {
                auto button = static_cast<Controller_Button>(event.cbutton.button);
                keep(event.type == SDL_CONTROLLERBUTTONDOWN ? Input_Event::Controller_Button_Down(event.cbutton.which, button)
                                                            : Input_Event::Controller_Button_Up(event.cbutton.which, button));
            }
            break;
        default:
            break;
        }
    }
}

// Checks codes, ids and values again, because injected and replayed events have not passed through
// Poll_Sdl. Pressed and released flags are set only when the held state really changes, so a
// duplicate event has no effect on them.
void Input_System::Apply(const Input_Event& event)
{
    switch (event.m_Kind) {
    case Input_Event_Kind::Mouse_Move:
        m_Mouse_Position = event.m_Value;
        m_Has_Mouse = true;
        Move_Pointer(k_Mouse_Pointer_Id, event.m_Value);
        break;
    case Input_Event_Kind::Mouse_Down:
    case Input_Event_Kind::Mouse_Up: {
        if (!Is_Mouse_Button_Code(event.m_Code)) break;
        auto index = static_cast<std::size_t>(event.m_Code);
        bool down = event.m_Kind == Input_Event_Kind::Mouse_Down;
        m_Mouse_Position = event.m_Value;
        m_Has_Mouse = true;
        // Both tests need the old held state, so they come before it is overwritten. A down and an
        // up in the same frame set both flags and leave the button up.
        if (down && !m_Mouse_Down[index]) m_Mouse_Pressed[index] = true;
        if (!down && m_Mouse_Down[index]) m_Mouse_Released[index] = true;
        m_Mouse_Down[index] = down;
        // Only the left button acts as a pointer; the others are visible through the mouse button
        // queries alone.
        if (event.m_Code == static_cast<int>(Mouse_Button::Left)) {
            if (down) Press_Pointer(k_Mouse_Pointer_Id, event.m_Value);
            else Release_Pointer(k_Mouse_Pointer_Id, event.m_Value);
        }
        break;
    }
    case Input_Event_Kind::Touch_Down:
        // A touch bearing the mouse's reserved id would be mixed up with the left button, so it is
        // ignored.
        if (event.m_Id != k_Mouse_Pointer_Id) Press_Pointer(event.m_Id, event.m_Value);
        break;
    case Input_Event_Kind::Touch_Move:
        if (event.m_Id != k_Mouse_Pointer_Id) Move_Pointer(event.m_Id, event.m_Value);
        break;
    case Input_Event_Kind::Touch_Up:
        if (event.m_Id != k_Mouse_Pointer_Id) Release_Pointer(event.m_Id, event.m_Value);
        break;
    case Input_Event_Kind::Key_Down:
    case Input_Event_Kind::Key_Up: {
        // Index 0 is never set. Key_Index sends out-of-range keys there, so asking about such a
        // key gives false.
        if (event.m_Code <= 0 || event.m_Code >= static_cast<int>(k_Key_Count)) break;
        auto index = static_cast<std::size_t>(event.m_Code);
        bool down = event.m_Kind == Input_Event_Kind::Key_Down;
        if (down && !m_Keys_Down.test(index)) m_Keys_Pressed.set(index);
        if (!down && m_Keys_Down.test(index)) m_Keys_Released.set(index);
        m_Keys_Down.set(index, down);
        break;
    }
    case Input_Event_Kind::Wheel:
        // Several wheel events in one frame add up: steps of 1 and 2 read as 3.
        m_Wheel += event.m_Value;
        break;
    case Input_Event_Kind::Controller_Added:
        if (!Find_Controller(event.m_Id)) m_Controllers.push_back({event.m_Id, {}, {}});
        break;
    case Input_Event_Kind::Controller_Removed: {
        auto found = std::find_if(m_Controllers.begin(), m_Controllers.end(),
                                  [&](const Controller_State& c) { return c.m_Id == event.m_Id; });
        if (found == m_Controllers.end()) break;
        m_Controller_Released |= found->m_Down;   // buttons held on a pulled controller are let go
        m_Controllers.erase(found);
        break;
    }
    case Input_Event_Kind::Controller_Axis: {
        if (event.m_Code < 0 || event.m_Code >= static_cast<int>(k_Controller_Axis_Count)) break;
        // Lenient towards logs that begin with a controller already plugged in.
        Controller_State* controller = Find_Controller(event.m_Id);
        // This also brings back a controller that stayed plugged in through a replay: Start_Replay
        // empties the list, and SDL does not announce the device again. The pointer holds only
        // until the list next changes.
        if (!controller) controller = &m_Controllers.emplace_back(Controller_State{event.m_Id, {}, {}});
        // std::clamp would let a NaN through, so values that are not finite are read as a centred
        // axis.
        float value = std::isfinite(event.m_Value.x) ? std::clamp(event.m_Value.x, -1.0f, 1.0f) : 0.0f;
        controller->m_Axes[static_cast<std::size_t>(event.m_Code)] = value;
        if (std::fabs(value) >= k_Axis_Claims_Controller) m_Last_Controller = event.m_Id;
        break;
    }
    case Input_Event_Kind::Controller_Button_Down:
    case Input_Event_Kind::Controller_Button_Up: {
        if (event.m_Code < 0 || event.m_Code >= static_cast<int>(k_Controller_Button_Count)) break;
        Controller_State* controller = Find_Controller(event.m_Id);
        if (!controller) controller = &m_Controllers.emplace_back(Controller_State{event.m_Id, {}, {}});
        auto index = static_cast<std::size_t>(event.m_Code);
        bool down = event.m_Kind == Input_Event_Kind::Controller_Button_Down;
        if (down && !controller->m_Down.test(index)) m_Controller_Pressed.set(index);
        if (!down && controller->m_Down.test(index)) m_Controller_Released.set(index);
        controller->m_Down.set(index, down);
        // A button claims the stick at once, on press or release, with no threshold as for an
        // axis, because it does not drift.
        m_Last_Controller = event.m_Id;
        break;
    }
    case Input_Event_Kind::Window_Resized:
        // Comparing before the casts matters, as converting a float beyond int's range is
        // undefined. A size outside 1 to 65535, or not finite, leaves the current one in place.
        if (std::isfinite(event.m_Value.x) && std::isfinite(event.m_Value.y) && event.m_Value.x >= 1.0f && event.m_Value.y >= 1.0f &&
            event.m_Value.x <= 65535.0f && event.m_Value.y <= 65535.0f)
            Screen::Set_Size({static_cast<int>(event.m_Value.x), static_cast<int>(event.m_Value.y)});
        break;
    case Input_Event_Kind::Focus_Lost:
        Release_Everything();
        break;
    case Input_Event_Kind::Quit:
        if (Engine* engine = Engine::Get_If_Exists()) engine->Request_Quit();
        break;
    case Input_Event_Kind::App_Return:
        m_App_Returned = true;
        break;
    case Input_Event_Kind::Safe_Area_Left_Top:
    case Input_Event_Kind::Safe_Area_Right_Bottom: {
        // Starts from the current area because the event carries only half of it; the other two
        // margins must survive.
        Screen_Insets area = Screen::Get_Safe_Area();
        const Vec2 margins{std::isfinite(event.m_Value.x) ? std::max(event.m_Value.x, 0.0f) : 0.0f,
                           std::isfinite(event.m_Value.y) ? std::max(event.m_Value.y, 0.0f) : 0.0f};
        if (event.m_Kind == Input_Event_Kind::Safe_Area_Left_Top) {
            area.m_Left = margins.x;
            area.m_Top = margins.y;
        } else {
            area.m_Right = margins.x;
            area.m_Bottom = margins.y;
        }
        Screen::Set_Safe_Area(area);
        break;
    }
    }
}

// Keeps at most one entry per id, and gives the primary role to the first pointer pressed while no
// primary is down. A finger already resting on the screen does not inherit the role when the
// primary lifts.
void Input_System::Press_Pointer(std::int64_t id, Vec2 position)
{
    auto found = std::find_if(m_Pointers.begin(), m_Pointers.end(), [&](const Pointer_State& p) { return p.m_Id == id; });
    if (found != m_Pointers.end() && found->m_Is_Down) {
        found->m_Position = position;   // a repeated press of a finger already down is a move
    } else if (found != m_Pointers.end()) {
        // The entry was released earlier in this same frame and is used again. Its released flag
        // stays set, so the frame shows both the release and the new press.
        found->m_Is_Down = true;
        found->m_Pressed_This_Frame = true;
        found->m_Position = position;
        found->m_Press_Position = position;
    } else {
        m_Pointers.push_back({id, position, position, true, true, false});
    }
    if (!m_Primary_Down) {
        m_Primary_Id = id;
        m_Has_Primary = true;
        m_Primary_Down = true;
        m_Primary_Pressed = true;
    }
}

// Changes only pointers that are down. A hovering mouse has no entry here, and a pointer released
// this frame keeps the position where it was let go.
void Input_System::Move_Pointer(std::int64_t id, Vec2 position)
{
    for (Pointer_State& pointer : m_Pointers)
        if (pointer.m_Id == id && pointer.m_Is_Down) pointer.m_Position = position;
}

// Does nothing for an id that is unknown or already up, so the real release that may follow a loss
// of focus is not reported twice.
void Input_System::Release_Pointer(std::int64_t id, Vec2 position)
{
    for (Pointer_State& pointer : m_Pointers) {
        if (pointer.m_Id != id || !pointer.m_Is_Down) continue;
        pointer.m_Is_Down = false;
        pointer.m_Released_This_Frame = true;
        pointer.m_Position = position;
        // m_Has_Primary stays true until the next frame, so that Update_Primary_Position still
        // reports the point of release.
        if (m_Has_Primary && m_Primary_Id == id) {
            m_Primary_Down = false;
            m_Primary_Released = true;
        }
    }
}

// Without this a key held while the window lost focus would stay down for good (its release goes to
// another window), and the joystick would walk on by itself.
void Input_System::Release_Everything()
{
    // The releases are taken from the held keys before those are cleared; in the other order no
    // release would be seen.
    m_Keys_Released |= m_Keys_Down;
    m_Keys_Down.reset();
    for (std::size_t i = 0; i < m_Mouse_Down.size(); ++i) {
        if (m_Mouse_Down[i]) m_Mouse_Released[i] = true;
        m_Mouse_Down[i] = false;
    }
    // Release_Pointer only sets flags and never erases, so calling it inside this loop is sound.
    // It also ends the primary press if this pointer has the role.
    for (Pointer_State& pointer : m_Pointers)
        if (pointer.m_Is_Down) Release_Pointer(pointer.m_Id, pointer.m_Position);
    for (Controller_State& controller : m_Controllers) {
        m_Controller_Released |= controller.m_Down;
        controller.m_Down.reset();
        controller.m_Axes.fill(0.0f);
    }
}

// The result points into m_Controllers and is invalid once a controller is added or removed.
Input_System::Controller_State* Input_System::Find_Controller(std::int64_t id)
{
    for (Controller_State& controller : m_Controllers)
        if (controller.m_Id == id) return &controller;
    return nullptr;
}

// The primary pointer wins, then the hovering mouse. With neither, the last position is kept, so
// after a tap on a touch screen it stays where the finger lifted.
void Input_System::Update_Primary_Position()
{
    if (const Pointer_State* primary = m_Has_Primary ? Find_Pointer(m_Primary_Id) : nullptr) {
        m_Pointer_Position = primary->m_Position;
        m_Has_Pointer_Position = true;
    } else if (m_Has_Mouse) {
        m_Pointer_Position = m_Mouse_Position;
        m_Has_Pointer_Position = true;
    }
}

// Also finds a pointer released this frame, so check m_Is_Down. Do not keep the result past the
// next Frame_Begin, which may erase or move entries.
const Pointer_State* Input_System::Find_Pointer(std::int64_t id) const
{
    for (const Pointer_State& pointer : m_Pointers)
        if (pointer.m_Id == id) return &pointer;
    return nullptr;
}

int Input_System::Get_Touch_Count() const
{
    // Includes fingers lifted this frame: a tap that begins and ends within one frame still counts
    // as 1.
    return static_cast<int>(std::count_if(m_Pointers.begin(), m_Pointers.end(), [](const Pointer_State& p) { return !p.Is_Mouse(); }));
}

bool Input_System::Is_Mouse_Button_Down(Mouse_Button button) const
{
    int code = static_cast<int>(button);
    return Is_Mouse_Button_Code(code) && m_Mouse_Down[static_cast<std::size_t>(code)];
}

bool Input_System::Was_Mouse_Button_Pressed(Mouse_Button button) const
{
    int code = static_cast<int>(button);
    return Is_Mouse_Button_Code(code) && m_Mouse_Pressed[static_cast<std::size_t>(code)];
}

bool Input_System::Was_Mouse_Button_Released(Mouse_Button button) const
{
    int code = static_cast<int>(button);
    return Is_Mouse_Button_Code(code) && m_Mouse_Released[static_cast<std::size_t>(code)];
}

Vec2 Input_System::Get_Left_Stick() const
{
    const Controller_State* used = nullptr;
    for (const Controller_State& controller : m_Controllers)
        if (controller.m_Id == m_Last_Controller) used = &controller;
    // Reached when no controller has been used yet or the last one used was unplugged; the
    // earliest added of those left then steps in.
    if (!used && !m_Controllers.empty()) used = &m_Controllers.front();
    if (!used) return {};
    // Controllers count y downward; the game's directions point y up.
    return {used->m_Axes[static_cast<std::size_t>(Controller_Axis::Left_X)],
            -used->m_Axes[static_cast<std::size_t>(Controller_Axis::Left_Y)]};
}

bool Input_System::Is_Controller_Button_Down(Controller_Button button) const
{
    auto index = static_cast<std::size_t>(button);
    // A negative value turns into a huge index in the cast, so this one comparison covers both
    // ends of the range.
    if (index >= k_Controller_Button_Count) return false;
    for (const Controller_State& controller : m_Controllers)
        if (controller.m_Down.test(index)) return true;
    return false;
}

// The flags are pooled over all controllers but set per controller, so a press on a second one is
// reported even while the first holds the same button.
bool Input_System::Was_Controller_Button_Pressed(Controller_Button button) const
{
    auto index = static_cast<std::size_t>(button);
    return index < k_Controller_Button_Count && m_Controller_Pressed.test(index);
}

bool Input_System::Was_Controller_Button_Released(Controller_Button button) const
{
    auto index = static_cast<std::size_t>(button);
    return index < k_Controller_Button_Count && m_Controller_Released.test(index);
}

bool Input_System::Is_Pointer_Over_UI() const
{
    // Until some pointer or mouse position is known the answer is false, rather than a test of the
    // point (0, 0).
    return m_Has_Pointer_Position && Is_Point_Over_UI(m_Pointer_Position);
}

bool Input_System::Is_Point_Over_UI(Vec2 window_Point) { return UI_Canvas::Is_Point_Over_Any_Canvas(window_Point); }

void Input_System::Start_Recording()
{
    if (m_Keys_Down.any() || m_Primary_Down)
        Log::Warning("input recording started while input is held; a replay starts with nothing held");
    m_Recording = true;
    m_Record.Clear();
    // m_Frame already names the next frame to begin, which becomes log frame 0. The events added
    // below go into that frame ahead of its own input, so a replay sets the scene before anything
    // is pressed.
    m_Record_Start = m_Frame;
    // Layout and hit testing follow the window size and the safe area, so a replay starts from the
    // recorded ones.
    m_Record.Add(0, Input_Event::Window_Resized(Screen::Get_Size()));
    // Compared with empty margins, so only halves that are not zero are written. This matches
    // Start_Replay, which resets the safe area to empty first.
    for (const Input_Event& event : Safe_Area_Changes({}, Screen::Get_Safe_Area())) m_Record.Add(0, event);
    if (m_Has_Mouse) m_Record.Add(0, Input_Event::Mouse_Move(m_Mouse_Position));
}

// The log is kept and can be read through Get_Recording until the next Start_Recording clears it.
void Input_System::Stop_Recording() { m_Recording = false; }

// Held input is dropped without release events. The pressed and released flags are left alone
// here, because the next Frame_Begin clears them before it applies log frame 0.
void Input_System::Start_Replay(Input_Log log)
{
    m_Replay = std::move(log);
    m_Replaying = true;
    m_Replay_Start = m_Frame;
    // A replay starts from nothing held, as its recording did.
    m_Pointers.clear();
    m_Has_Primary = false;
    m_Primary_Down = false;
    m_Keys_Down.reset();
    m_Mouse_Down.fill(false);
    m_Controllers.clear();
    m_Last_Controller = 0;
    m_Has_Mouse = false;
    m_Has_Pointer_Position = false;
    m_Mouse_Position = {};
    m_Pointer_Position = {};
    m_Injected.clear();
    // A log names the safe area only where there was one.
    Screen::Set_Safe_Area({});
}

// Frame_Begin calls this before it picks its source, so clearing the flag is enough to make that
// same frame live.
void Input_System::Stop_Replay()
{
    m_Replaying = false;
    m_Replay.Clear();
}

} // namespace engine
