// The pure helpers of MyExtensions: stamps over Date_Time, time texts, the list codec and grid rounding.
#include "core/MyExtensions.h"

#include "engine/Input_System.h"
#include "engine/Particle_Effect.h"
#include "engine/Sprite_Renderer.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "engine/World_Text.h"

#include "engine/Log.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace {

// Turns local clock times into second and day stamps, formats durations, reads and writes int
// lists, rounds positions to tiles, and wraps engine calls on scene objects. Nothing here is
// stored between calls. The conversions to stamps rest on Floor_Div, both list readers share
// Parse_Int_Piece and so accept the same spellings, and the tile helpers share one rounding rule
// through To_Vector2Int. The object helpers test for null first and then for Is_Alive, and quietly
// do nothing when either test fails.
constexpr std::int64_t Floor_Div(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // Division truncates toward zero, so an inexact negative quotient comes out one too high: -500
    // / 1000 gives 0 with a remainder, and this step makes it -1. Exact quotients such as -1000 /
    // 1000 are left alone.
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

constexpr std::string_view k_Blanks = " \t\r\n";

// Reads one list piece; answers the reason it is not an int, or nullptr.
const char* Parse_Int_Piece(std::string_view piece, int& out)
{
    const std::size_t first = piece.find_first_not_of(k_Blanks);
    if (first == std::string_view::npos) return "not a whole number";
    // A non-blank character exists here, so find_last_not_of cannot fail. For " 42" plus a tab,
    // first is 1, the last is 2, and the length is 2.
    piece = piece.substr(first, piece.find_last_not_of(k_Blanks) - first + 1);
    // std::from_chars takes a minus but no plus, so one plus is dropped by hand. "+-5" keeps its
    // plus and is therefore rejected instead of being read as -5; a lone "+" fails as well.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error == std::errc::result_out_of_range) return "out of int range";
    // Parsing stops at the first character that does not fit, so "12a" yields 12 without an error;
    // only comparing end with the end of the piece rejects it.
    if (error != std::errc{} || end != piece.data() + piece.size()) return "not a whole number";
    // Written only on success, so a failed read leaves the caller's value as it was.
    out = value;
    return nullptr;
}

} // namespace

std::int64_t MyExtensions::Get_TimeStamp(engine::Date_Time date_time)
{
    return Floor_Div(date_time.m_Local_Ms, engine::Date_Time::k_Ms_Per_Second);
}

std::int64_t MyExtensions::Get_TimeStamp_Seconds(engine::Date_Time date_time)
{
    return Get_TimeStamp(date_time);
}

std::int64_t MyExtensions::Get_TimeStamp_Not_Second(engine::Date_Time date_time)
{
    return Get_TimeStamp(date_time.Get_Date());
}

std::int64_t MyExtensions::Get_TimeStamp_Day(engine::Date_Time date_time)
{
    return Floor_Div(date_time.m_Local_Ms, engine::Date_Time::k_Ms_Per_Day);
}

engine::Date_Time MyExtensions::TimeStamp_To_Date(std::int64_t time_stamp)
{
    constexpr std::int64_t k_Ms_Per_Second = engine::Date_Time::k_Ms_Per_Second;
    constexpr std::int64_t k_Max_Stamp = std::numeric_limits<std::int64_t>::max() / k_Ms_Per_Second;
    // Clamping comes before the multiplication, because a product beyond int64 would be signed
    // overflow, which is undefined.
    const std::int64_t stamp = std::clamp(time_stamp, -k_Max_Stamp, k_Max_Stamp);
    return engine::Date_Time::From_Local_Ms(stamp * k_Ms_Per_Second);
}

std::int64_t MyExtensions::Get_Sub_Day(engine::Date_Time date_time_1, engine::Date_Time date_time_2)
{
    // First minus second, so the later date goes first for a positive count; swapping the
    // arguments flips the sign.
    return Get_TimeStamp_Day(date_time_1) - Get_TimeStamp_Day(date_time_2);
}

std::int64_t MyExtensions::Get_Sub_Second(engine::Date_Time date_time_1, engine::Date_Time date_time_2)
{
    // Each stamp is within int64 / 1000, so the difference cannot overflow.
    return Get_TimeStamp_Seconds(date_time_1) - Get_TimeStamp_Seconds(date_time_2);
}

