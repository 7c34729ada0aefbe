// The game's static helpers: time stamps, time texts, the int-list codec, rounding and grid directions.
#pragma once

#include "core/Enums_type.h"
#include "engine/Date_Time.h"
#include "engine/Engine.h"
#include "engine/Math_Types.h"
#include "engine/Tween.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Particle_Effect;
class Sprite_Renderer;
class UI_Rect;
class UI_Text;
class World_Text;
} // namespace engine

// Static helpers shared by many screens and rules.
class MyExtensions {
public:
    MyExtensions() = delete;

    // Time stamps count from 1970-01-01 00:00:00 of the local clock with no zone conversion, and cut
    // fractions toward the past, also before 1970 (-0.5 s is stamp -1).
    static std::int64_t Get_TimeStamp(engine::Date_Time date_time);
    static std::int64_t Get_TimeStamp_Seconds(engine::Date_Time date_time);
    // The stamp of the local midnight that starts the day.
    static std::int64_t Get_TimeStamp_Not_Second(engine::Date_Time date_time);
    static std::int64_t Get_TimeStamp_Day(engine::Date_Time date_time);
    // Saturates at the ends of the Date_Time range (only a damaged stamp gets there).
    static engine::Date_Time TimeStamp_To_Date(std::int64_t time_stamp);
    // Midnights between the two days: 23:59 to 00:01 of the next day is 1.
    static std::int64_t Get_Sub_Day(engine::Date_Time date_time_1, engine::Date_Time date_time_2);
    static std::int64_t Get_Sub_Second(engine::Date_Time date_time_1, engine::Date_Time date_time_2);

    // "MM:SS" of a duration with whole hours dropped (3700 s is "01:40"). A negative duration, such as
    // a countdown that ran past its end, shows as "00:00".
    static std::string Format_Time(std::int64_t seconds);
    // "HH:MM:SS" with whole days dropped (90061 s is "01:01:01"); negative shows as "00:00:00".
    static std::string Format_Time_Hour(std::int64_t seconds);

    // Decimal numbers joined by "|"; an empty list gives "".
    static std::string Convert_ListInt_To_String(std::span<const int> list);
    // Splits on "|" and keeps every piece that is a whole number in int range (surrounding blanks and
    // a leading '+' allowed). Empty pieces are skipped quietly; any other bad piece is logged and skipped.
    static std::vector<int> Convert_String_To_ListInt(std::string_view input);
    // Appends `value` read as one piece by the rules above; false when it was skipped.
    static bool Add_String_To_ListInt(std::vector<int>& data, std::string_view value);

    // Strictly inside the rectangle with lower-left corner point_a and upper-right corner point_b; a
    // point on the border is outside.
    static bool Find_Point_In_Rectangle(engine::Vec2 point_a, engine::Vec2 point_b, engine::Vec2 point_check);
    // Nearest whole number with halves away from zero (2.5 -> 3, -2.5 -> -3). NaN gives 0 and values
    // beyond int range give the nearest int limit, so a corrupt position cannot cause undefined behaviour.
    static int Round_To_Int_Neareast(float value);
    static engine::Vec2_Int To_Vector2Int(engine::Vec2 v);

    // Straight direction from one tile to another: horizontal first (x of both rounded), then up or
    // down; equal tiles give Bottom. Never a diagonal.
    static Type_Direction Get_Type_Direction(engine::Vec3 from, engine::Vec3 target);
    // One tile from `from` toward a straight direction (others do not step), x and y rounded, z kept.
    static engine::Vec3 Get_Straight_Pos(engine::Vec3 from, Type_Direction direction);
    // Quarter turn clockwise (Top -> Right -> Bottom -> Left -> Top); other directions unchanged.
    static Type_Direction Get_Corner_Direction_By_Clock(Type_Direction direction);
    // Quarter turn counter-clockwise (Top -> Left -> Bottom -> Right -> Top); other directions unchanged.
    static Type_Direction Get_Corner_Direction_By_Reflect_Clock(Type_Direction direction);

    // Uniform in-place shuffle with the game's one generator (so a seed fixes every shuffle too).
    template <class T>
    static void Shuffle(std::vector<T>& list)
    {
        engine::Engine::Get().Get_Random().Shuffle(list);
    }

    // Null-safe object helpers.
    static void Set_Active(engine::Scene_Object* object, bool is_Active);
    // From the last child to the first.
    static void Destroy_All_Children(engine::Scene_Object* object);
    // False when either is missing; otherwise whether both are the same room.
    static bool Equal_Id_Room(const engine::Component* room_Controller, const engine::Component* other_Room);

    // Uniform scale from `start` to `end`; the form with `done` is linear and calls it at the end.
    static engine::Tween Play_Anim_Scale(const engine::Life_Owner& owner, engine::Scene_Object* target, float start,
                                         float end, double duration);
    static engine::Tween Play_Anim_Scale(const engine::Life_Owner& owner, engine::Scene_Object* target, float start,
                                         float end, double duration, std::function<void()> done);
    // The collect pop above a building that yields coins or energy: grow while rising, settle, shrink.
    static engine::Sequence Play_Anim_Collect_Tween(const engine::Life_Owner& owner, engine::Scene_Object* target,
                                                    std::function<void()> action_Done,
                                                    engine::Vec3 default_Pos = {});
    // World texts take only a non-empty value; interface texts take any, the empty one included.
    static void Set_Text(engine::World_Text* text, std::string_view value);
    static void Set_Text(engine::UI_Text* text, std::string_view value);
    static void Set_Text(engine::UI_Text* text, int value);
    // "MM:SS" and "HH:MM:SS" of a duration into a text; nothing when the text is missing.
    static void Set_Text_To_Time(engine::UI_Text* input, std::int64_t current_Time);
    static void Set_Text_To_Time_Hour(engine::UI_Text* input, std::int64_t current_Time);

    // Whether the pointer is over an element of the interface.
    static bool Is_Pointer_Over_UI_Object();
    // Tints the picture (the game's materials are plain colours); nothing when it is missing.
    static void Update_Color_Materal(engine::Sprite_Renderer* renderer, engine::Color color);

    static void Play_Effect(engine::Particle_Effect* effect);
    // Shows or hides the effect's object; shown, it plays, and with auto-hide it hides again after its
    // duration of game time.
    static void PLay_Effect(engine::Particle_Effect* m_Effect_Upgrade, bool is_Active, bool is_Auto_Hide);

    // One edge of an interface rectangle: left and bottom as given, right and top negated.
    static void SetLeft(engine::UI_Rect* rt, float left);
    static void SetRight(engine::UI_Rect* rt, float right);
    static void SetTop(engine::UI_Rect* rt, float top);
    static void SetBottom(engine::UI_Rect* rt, float bottom);

    // Kills without completing.
    static void Do_Kill(engine::Tween& tween) { tween.Kill(false); }
    static void Do_Kill(engine::Sequence& sequence) { sequence.Kill(false); }
};
