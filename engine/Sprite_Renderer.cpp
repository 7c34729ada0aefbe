// Sprite placement: pivot, world scale and mirroring, rotation, and the atlas lookup by name.
#include "engine/Sprite_Renderer.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Sprite_Atlas.h"

namespace engine {

namespace {

// Works out which atlas frame a renderer shows and where it lies in the world. Get_Frame resolves
// the frame, Build_Command turns it and the object's transform into a draw command, and both
// drawing and Get_Bounds use that command, so the box matches the picture. A name is resolved on
// demand rather than when set, so it may be set before an atlas is active.
Vec2 Rotate_About(Vec2 point, Vec2 centre, float degrees)
{
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Vec2 d = point - centre;
    // Positive angles turn from the x axis towards the y axis: (1, 0) about the origin by 90
    // degrees becomes (0, 1).
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

} // namespace

void Sprite_Renderer::Set_Sprite(std::string_view name)
{
    m_Sprite_Name = name;
    m_Missing_Reported = false;
    // Get_Frame prefers a frame set directly, so the old one has to go or the new name would have
    // no effect.
    m_Frame = nullptr;
    m_Found_Frame = nullptr;
    m_Found_In = nullptr;
}

void Sprite_Renderer::Set_Frame(const Sprite_Frame* frame)
{
    m_Frame = frame;
    m_Sprite_Name = frame ? frame->m_Name : std::string();
    m_Found_Frame = nullptr;
    m_Found_In = nullptr;
}

const Sprite_Frame* Sprite_Renderer::Get_Frame() const
{
    if (m_Frame) return m_Frame;
    if (m_Sprite_Name.empty()) return nullptr;
    const Sprite_Atlas* atlas = Sprite_Atlas::Get_Active();
    // A failed search is remembered too: the name is not looked up again until it or the active
    // atlas changes.
    if (atlas != m_Found_In) {
        m_Found_In = atlas;
        m_Found_Frame = atlas ? atlas->Find(m_Sprite_Name) : nullptr;
    }
    return m_Found_Frame;
}

bool Sprite_Renderer::Build_Command(Draw_Command& command) const
{
    const Sprite_Frame* frame = Get_Frame();
    if (!frame) return false;
    const Scene_Object& object = Get_Object();
    // An explicit size counts only when both sides are above 0; (3, 0) falls back to the frame's
    // own size.
    const Vec2 base = (m_Size.x > 0.0f && m_Size.y > 0.0f) ? m_Size : frame->Get_World_Size();
    const Vec2 scale = object.Get_Lossy_Scale();
    const bool flip_X = (scale.x < 0.0f) != m_Flip_X;
    const bool flip_Y = (scale.y < 0.0f) != m_Flip_Y;
    const Vec2 size{base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
    // Mirroring turns the picture about its pivot, so the pivot's place in the rectangle mirrors too.
    const Vec2 pivot{flip_X ? 1.0f - frame->m_Pivot.x : frame->m_Pivot.x,
                     flip_Y ? 1.0f - frame->m_Pivot.y : frame->m_Pivot.y};
    const Vec2 position = object.Get_Position_2D();

    command = Make_Command(Draw_Kind::Sprite);
    command.m_Sprite = frame;
    // At position x 10 with width 4 and pivot x 0.25, the left edge is 10 - 1 = 9; mirrored, the
    // pivot becomes 0.75 and the edge 7.
    command.m_Rect = {position.x - pivot.x * size.x, position.y - pivot.y * size.y, size.x, size.y};
    command.m_Pivot_Point = position;
    command.m_Rotation = object.Get_Rotation();
    command.m_Flip_X = flip_X;
    command.m_Flip_Y = flip_Y;
    command.m_Sliced = m_Draw_Mode == Sprite_Draw_Mode::Sliced && frame->m_Has_Slice;
    command.m_Color = m_Color.With_Alpha(m_Color.a * m_Alpha);
    command.m_Fill_Method = m_Fill_Method;
    command.m_Fill_Amount = m_Fill_Amount;
    return true;
}

void Sprite_Renderer::Emit_World_Commands(Draw_List& list)
{
    Draw_Command command;
    if (Build_Command(command)) {
        // A fully transparent sprite adds no command, but it was found, so the missing-sprite
        // warning is skipped as well.
        if (command.m_Color.a > 0.0f) list.Add(std::move(command));
        return;
    }
    // Said once per renderer and atlas here (and once per run in the log), not once per picture.
    const Sprite_Atlas* atlas = Sprite_Atlas::Get_Active();
    if (m_Sprite_Name.empty() || (m_Missing_Reported && m_Missing_Reported_For == atlas)) return;
    m_Missing_Reported = true;
    m_Missing_Reported_For = atlas;
    if (!atlas)
        Log::Warning_Once("sprite atlas missing", "no sprite atlas is loaded, so sprites are not drawn");
    else
        Log::Warning_Once("sprite missing: " + m_Sprite_Name, "sprite '", m_Sprite_Name,
                          "' is not in the atlas; it is not drawn (first asked for by object '",
                          Get_Object().Get_Name(), "')");
}

Rect Sprite_Renderer::Get_Bounds() const
{
    Draw_Command command;
    if (!Build_Command(command)) return {};
    const Rect& r = command.m_Rect;
    if (command.m_Rotation == 0.0f) return r;
    float min_X = 1e30f, min_Y = 1e30f, max_X = -1e30f, max_Y = -1e30f;
    // Turning all four corners and keeping the extremes gives the enclosing box: a 2x4 picture
    // turned 90 degrees yields one of 4x2.
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.Right(), r.y}, Vec2{r.x, r.Top()}, Vec2{r.Right(), r.Top()}}) {
        Vec2 p = Rotate_About(corner, command.m_Pivot_Point, command.m_Rotation);
        min_X = std::min(min_X, p.x);
        min_Y = std::min(min_Y, p.y);
        max_X = std::max(max_X, p.x);
        max_Y = std::max(max_Y, p.y);
    }
    return {min_X, min_Y, max_X - min_X, max_Y - min_Y};
}

} // namespace engine