std::string MyExtensions::Format_Time(std::int64_t seconds)
{
    const std::int64_t duration = std::max<std::int64_t>(seconds, 0);
    char text[8];
    // For 3700, 3700 / 60 is 61 and 61 % 60 leaves 1 minute, while 3700 % 60 leaves 40 seconds.
    // Both fields stay below 60, so five characters and the terminator fit the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(duration / 60 % 60),
                  static_cast<int>(duration % 60));
    return text;
}

std::string MyExtensions::Format_Time_Hour(std::int64_t seconds)
{
    const std::int64_t duration = std::max<std::int64_t>(seconds, 0);
    char text[12];
    // For 90061, the hours are 25 % 24 = 1, the minutes 1501 % 60 = 1 and the seconds 1.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(duration / 3600 % 24),
                  static_cast<int>(duration / 60 % 60), static_cast<int>(duration % 60));
    return text;
}

std::string MyExtensions::Convert_ListInt_To_String(std::span<const int> list)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += '|';
        text += std::to_string(list[i]);
    }
    return text;
}

std::vector<int> MyExtensions::Convert_String_To_ListInt(std::string_view input)
{
    std::vector<int> list;
    std::size_t start = 0;
    // Taking the last piece sets start to size + 1, which ends the loop. For "5||7" start runs 0,
    // 2, 3 and then 5, giving the pieces "5", "" and "7".
    while (start <= input.size()) {
        std::size_t bar = input.find('|', start);
        if (bar == std::string_view::npos) bar = input.size();
        const std::string_view piece = input.substr(start, bar - start);
        int value = 0;
        if (!piece.empty()) {
            if (const char* error = Parse_Int_Piece(piece, value)) {
                engine::Log::Warning("value = ", piece, " | ", error, " (in int list \"", input, "\"; skipped)");
            } else {
                // Skipped pieces leave no gap, so a number's index can differ from its piece's:
                // "5|x|7" gives {5, 7}.
                list.push_back(value);
            }
        }
        start = bar + 1;
    }
    return list;
}

bool MyExtensions::Add_String_To_ListInt(std::vector<int>& data, std::string_view value)
{
    if (value.empty()) return false;
    int number = 0;
    // The text is not split here, so "1|2" is one bad piece and adds nothing.
    if (const char* error = Parse_Int_Piece(value, number)) {
        engine::Log::Warning("value = ", value, " | ", error, " (skipped)");
        return false;
    }
    data.push_back(number);
    return true;
}

bool MyExtensions::Find_Point_In_Rectangle(engine::Vec2 point_a, engine::Vec2 point_b, engine::Vec2 point_check)
{
    // The corners must be in order; if point_a is right of or above point_b, no point passes.
    return point_a.x < point_check.x && point_check.x < point_b.x && point_a.y < point_check.y &&
           point_check.y < point_b.y;
}

int MyExtensions::Round_To_Int_Neareast(float value)
{
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const float rounded = std::round(value);
    // INT_MAX has no exact float, so the test is against 2^31, the first float past the range,
    // with >=. The lower limit -2^31 is exactly INT_MIN, so there a strict < is enough.
    if (rounded >= 0x1p31f) return INT_MAX;
    if (rounded < -0x1p31f) return INT_MIN;
    return static_cast<int>(rounded);
}

engine::Vec2_Int MyExtensions::To_Vector2Int(engine::Vec2 v)
{
    return {Round_To_Int_Neareast(v.x), Round_To_Int_Neareast(v.y)};
}

Type_Direction MyExtensions::Get_Type_Direction(engine::Vec3 from, engine::Vec3 target)
{
    const engine::Vec2_Int from_tile = To_Vector2Int(from.XY());
    const engine::Vec2_Int target_tile = To_Vector2Int(target.XY());
    // A column difference wins however large the row difference is: (0, 0) to (1, 5) is Right.
    // From (1.4, 2) to (0.6, 5) both x round to 1, so y decides and the answer is Top.
    if (from_tile.x != target_tile.x) {
        return from_tile.x < target_tile.x ? Type_Direction::Right : Type_Direction::Left;
    }
    return target_tile.y > from_tile.y ? Type_Direction::Top : Type_Direction::Bottom;
}

engine::Vec3 MyExtensions::Get_Straight_Pos(engine::Vec3 from, Type_Direction direction)
{
    engine::Vec2 pos = from.XY();
    switch (direction) {
    case Type_Direction::Top: pos.y += 1.0f; break;
    case Type_Direction::Bottom: pos.y -= 1.0f; break;
    case Type_Direction::Left: pos.x -= 1.0f; break;
    case Type_Direction::Right: pos.x += 1.0f; break;
    default: break;
    }
    // Rounding follows the step, which matters on halves: x = 0.5 going Left becomes -0.5 and
    // rounds to -1, while rounding first would give 0.
    const engine::Vec2_Int tile = To_Vector2Int(pos);
    return {static_cast<float>(tile.x), static_cast<float>(tile.y), from.z};
}

Type_Direction MyExtensions::Get_Corner_Direction_By_Clock(Type_Direction direction)
{
    switch (direction) {
    case Type_Direction::Top: return Type_Direction::Right;
    case Type_Direction::Right: return Type_Direction::Bottom;
    case Type_Direction::Bottom: return Type_Direction::Left;
    case Type_Direction::Left: return Type_Direction::Top;
    default: return direction;
    }
}

Type_Direction MyExtensions::Get_Corner_Direction_By_Reflect_Clock(Type_Direction direction)
{
    switch (direction) {
    case Type_Direction::Top: return Type_Direction::Left;
    case Type_Direction::Left: return Type_Direction::Bottom;
    case Type_Direction::Bottom: return Type_Direction::Right;
    case Type_Direction::Right: return Type_Direction::Top;
    default: return direction;
    }
}

void MyExtensions::Set_Active(engine::Scene_Object* object, bool is_Active)
{
    if (object && object->Is_Alive()) object->Set_Active(is_Active);
}

void MyExtensions::Destroy_All_Children(engine::Scene_Object* object)
{
    if (!object || !object->Is_Alive()) return;
    const auto& children = object->Get_Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->Is_Alive()) (*it)->Destroy();
}

bool MyExtensions::Equal_Id_Room(const engine::Component* room_Controller, const engine::Component* other_Room)
{
    // Without this test two null pointers would compare equal and pass for the same room.
    if (!room_Controller || !other_Room || !room_Controller->Is_Alive() || !other_Room->Is_Alive()) return false;
    // Compares the addresses of the components; no id is read.
    return room_Controller == other_Room;
}

engine::Tween MyExtensions::Play_Anim_Scale(const engine::Life_Owner& owner, engine::Scene_Object* target, float start,
                                            float end, double duration)
{
    if (!target || !target->Is_Alive()) return {};
    // Scale is given only the end value, so the start value has to be on the target beforehand.
    target->Set_Local_Scale(start);
    return engine::Engine::Get().Get_Tweens().Scale(owner, *target, end, duration);
}

engine::Tween MyExtensions::Play_Anim_Scale(const engine::Life_Owner& owner, engine::Scene_Object* target, float start,
                                            float end, double duration, std::function<void()> done)
{
    engine::Tween tween = Play_Anim_Scale(owner, target, start, end, duration);
    // For a missing target this is a default-constructed Tween, and the calls below are still made
    // on it.
    tween.Set_Ease(engine::Ease::Linear);
    if (done) tween.On_Complete(std::move(done));
    return tween;
}

engine::Sequence MyExtensions::Play_Anim_Collect_Tween(const engine::Life_Owner& owner, engine::Scene_Object* target,
                                                       std::function<void()> action_Done, engine::Vec3 default_Pos)
{
    if (!target || !target->Is_Alive()) return {};
    using engine::Ease;
    engine::Tween_Manager& tweens = engine::Engine::Get().Get_Tweens();
    // Position and scale are reset first, so a replay does not start from where an earlier run
    // left the target.
    target->Set_Local_Position(default_Pos);
    target->Set_Local_Scale(0.0f);
    const float x = default_Pos.x;
    const float y = default_Pos.y;
    engine::Sequence sequence = tweens.Create_Sequence(owner);
    // Each Append opens a step and the Join after it runs alongside, so the steps of 0.5, 0.25 and
    // 0.25 add up to 1.0. The heights are offsets from default_Pos, not from the previous step.
    sequence.Append(tweens.Move_Local(owner, *target, {x, y + 0.325f, 0.0f}, 0.5).Set_Ease(Ease::Linear))
        .Join(tweens.Scale(owner, *target, 1.1f, 0.5))
        .Append(tweens.Move_Local(owner, *target, {x, y + 0.55f, 0.0f}, 0.25).Set_Ease(Ease::Linear))
        .Join(tweens.Scale(owner, *target, 1.0f, 0.25))
        .Append(tweens.Move_Local(owner, *target, {x, y + 0.65f, 0.0f}, 0.25).Set_Ease(Ease::Linear))
        .Join(tweens.Scale(owner, *target, 0.0f, 0.25));
    if (action_Done) sequence.On_Complete(std::move(action_Done));
    return sequence;
}

void MyExtensions::Set_Text(engine::World_Text* text, std::string_view value)
{
    if (text && text->Is_Alive() && !value.empty()) text->Set_Text(value);
}

void MyExtensions::Set_Text(engine::UI_Text* text, std::string_view value)
{
    if (text && text->Is_Alive()) text->Set_Text(value);
}

// The temporary string lives until the call returns, so the view passed on stays valid during it.
void MyExtensions::Set_Text(engine::UI_Text* text, int value) { Set_Text(text, std::to_string(value)); }

void MyExtensions::Set_Text_To_Time(engine::UI_Text* input, std::int64_t current_Time)
{
    if (input && input->Is_Alive()) input->Set_Text(Format_Time(current_Time));
}

void MyExtensions::Set_Text_To_Time_Hour(engine::UI_Text* input, std::int64_t current_Time)
{
    if (input && input->Is_Alive()) input->Set_Text(Format_Time_Hour(current_Time));
}

bool MyExtensions::Is_Pointer_Over_UI_Object()
{
    auto* input = engine::Engine::Get().Get_System<engine::Input_System>();
    // Without an input system the pointer counts as not over the interface.
    return input && input->Is_Pointer_Over_UI();
}

void MyExtensions::Update_Color_Materal(engine::Sprite_Renderer* renderer, engine::Color color)
{
    if (renderer && renderer->Is_Alive()) renderer->Set_Color(color);
}

void MyExtensions::Play_Effect(engine::Particle_Effect* effect)
{
    if (effect && effect->Is_Alive()) effect->Play();
}

void MyExtensions::PLay_Effect(engine::Particle_Effect* m_Effect_Upgrade, bool is_Active, bool is_Auto_Hide)
{
    if (!m_Effect_Upgrade || !m_Effect_Upgrade->Is_Alive()) return;
    engine::Scene_Object& object = m_Effect_Upgrade->Get_Object();
    object.Set_Active(is_Active);
    // Hiding ends here, so it neither plays the effect nor schedules a delayed call.
    if (!is_Active) return;
    m_Effect_Upgrade->Play();
    if (is_Auto_Hide) {
        // The callback runs later, when the object may be gone, so it holds a handle instead of a
        // pointer; Get then gives null and nothing is hidden.
        engine::Handle<engine::Scene_Object> shown = object;
        engine::Engine::Get().Get_Tweens().Delayed_Call(*m_Effect_Upgrade, m_Effect_Upgrade->Get_Duration(), [shown] {
            if (engine::Scene_Object* target = shown.Get()) target->Set_Active(false);
        });
    }
}

void MyExtensions::SetLeft(engine::UI_Rect* rt, float left)
{
    if (rt && rt->Is_Alive()) rt->Set_Left(left);
}

void MyExtensions::SetRight(engine::UI_Rect* rt, float right)
{
    // The value is passed on unchanged; the negation the header mentions is not done here.
    if (rt && rt->Is_Alive()) rt->Set_Right(right);
}

void MyExtensions::SetTop(engine::UI_Rect* rt, float top)
{
    if (rt && rt->Is_Alive()) rt->Set_Top(top);
}

void MyExtensions::SetBottom(engine::UI_Rect* rt, float bottom)
{
    if (rt && rt->Is_Alive()) rt->Set_Bottom(bottom);
}
