// Making pictures: collecting and ordering draw commands, and the SDL and null backends that draw them.
#include "engine/Render_System.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Pixel_Page.h"
#include "engine/Sdl_Text_Shaper.h"
#include "engine/Sprite_Atlas.h"
#include "engine/Text_Shaper.h"
#include "engine/Text_Texture_Cache.h"
#include "engine/Web_Platform.h"

namespace engine {

class Render_System::Backend {
public:
    virtual ~Backend() = default;
    virtual bool Is_Null() const = 0;
    virtual void Draw(const Draw_List& list, const std::vector<std::uint32_t>& world,
                      const std::vector<std::uint32_t>& screen, Render_Stats& stats) = 0;
    virtual void Present() = 0;
    virtual bool Save_Png(const std::string& path, std::string& error) const = 0;
    virtual Vec2_Int Get_Output_Size() const = 0;
    virtual std::string Get_Name() const = 0;
    virtual const Text_Texture_Cache* Get_Text_Cache() const { return nullptr; }
};

namespace {

constexpr float k_Pi = 3.14159265358979f;

// Headless: nothing is drawn and nothing is kept.
class Null_Backend final : public Render_System::Backend {
public:
    bool Is_Null() const override { return true; }
    void Draw(const Draw_List&, const std::vector<std::uint32_t>&, const std::vector<std::uint32_t>&,
              Render_Stats&) override
    {
    }
    void Present() override {}
    bool Save_Png(const std::string&, std::string& error) const override
    {
        error = "there is no picture to save: the game runs without a window";
        return false;
    }
    Vec2_Int Get_Output_Size() const override { return Screen::Get_Size(); }
    std::string Get_Name() const override { return "null"; }
};

SDL_Color To_Sdl(Color color)
{
    // Clamped before scaling, so 1.2 gives 255 instead of wrapping round; rounded rather than cut,
    // so 0.5 gives 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Where command coordinates land in the picture: through the camera for the world, unchanged for
// the screen.
struct View {
    bool m_World = true;
    Vec2 m_Center;
    float m_Pixels_Per_Unit = 1.0f;
    Vec2 m_Half_Screen;
    Rect m_Visible;   // world rectangle in view

    // From command coordinates to pixels. World y grows upward and pixel y downward, hence the
    // minus: in a 1280 by 720 picture at 72 pixels per unit, a point one unit right of and above
    // the camera centre lands on (712, 288).
    Vec2 Map(Vec2 p) const
    {
        if (!m_World) return p;
        return {m_Half_Screen.x + (p.x - m_Center.x) * m_Pixels_Per_Unit,
                m_Half_Screen.y - (p.y - m_Center.y) * m_Pixels_Per_Unit};
    }
    // Turns counter-clockwise as seen on screen; screen y grows downward, so the sign flips there.
    Vec2 Turn(Vec2 p, Vec2 pivot, float c, float s) const
    {
        const Vec2 d = p - pivot;
        if (m_World) return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
        // A quarter turn (c 0, s 1) takes a point 10 pixels right of the pivot to 10 pixels above
        // it, at pivot.y - 10.
        return {pivot.x + d.x * c + d.y * s, pivot.y - d.x * s + d.y * c};
    }
};

// A rectangle of a command, addressed in the picture's own frame: u from its left, t from its bottom,
// both 0..1, before mirroring; Place answers the pixel where such a point is drawn.
struct Placement {
    // Borrowed: the view must outlive the placement.
    const View* m_View = nullptr;
    Rect m_Rect;
    bool m_Flip_X = false;
    bool m_Flip_Y = false;
    bool m_Turned = false;
    float m_Cos = 1.0f;
    float m_Sin = 0.0f;
    Vec2 m_Pivot;

    Placement(const View& view, const Draw_Command& command, Rect rect) : m_View(&view), m_Rect(rect)
    {
        m_Flip_X = command.m_Flip_X;
        m_Flip_Y = command.m_Flip_Y;
        // Unturned commands skip the trigonometry. Add_Patch also reads m_Turned to choose its
        // triangles.
        if (command.m_Rotation != 0.0f) {
            m_Turned = true;
            const float radians = command.m_Rotation * k_Pi / 180.0f;
            m_Cos = std::cos(radians);
            m_Sin = std::sin(radians);
            m_Pivot = command.m_Pivot_Point;
        }
    }

    Vec2 Place(float u, float t) const
    {
        // Only the position is mirrored while callers keep their texture coordinates, and that is
        // what turns the picture round. It happens before the turn, so the mirror axis is the
        // middle of the rectangle and not the pivot.
        if (m_Flip_X) u = 1.0f - u;
        if (m_Flip_Y) t = 1.0f - t;
        // World rectangles start at their bottom edge and screen ones at their top edge, so on
        // screen t = 1 gives m_Rect.y.
        Vec2 p = m_View->m_World ? Vec2{m_Rect.x + u * m_Rect.width, m_Rect.y + t * m_Rect.height}
                                 : Vec2{m_Rect.x + u * m_Rect.width, m_Rect.y + (1.0f - t) * m_Rect.height};
        // The pivot is in command coordinates, so the turn must come before Map.
        if (m_Turned) p = m_View->Turn(p, m_Pivot, m_Cos, m_Sin);
        return m_View->Map(p);
    }
};

// Part of a texture in the same u/t frame (t from the bottom), as 0..1 texture coordinates.
struct Source {
    // Texture v grows downward, so the top edge has the smaller v. The defaults show the whole
    // texture.
    float m_U0 = 0.0f, m_V_Top = 0.0f, m_U1 = 1.0f, m_V_Bottom = 1.0f;

    SDL_FPoint At(float u, float t) const
    {
        return {m_U0 + (m_U1 - m_U0) * u, m_V_Bottom + (m_V_Top - m_V_Bottom) * t};
    }
};

// One drawable box of a picture: where it goes (u/t of the command rectangle) and what it shows
// (u/t of the source).
struct Patch {
    // Two separate frames, because a nine-slice corner covers a different share of the box than of
    // the picture.
    float m_U0, m_T0, m_U1, m_T1;   // in the command rectangle
    float m_S0, m_R0, m_S1, m_R1;   // in the source
};

// Above a size, texts snap to steps of an eighth of an octave (about 9 %) and the picture is scaled to
// the exact size, so a zoom or a text that pops in (a countdown) makes a few pictures rather than one
// per frame. World texts snap from 24 pixels; interface texts, read closely, only from 48.
int Snapped_Shaping_Size(float pixel_Size, float snap_From)
{
    if (pixel_Size <= snap_From) return Sdl_Text_Shaper::Get_Shaping_Size(pixel_Size);
    const float step = std::round(std::log2(pixel_Size) * 8.0f) / 8.0f;
    return Sdl_Text_Shaper::Get_Shaping_Size(std::exp2(step));
}

struct Atlas_Page {
    SDL_Texture* m_Texture = nullptr;
    Vec2_Int m_Size;
    bool m_Tried = false;   // loaded, or failed and said so, once
};

class Sdl_Backend final : public Render_System::Backend {
public:
    ~Sdl_Backend() override
    {
        if (m_Shaper && &Get_Active_Text_Shaper() == m_Shaper.get()) Set_Active_Text_Shaper(nullptr);
        m_Text_Cache.reset();
        m_Shaper.reset();
        Release_Pages();
        if (m_Kept) SDL_FreeSurface(m_Kept);
        if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
        if (m_Window) SDL_DestroyWindow(m_Window);
        if (m_Video_Started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(const Render_Options& options, std::string& error)
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("there is no display to open a window on (") + SDL_GetError() +
                    "); run with --headless to play without a window";
            return false;
        }
        m_Video_Started = true;
        // Without a display SDL quietly falls back to drawing nowhere; only take that when asked for.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            error = "there is no display to open a window on; run with --headless to play without a window";
            return false;
        }
        const Vec2_Int size{std::max(options.m_Size.x, 64), std::max(options.m_Size.y, 64)};
        Uint32 flags = SDL_WINDOW_RESIZABLE | (options.m_Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
        // A page's canvas takes the size the page gives it, in the device's own pixels, so a phone's
        // picture is sharp; pointers are scaled to match (Input_System).
        if (Web_Platform::Is_Browser()) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        m_Window = SDL_CreateWindow(options.m_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, flags);
        if (!m_Window) {
            error = std::string("cannot open the game window: ") + SDL_GetError();
            return false;
        }
        const char* driver_Hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (options.m_Software || (driver_Hint && std::string(driver_Hint) == "software")) {
            // Asked for software: also present without a GPU, which SDL would otherwise bring in to
            // show the software picture (and with it a GPU driver that tests do not want).
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        m_Keep_Pictures = options.m_Keep_Pictures;
        if (!options.m_Software) {
            Uint32 accelerated = SDL_RENDERER_ACCELERATED;
            if (options.m_Vsync) accelerated |= SDL_RENDERER_PRESENTVSYNC;
            m_Renderer = SDL_CreateRenderer(m_Window, -1, accelerated);
            // Without a GPU driver, OpenGL runs on a software rasteriser, which draws our pictures
            // slower than SDL's own software renderer and holds far more memory (its compiler and a
            // second copy of every texture). A renderer asked for by name is kept as it is.
            const std::string rasteriser = m_Renderer && !driver_Hint ? Software_Gl_Rasteriser() : std::string();
            if (!rasteriser.empty()) {
                Log::Info("drawing with the software renderer: OpenGL here is ", rasteriser, ", a software rasteriser");
                SDL_DestroyRenderer(m_Renderer);
                m_Renderer = nullptr;
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            }
        }
        if (!m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
        if (!m_Renderer) {
            error = std::string("cannot draw in the game window: ") + SDL_GetError();
            return false;
        }
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(m_Renderer, &info) == 0 && info.name) m_Name = info.name;
        m_Software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;

        std::string font_Error;
        m_Shaper = Sdl_Text_Shaper::Open(font_Error);
        if (m_Shaper) {
            Set_Active_Text_Shaper(m_Shaper.get());
            m_Text_Cache = std::make_unique<Text_Texture_Cache>(m_Renderer, *m_Shaper);
        } else {
            Log::Warning("texts are not drawn: ", font_Error);
        }
        Sync_Size();
        return true;
    }

    bool Is_Null() const override { return false; }
    Vec2_Int Get_Output_Size() const override { return m_Size; }
    std::string Get_Name() const override { return m_Name; }
    const Text_Texture_Cache* Get_Text_Cache() const override { return m_Text_Cache.get(); }

    void Draw(const Draw_List& list, const std::vector<std::uint32_t>& world, const std::vector<std::uint32_t>& screen,
              Render_Stats& stats) override
    {
        Sync_Size();
        Sync_Atlas();
        m_Stats = &stats;
        stats.m_Culled = 0;
        stats.m_Geometry_Calls = 0;
        SDL_RenderSetClipRect(m_Renderer, nullptr);

        const Camera* camera = Camera::Get_Main();
        const SDL_Color background = To_Sdl(camera ? camera->Get_Background_Color() : Color{0, 0, 0, 1});
        SDL_SetRenderDrawColor(m_Renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(m_Renderer);

        const auto& commands = list.Get_Commands();
        if (camera) {
            View view;
            view.m_World = true;
            view.m_Center = camera->Get_Center();
            view.m_Half_Screen = m_Size.To_Vec2() * 0.5f;
            view.m_Pixels_Per_Unit = static_cast<float>(m_Size.y) / (2.0f * camera->Get_Half_Height());
            view.m_Visible = camera->Get_Visible_World_Rect();
            for (std::uint32_t index : world) {
                const Draw_Command& command = commands[index];
                if (Is_Outside(command, view.m_Visible)) {
                    ++stats.m_Culled;
                    continue;
                }
                Draw_Command_In(view, command);
            }
        } else if (!world.empty()) {
            Log::Warning_Once("no camera", "there is no enabled camera, so the world is not drawn");
        }
        Flush();

        View screen_View;
        screen_View.m_World = false;
        m_Clips.clear();
        m_Clip_Empty = false;
        for (std::uint32_t index : screen) {
            const Draw_Command& command = commands[index];
            if (command.m_Kind == Draw_Kind::Clip_Push) Push_Clip(command.m_Rect);
            else if (command.m_Kind == Draw_Kind::Clip_Pop) Pop_Clip();
            else if (!m_Clip_Empty) Draw_Command_In(screen_View, command);
        }
        Flush();
        if (!m_Clips.empty()) {
            Log::Warning_Once("clip left open", "a screen clip was pushed without a matching pop");
            m_Clips.clear();
        }
        SDL_RenderSetClipRect(m_Renderer, nullptr);

        if (m_Text_Cache) m_Text_Cache->End_Picture();
        // SDL queues drawing until the picture is shown; carried out here, it is timed as submitting.
        SDL_RenderFlush(m_Renderer);
        m_Stats = nullptr;
    }

    void Present() override
    {
        // After presenting, the window's buffer holds nothing defined; the picture is read before.
        if (m_Keep_Pictures) Keep_Picture();
        SDL_RenderPresent(m_Renderer);
        Web_Platform::Note_Picture_Shown();
    }

    bool Save_Png(const std::string& path, std::string& error) const override
    {
        if (!m_Keep_Pictures) {
            error = "this window does not keep its pictures, so none can be saved";
            return false;
        }
        if (!m_Has_Picture) {
            error = m_Kept_Error.empty() ? "there is no picture to save yet" : m_Kept_Error;
            return false;
        }
        if (IMG_SavePNG(m_Kept, path.c_str()) != 0) {
            error = "cannot write the picture to '" + path + "': " + IMG_GetError();
            return false;
        }
        return true;
    }

private:
    void Sync_Size()
    {
        int width = 0;
        int height = 0;
        if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
        m_Size = {width, height};
        Screen::Set_Size(m_Size);
    }

    // The name of the OpenGL rasteriser of the renderer just made (its context is current) when it is one
    // that runs on the processor; empty for a GPU, or when the renderer is not OpenGL at all.
    std::string Software_Gl_Rasteriser() const
    {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(m_Renderer, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
            return {};
        using Get_String = const unsigned char* (*)(unsigned int);
        auto get_String = reinterpret_cast<Get_String>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned int k_Gl_Renderer = 0x1F01;
        const unsigned char* name = get_String ? get_String(k_Gl_Renderer) : nullptr;
        if (!name) return {};
        const std::string text(reinterpret_cast<const char*>(name));
        for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"})
            if (text.find(software) != std::string::npos) return text;
        return {};
    }

    // The picture just drawn, read back into memory (one surface, re-made when the window's size changes).
    void Keep_Picture()
    {
        m_Has_Picture = false;
        if (m_Kept && (m_Kept->w != m_Size.x || m_Kept->h != m_Size.y)) {
            SDL_FreeSurface(m_Kept);
            m_Kept = nullptr;
        }
        if (!m_Kept) m_Kept = SDL_CreateRGBSurfaceWithFormat(0, m_Size.x, m_Size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!m_Kept) {
            m_Kept_Error = std::string("cannot make room for the picture: ") + SDL_GetError();
            return;
        }
        if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_Kept->pixels, m_Kept->pitch) != 0) {
            m_Kept_Error = std::string("cannot read the picture back: ") + SDL_GetError();
            return;
        }
        m_Kept_Error.clear();
        m_Has_Picture = true;
    }

    void Release_Pages()
    {
        for (Atlas_Page& page : m_Pages)
            if (page.m_Texture) SDL_DestroyTexture(page.m_Texture);
        m_Pages.clear();
        m_Page_Paths.clear();
    }

    // Page textures follow the active atlas; the paths are compared too, so that an atlas made at the
    // address of a destroyed one is not drawn with the old pages. A page is loaded when a sprite on it
    // is first drawn, so a screen without sprites never waits for art.
    void Sync_Atlas()
    {
        const Sprite_Atlas* atlas = Sprite_Atlas::Get_Active();
        if (atlas == m_Atlas && (!atlas || atlas->Get_Page_Paths() == m_Page_Paths)) return;
        Release_Pages();
        m_Atlas = atlas;
        if (!atlas) return;
        m_Page_Paths = atlas->Get_Page_Paths();
        m_Pages.resize(m_Page_Paths.size());
    }

    // nullptr for a page that cannot be loaded (said once, when it was first needed).
    const Atlas_Page* Get_Page(int index)
    {
        if (!m_Atlas || index < 0 || static_cast<std::size_t>(index) >= m_Pages.size()) return nullptr;
        Atlas_Page& page = m_Pages[static_cast<std::size_t>(index)];
        if (!page.m_Tried) {
            page.m_Tried = true;
            page.m_Texture = Load_Page(static_cast<std::size_t>(index));
            if (page.m_Texture) {
                SDL_SetTextureBlendMode(page.m_Texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(page.m_Texture, SDL_ScaleModeLinear);
                SDL_QueryTexture(page.m_Texture, nullptr, nullptr, &page.m_Size.x, &page.m_Size.y);
            }
        }
        return page.m_Texture ? &page : nullptr;
    }

    // The quick-loading form goes band by band straight into the texture; the PNG, decoded whole, is
    // what stands in when there is no such form or it does not match the page.
    SDL_Texture* Load_Page(std::size_t index)
    {
        const std::string& png = m_Page_Paths[index];
        const std::vector<std::string>& fast_Paths = m_Atlas->Get_Fast_Page_Paths();
        if (index < fast_Paths.size() && !fast_Paths[index].empty()) {
            const Vec2_Int expected = m_Atlas->Get_Page_Sizes()[index];
            SDL_Texture* texture = nullptr;
            std::string problem;
            std::string error;
            const bool read = Pixel_Page::Read(
                fast_Paths[index],
                [&](int width, int height) {
                    if (width != expected.x || height != expected.y) {
                        problem = "it is " + std::to_string(width) + "x" + std::to_string(height) + " where the PNG is " +
                                  std::to_string(expected.x) + "x" + std::to_string(expected.y);
                        return false;
                    }
                    texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
                    if (!texture) problem = std::string("no texture: ") + SDL_GetError();
                    return texture != nullptr;
                },
                [&](int first_Row, int rows, const std::uint32_t* pixels) {
                    const SDL_Rect band{0, first_Row, expected.x, rows};
                    if (problem.empty() && SDL_UpdateTexture(texture, &band, pixels, expected.x * 4) != 0)
                        problem = std::string("the upload failed: ") + SDL_GetError();
                },
                error);
            if (read && problem.empty()) return texture;
            if (texture) SDL_DestroyTexture(texture);
            Log::Warning("the quick-loading form of atlas page '", png, "' is not used (",
                         problem.empty() ? error : problem, "); its PNG is decoded instead");
        }
        SDL_Texture* texture = IMG_LoadTexture(m_Renderer, png.c_str());
        if (!texture) Log::Error("cannot load the atlas page '", png, "': ", IMG_GetError(), "; its sprites are not drawn");
        return texture;
    }

    // Puts a world box around the command and compares it with the view; boxes that only touch
    // count as visible. A box that is too large costs a few extra triangles, while one that is too
    // small would make something visible vanish.
    static bool Is_Outside(const Draw_Command& command, const Rect& visible)
    {
        Rect box;
        switch (command.m_Kind) {
        case Draw_Kind::Filled_Circle:
            // A circle keeps its centre in x and y and its radius in width: centre (3, 2) with
            // radius 1 gives the box from (2, 1), 2 wide and 2 high.
            box = {command.m_Rect.x - command.m_Rect.width, command.m_Rect.y - command.m_Rect.width,
                   2.0f * command.m_Rect.width, 2.0f * command.m_Rect.width};
            break;
        case Draw_Kind::Line: {
            // A line keeps its second end in width and height, which may lie left of or below the
            // first, hence the min and max. Half the thickness would cover the stroke; the full
            // one leaves room to spare.
            const float pad = command.m_Thickness;
            const float x0 = std::min(command.m_Rect.x, command.m_Rect.width);
            const float y0 = std::min(command.m_Rect.y, command.m_Rect.height);
            const float x1 = std::max(command.m_Rect.x, command.m_Rect.width);
            const float y1 = std::max(command.m_Rect.y, command.m_Rect.height);
            box = {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
            break;
        }
        case Draw_Kind::Text:
            // The rectangle is baseline-left and line-sized; a descender or a font wider than the
            // measure must not be cut, so the box is generous.
            box = {command.m_Rect.x - command.m_Rect.height, command.m_Rect.y - command.m_Rect.height * 1.5f,
                   command.m_Rect.width + 2.0f * command.m_Rect.height, command.m_Rect.height * 3.0f};
            // Without a usable width there is nothing to test, so the text counts as visible.
            if (command.m_Rect.width <= 0.0f) return false;
            break;
        default:
            box = command.m_Rect;
            break;
        }
        // Draw_Circle and Draw_Line do not apply the rotation, so their boxes must not be widened
        // for it.
        if (command.m_Rotation != 0.0f && command.m_Kind != Draw_Kind::Filled_Circle && command.m_Kind != Draw_Kind::Line) {
            // Any turn stays inside the circle around the pivot through the farthest corner.
            float reach = 0.0f;
            for (Vec2 corner : {Vec2{box.x, box.y}, Vec2{box.Right(), box.y}, Vec2{box.x, box.Top()},
                                Vec2{box.Right(), box.Top()}})
                reach = std::max(reach, Distance(corner, command.m_Pivot_Point));
            // A box of 6 by 8 with the pivot in its middle has a reach of 5, so it is tested as 10
            // by 10.
            box = {command.m_Pivot_Point.x - reach, command.m_Pivot_Point.y - reach, 2 * reach, 2 * reach};
        }
        return !(box.x <= visible.Right() && visible.x <= box.Right() && box.y <= visible.Top() &&
                 visible.y <= box.Top());
    }

    void Draw_Command_In(const View& view, const Draw_Command& command)
    {
        switch (command.m_Kind) {
        case Draw_Kind::Sprite: Draw_Sprite(view, command); break;
        // A filled rectangle is a box without a texture, so it shares turning and filling with
        // sprites.
        case Draw_Kind::Filled_Rect: Draw_Box(view, command, nullptr, Source{}, command.m_Rect, false, Vec2{}); break;
        case Draw_Kind::Filled_Circle: Draw_Circle(view, command); break;
        case Draw_Kind::Line: Draw_Line(view, command); break;
        case Draw_Kind::Text: Draw_Text(view, command); break;
        case Draw_Kind::Clip_Push:
        case Draw_Kind::Clip_Pop:
            Log::Warning_Once("world clip", "clip commands only work in screen space; ignored in the world");
            break;
        }
    }

    void Draw_Sprite(const View& view, const Draw_Command& command)
    {
        const Sprite_Frame* frame = command.m_Sprite;
        if (!frame) {
            Log::Warning_Once("sprite without frame", "a sprite command without a picture was skipped");
            return;
        }
        const Atlas_Page* page = Get_Page(frame->m_Page);
        if (!page) return;
        const Vec2_Int page_Size = page->m_Size;
        // Half a texel in from the edges, so that smoothing never reads the neighbouring sprite.
        const float inset = 0.5f;
        Source source;
        source.m_U0 = (static_cast<float>(frame->m_X) + inset) / static_cast<float>(page_Size.x);
        source.m_U1 = (static_cast<float>(frame->m_X + frame->m_Width) - inset) / static_cast<float>(page_Size.x);
        source.m_V_Top = (static_cast<float>(frame->m_Y) + inset) / static_cast<float>(page_Size.y);
        source.m_V_Bottom = (static_cast<float>(frame->m_Y + frame->m_Height) - inset) / static_cast<float>(page_Size.y);
        Vec2 margins_Scale;   // size of one source pixel in command units, for the nine-slice corners
        if (command.m_Sliced) {
            const float unit = view.m_World ? 1.0f / frame->m_Pixels_Per_Unit : 1.0f;
            margins_Scale = {unit, unit};
        }
        Draw_Box(view, command, page->m_Texture, source, command.m_Rect, command.m_Sliced, margins_Scale);
    }

    // A rectangle, plain or textured, with its nine-slice and fill; every box-shaped command comes here.
    void Draw_Box(const View& view, const Draw_Command& command, SDL_Texture* texture, const Source& source, Rect rect,
                  bool sliced, Vec2 source_Pixel)
    {
        if (rect.width <= 0.0f || rect.height <= 0.0f) return;
        const float amount = Clamp01(command.m_Fill_Amount);
        // A fill of zero shows nothing, while Fill_Method::None ignores the amount altogether.
        if (command.m_Fill_Method != Fill_Method::None && amount <= 0.0f) return;
        const Placement place(view, command, rect);
        const SDL_Color color = To_Sdl(command.m_Color);
        // Tested after rounding to a byte, so an alpha of 0.001 is skipped as well.
        if (color.a == 0) return;

        // A partial wedge is drawn without nine-slicing. At a full turn the box takes the ordinary
        // path below and keeps its slices.
        if (command.m_Fill_Method == Fill_Method::Radial_360 && amount < 1.0f) {
            Draw_Radial(place, texture, source, color, amount);
            return;
        }
        Patch patches[9];
        int count = 0;
        if (sliced && command.m_Sprite) {
            // m_Slice holds source pixels in the order left, bottom, right, top.
            const Sprite_Frame& frame = *command.m_Sprite;
            // Corners keep their size; when the box is smaller than two margins they shrink together.
            float left = frame.m_Slice[0] * source_Pixel.x, right = frame.m_Slice[2] * source_Pixel.x;
            float bottom = frame.m_Slice[1] * source_Pixel.y, top = frame.m_Slice[3] * source_Pixel.y;
            if (left + right > rect.width && left + right > 0.0f) {
                // Margins of 8 and 12 in a box 10 wide get k = 0.5 and become 4 and 6, leaving no
                // middle column.
                const float k = rect.width / (left + right);
                left *= k;
                right *= k;
            }
            if (bottom + top > rect.height && bottom + top > 0.0f) {
                const float k = rect.height / (bottom + top);
                bottom *= k;
                top *= k;
            }
            // The grid lines as shares of the box. Source shares are computed separately below: a
            // left margin drawn 10 wide in a box of 200 ends at 0.05, but from a 40-pixel frame it
            // ends at 0.25 of the picture.
            const float gu[4] = {0.0f, left / rect.width, 1.0f - right / rect.width, 1.0f};
            const float gt[4] = {0.0f, bottom / rect.height, 1.0f - top / rect.height, 1.0f};
            const float su[4] = {0.0f, static_cast<float>(frame.m_Slice[0]) / frame.m_Width,
                                 1.0f - static_cast<float>(frame.m_Slice[2]) / frame.m_Width, 1.0f};
            const float st[4] = {0.0f, static_cast<float>(frame.m_Slice[1]) / frame.m_Height,
                                 1.0f - static_cast<float>(frame.m_Slice[3]) / frame.m_Height, 1.0f};
            // Cells without area, from a zero margin or a shrunken middle, are left out, so
            // `count` may be below nine.
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    if (gu[column + 1] > gu[column] && gt[row + 1] > gt[row])
                        patches[count++] = {gu[column], gt[row], gu[column + 1], gt[row + 1],
                                            su[column], st[row], su[column + 1], st[row + 1]};
        } else {
            patches[count++] = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f};
        }
        for (int i = 0; i < count; ++i) {
            Patch patch = patches[i];
            // The fill is measured across the whole box, so patches beyond the amount drop out and
            // the one it crosses is cut. It grows from u = 0, or t = 0 for vertical fills; a
            // flipped command fills from the other side, because Place mirrors afterwards.
            if (command.m_Fill_Method == Fill_Method::Horizontal && !Crop(patch.m_U0, patch.m_U1, patch.m_S0, patch.m_S1, amount))
                continue;
            if (command.m_Fill_Method == Fill_Method::Vertical && !Crop(patch.m_T0, patch.m_T1, patch.m_R0, patch.m_R1, amount))
                continue;
            Add_Patch(place, texture, source, color, patch);
        }
    }

    // Keeps the part of [g0, g1] below `limit`, moving the source edge in step; false when nothing is left.
    static bool Crop(float& g0, float& g1, float& s0, float& s1, float limit)
    {
        if (g0 >= limit) return false;
        if (g1 > limit) {
            // Needs the old g1, so it must run before g1 is set. A patch from 0.2 to 0.8 showing
            // source 0 to 1 with limit 0.5 gets s1 = 0.3 / 0.6 = 0.5.
            s1 = s0 + (s1 - s0) * (limit - g0) / (g1 - g0);
            g1 = limit;
        }
        return true;
    }

    void Add_Patch(const Placement& place, SDL_Texture* texture, const Source& source, SDL_Color color, const Patch& patch)
    {
        const SDL_FPoint uv0 = source.At(patch.m_S0, patch.m_R0);
        const SDL_FPoint uv1 = source.At(patch.m_S1, patch.m_R1);
        // SDL's software renderer overflows its fixed-point texture arithmetic on large textured
        // triangles that it cannot copy as a plain rectangle (a flipped or stretched nine-slice middle)
        // and reads far outside the texture; drawn in pieces of at most this many pixels a side, it
        // never does.
        constexpr float k_Software_Piece = 128.0f;
        int texture_Width = 0;
        int texture_Height = 0;
        if (!m_Software || !texture || SDL_QueryTexture(texture, nullptr, nullptr, &texture_Width, &texture_Height) != 0 ||
            texture_Width <= 0 || texture_Height <= 0) {
            Add_Patch_Piece(place, texture, color, {patch.m_U0, patch.m_T0, patch.m_U1, patch.m_T1}, uv0, uv1, {});
            return;
        }
        const float width = static_cast<float>(texture_Width);
        const float height = static_cast<float>(texture_Height);
        const SDL_FPoint texel{1.0f / width, 1.0f / height};
        {
            const Vec2 across = place.Place(patch.m_U1, patch.m_T0) - place.Place(patch.m_U0, patch.m_T0);
            const Vec2 down = place.Place(patch.m_U0, patch.m_T1) - place.Place(patch.m_U0, patch.m_T0);
            const int columns = std::clamp(static_cast<int>(std::ceil(std::hypot(across.x, across.y) / k_Software_Piece)), 1, k_Most_Pieces);
            const int rows = std::clamp(static_cast<int>(std::ceil(std::hypot(down.x, down.y) / k_Software_Piece)), 1, k_Most_Pieces);
            if (columns > 1 || rows > 1) {
                // SDL copies an upright piece as a rectangle of whole texels; cut anywhere else, each
                // piece would start up to half a texel off its neighbour and every join would show.
                // Turned pieces stay triangles, which take any texel, so they are cut evenly and
                // never grow past the piece size.
                Texel_Cuts across_Cuts;
                Texel_Cuts down_Cuts;
                across_Cuts.Cut(uv0.x * width, uv1.x * width, columns, !place.m_Turned);
                down_Cuts.Cut(uv0.y * height, uv1.y * height, rows, !place.m_Turned);
                auto at = [](float a, float b, float f) { return a + (b - a) * f; };
                for (int j = 0; j < down_Cuts.m_Pieces; ++j)
                    for (int i = 0; i < across_Cuts.m_Pieces; ++i) {
                        const float f0 = across_Cuts.m_Fraction[i];
                        const float f1 = across_Cuts.m_Fraction[i + 1];
                        const float g0 = down_Cuts.m_Fraction[j];
                        const float g1 = down_Cuts.m_Fraction[j + 1];
                        Add_Patch_Piece(place, texture, color,
                                        {at(patch.m_U0, patch.m_U1, f0), at(patch.m_T0, patch.m_T1, g0),
                                         at(patch.m_U0, patch.m_U1, f1), at(patch.m_T0, patch.m_T1, g1)},
                                        {across_Cuts.m_Texel[i] / width, down_Cuts.m_Texel[j] / height},
                                        {across_Cuts.m_Texel[i + 1] / width, down_Cuts.m_Texel[j + 1] / height}, texel);
                    }
                return;
            }
        }
        Add_Patch_Piece(place, texture, color, {patch.m_U0, patch.m_T0, patch.m_U1, patch.m_T1}, uv0, uv1, texel);
    }

    static constexpr int k_Most_Pieces = 64;

    // One side of a patch cut into pieces, at whole texels of its texture or evenly: the fractions of
    // the side where the pieces meet and the texel positions there (the two ends stay where they were).
    struct Texel_Cuts {
        int m_Pieces = 1;
        float m_Fraction[k_Most_Pieces + 1];
        float m_Texel[k_Most_Pieces + 1];

        void Cut(float from, float to, int pieces, bool whole_Texels)
        {
            const float span = to - from;
            m_Pieces = 0;
            m_Fraction[0] = 0.0f;
            m_Texel[0] = from;
            for (int i = 1; i < pieces && (!whole_Texels || std::fabs(span) >= 1.0f); ++i) {
                const float even = static_cast<float>(i) / static_cast<float>(pieces);
                const float texel = whole_Texels ? std::round(from + span * even) : from + span * even;
                const float fraction = whole_Texels ? (texel - from) / span : even;
                if (fraction <= m_Fraction[m_Pieces] || fraction >= 1.0f) continue;
                ++m_Pieces;
                m_Fraction[m_Pieces] = fraction;
                m_Texel[m_Pieces] = texel;
            }
            ++m_Pieces;
            m_Fraction[m_Pieces] = 1.0f;
            m_Texel[m_Pieces] = to;
        }
    };

    // Where a piece goes, as u/t of the command rectangle.
    struct Piece_Box {
        float m_U0, m_T0, m_U1, m_T1;
    };

    // `uv0` is the texture coordinate at (u0, t0) and `uv1` at (u1, t1); the source is upright, so they
    // name the other two corners too. `texel` is the size of one texel of the software renderer's
    // texture, zero elsewhere.
    void Add_Patch_Piece(const Placement& place, SDL_Texture* texture, SDL_Color color, const Piece_Box& box,
                         SDL_FPoint uv0, SDL_FPoint uv1, SDL_FPoint texel)
    {
        const Vec2 p00 = place.Place(box.m_U0, box.m_T0);
        const Vec2 p10 = place.Place(box.m_U1, box.m_T0);
        const Vec2 p01 = place.Place(box.m_U0, box.m_T1);
        const Vec2 p11 = place.Place(box.m_U1, box.m_T1);
        const SDL_FPoint t00 = uv0;
        const SDL_FPoint t10{uv1.x, uv0.y};
        const SDL_FPoint t01{uv0.x, uv1.y};
        const SDL_FPoint t11 = uv1;
        Use_Texture(texture);
        if (m_Software && place.m_Turned) {
            // SDL's software renderer takes two triangles that make an upright rectangle for a plain
            // copy and then ignores a quarter turn of the texture on it; a fan round the centre is
            // never taken for one.
            const Vec2 centre = (p00 + p10 + p01 + p11) * 0.25f;
            const SDL_FPoint centre_Uv{(t00.x + t11.x) * 0.5f, (t00.y + t11.y) * 0.5f};
            const Vec2 corners[5] = {p00, p10, p11, p01, p00};
            const SDL_FPoint uvs[5] = {t00, t10, t11, t01, t00};
            for (int i = 0; i < 4; ++i) {
                Add_Vertex(centre, color, centre_Uv);
                Add_Vertex(corners[i], color, uvs[i]);
                Add_Vertex(corners[i + 1], color, uvs[i + 1]);
            }
            return;
        }
        // SDL's software renderer copies the two triangles as a rectangle from the top-left to the
        // bottom-right corner on the screen it finds in the second one, mirroring by the texture
        // coordinates there; any other diagonal hands it a rectangle of negative size, which it cuts
        // a pixel short, so a mirrored picture in pieces showed holes between them. Both triangles
        // therefore start at the top-left corner and share the diagonal to the bottom-right.
        Vec2 corners[4] = {p00, p10, p11, p01};
        SDL_FPoint uvs[4] = {t00, t10, t11, t01};
        // It also cuts the rectangle's corner and its size to whole pixels each on its own, so two
        // pieces meeting between pixels could leave a column of neither; on whole pixels they meet.
        if (m_Software)
            for (Vec2& p : corners) p = {std::round(p.x), std::round(p.y)};
        int top_Left = 0;
        for (int i = 1; i < 4; ++i)
            if (corners[i].x + corners[i].y < corners[top_Left].x + corners[top_Left].y) top_Left = i;
        // Its texels are the top-left coordinate cut off to a whole texel and the distance from there
        // to the bottom-right one, cut towards zero; a hair past each in its own direction keeps a
        // piece that starts or ends on a whole texel from losing one (a mirrored piece would). SDL
        // refuses a coordinate outside the texture, and at its edges no hair is needed.
        SDL_FPoint& from = uvs[top_Left];
        SDL_FPoint& to = uvs[(top_Left + 2) % 4];
        constexpr float k_Hair = 1.0f / 64.0f;
        auto nudge = [k_Hair](float& a, float& b, float size) {
            const float direction = b < a ? -1.0f : 1.0f;
            a = std::min(a + k_Hair * size, 1.0f);
            b = std::clamp(b + direction * k_Hair * size, 0.0f, 1.0f);
        };
        nudge(from.x, to.x, texel.x);
        nudge(from.y, to.y, texel.y);
        auto corner = [&](int i) {
            const int k = (top_Left + i) % 4;
            Add_Vertex(corners[k], color, uvs[k]);
        };
        corner(0);
        corner(1);
        corner(2);
        corner(0);
        corner(2);
        corner(3);
    }

    // A wedge of the box from twelve o'clock, clockwise, `amount` of the full turn.
    void Draw_Radial(const Placement& place, SDL_Texture* texture, const Source& source, SDL_Color color, float amount)
    {
        // The outline of the box, as clockwise angles from twelve o'clock (u/t frame, square-normalised).
        struct Corner {
            float angle, u, t;
        };
        static const Corner k_Corners[] = {{45.0f, 1, 1}, {135.0f, 1, 0}, {225.0f, 0, 0}, {315.0f, 0, 1}};
        const float sweep = amount * 360.0f;
        // At most six are filled: the start, four corners and the end.
        float points[7][2];
        int count = 0;
        // The outline starts at the middle of the top edge, twelve o'clock.
        points[count][0] = 0.5f;
        points[count][1] = 1.0f;
        ++count;
        // Strictly less: when the sweep ends exactly on a corner, the end point added below is
        // that corner.
        for (const Corner& corner : k_Corners)
            if (corner.angle < sweep) {
                points[count][0] = corner.u;
                points[count][1] = corner.t;
                ++count;
            }
        // Turns a clockwise angle from twelve o'clock into the usual counter-clockwise one from
        // three o'clock.
        const float radians = (90.0f - sweep) * k_Pi / 180.0f;
        const float dx = std::cos(radians);
        const float dy = std::sin(radians);
        // Stretches the direction until its larger part is 0.5, which puts the end on the box's
        // edge. The larger part is at least about 0.7, so the division is sound. An amount of 0.25
        // sweeps 90 degrees: direction (1, 0), end (1, 0.5), with the top right corner between, so
        // two triangles.
        const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        points[count][0] = 0.5f + dx * reach;
        points[count][1] = 0.5f + dy * reach;
        ++count;
        Use_Texture(texture);
        const Vec2 centre = place.Place(0.5f, 0.5f);
        const SDL_FPoint centre_Uv = source.At(0.5f, 0.5f);
        // Texture coordinates are taken at the same u/t as the positions, so the wedge uncovers
        // the picture without distorting it.
        for (int i = 0; i + 1 < count; ++i) {
            Add_Vertex(centre, color, centre_Uv);
            Add_Vertex(place.Place(points[i][0], points[i][1]), color, source.At(points[i][0], points[i][1]));
            Add_Vertex(place.Place(points[i + 1][0], points[i + 1][1]), color, source.At(points[i + 1][0], points[i + 1][1]));
        }
    }

    void Draw_Circle(const View& view, const Draw_Command& command)
    {
        const Vec2 centre{command.m_Rect.x, command.m_Rect.y};
        const float radius = command.m_Rect.width;
        const SDL_Color color = To_Sdl(command.m_Color);
        if (radius <= 0.0f || color.a == 0) return;
        float sweep = 360.0f;
        // Other fill methods have no effect on circles, which are then drawn whole.
        if (command.m_Fill_Method == Fill_Method::Radial_360) sweep *= Clamp01(command.m_Fill_Amount);
        if (sweep <= 0.0f) return;
        const float radius_Pixels = view.m_World ? radius * view.m_Pixels_Per_Unit : radius;
        // Three segments for four pixels of radius, within 12 to 96, so small circles stay round
        // and large ones stay cheap. A radius of 40 pixels gives 30 segments, and a half-filled
        // one uses 15 of them.
        const int segments = std::clamp(static_cast<int>(radius_Pixels * 0.75f), 12, 96);
        const int steps = std::max(1, static_cast<int>(std::ceil(segments * sweep / 360.0f)));
        const Vec2 centre_Pixel = view.Map(centre);
        Use_Texture(nullptr);
        auto at = [&](int i) {
            // Clockwise from twelve o'clock as seen on screen.
            const float angle = (90.0f - sweep * static_cast<float>(i) / static_cast<float>(steps)) * k_Pi / 180.0f;
            const Vec2 offset{std::cos(angle) * radius, std::sin(angle) * radius};
            // Map flips y for the world; on screen the minus does it here.
            return view.m_World ? view.Map(centre + offset) : Vec2{centre.x + offset.x, centre.y - offset.y};
        };
        // Each end point is reused as the next start, so neighbouring triangles meet without a
        // gap.
        Vec2 previous = at(0);
        for (int i = 1; i <= steps; ++i) {
            const Vec2 next = at(i);
            Add_Vertex(centre_Pixel, color, {0, 0});
            Add_Vertex(previous, color, {0, 0});
            Add_Vertex(next, color, {0, 0});
            previous = next;
        }
    }

    void Draw_Line(const View& view, const Draw_Command& command)
    {
        const SDL_Color color = To_Sdl(command.m_Color);
        if (color.a == 0) return;
        // Both ends become pixels first, so the width below can be measured in pixels as well.
        const Vec2 a = view.Map({command.m_Rect.x, command.m_Rect.y});
        const Vec2 b = view.Map({command.m_Rect.width, command.m_Rect.height});
        const Vec2 along = b - a;
        const float length = along.Length();
        // Also keeps the division by `length` below away from zero.
        if (length <= 1e-4f) return;
        // Never thinner than a pixel, or a thin world line would flicker away when zoomed out.
        const float width = std::max(1.0f, view.m_World ? command.m_Thickness * view.m_Pixels_Per_Unit : command.m_Thickness);
        // At right angles to the line and half its width long: from (0, 0) to (10, 0) with width 4
        // it is (0, 2), so the strip reaches 2 pixels to either side.
        const Vec2 side = Vec2{-along.y, along.x} * (0.5f * width / length);
        Use_Texture(nullptr);
        Add_Vertex(a + side, color, {0, 0});
        Add_Vertex(b + side, color, {0, 0});
        Add_Vertex(b - side, color, {0, 0});
        Add_Vertex(a + side, color, {0, 0});
        Add_Vertex(b - side, color, {0, 0});
        Add_Vertex(a - side, color, {0, 0});
    }

    void Draw_Text(const View& view, const Draw_Command& command)
    {
        if (!m_Text_Cache || command.m_Text.empty() || command.m_Font_Size <= 0.0f) return;
        const float pixel_Size = view.m_World ? command.m_Font_Size * view.m_Pixels_Per_Unit : command.m_Font_Size;
        if (pixel_Size < 2.0f) return;   // too small to read: not worth a picture
        const int shaping = Snapped_Shaping_Size(pixel_Size, view.m_World ? 24.0f : 48.0f);
        const Text_Texture* picture = m_Text_Cache->Get(command.m_Text, shaping, command.m_Font_Weight, command.m_Color);
        if (!picture || !picture->m_Texture) return;
        const float scale = pixel_Size / static_cast<float>(shaping);
        const float width = static_cast<float>(picture->m_Width) * scale;
        const float height = static_cast<float>(picture->m_Height) * scale;
        Rect rect;
        if (view.m_World) {
            const float unit = 1.0f / view.m_Pixels_Per_Unit;
            const float top = command.m_Rect.y + m_Shaper->Get_Ascent(static_cast<float>(shaping)) * scale * unit;
            rect = {command.m_Rect.x, top - height * unit, width * unit, height * unit};
        } else {
            rect = {command.m_Rect.x, command.m_Rect.y, width, height};
        }
        Draw_Command plain = command;
        plain.m_Flip_X = false;
        plain.m_Flip_Y = false;
        plain.m_Fill_Method = Fill_Method::None;
        // The picture already has the text's colour; only the alpha still applies.
        plain.m_Color = Color{1.0f, 1.0f, 1.0f, command.m_Color.a};
        Draw_Box(view, plain, picture->m_Texture, Source{}, rect, false, Vec2{});
    }

    void Push_Clip(const Rect& rect)
    {
        // Triangles still waiting belong to the clip that was in force when they were added.
        Flush();
        SDL_Rect clip{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                      static_cast<int>(std::ceil(rect.width)), static_cast<int>(std::ceil(rect.height))};
        if (!m_Clips.empty()) {
            SDL_Rect inner{};
            // A nested clip can only narrow its parent. Without overlap it becomes an empty
            // rectangle, which is still pushed so that its pop finds a match.
            if (!SDL_IntersectRect(&clip, &m_Clips.back(), &inner)) inner = {0, 0, 0, 0};
            clip = inner;
        }
        m_Clips.push_back(clip);
        Apply_Clip();
    }

    void Pop_Clip()
    {
        Flush();
        if (m_Clips.empty()) {
            Log::Warning_Once("clip pop unmatched", "a screen clip was popped without a matching push; ignored");
            return;
        }
        m_Clips.pop_back();
        // The parent's rectangle was stored already narrowed, so it can be applied again as it is.
        Apply_Clip();
    }

    void Apply_Clip()
    {
        m_Clip_Empty = !m_Clips.empty() && (m_Clips.back().w <= 0 || m_Clips.back().h <= 0);
        // SDL's software renderer draws clipped geometry wrongly (a clipped rectangle gets the whole
        // source scaled into what is left of it), so there the triangles are cut here instead.
        if (m_Software) return;
        SDL_RenderSetClipRect(m_Renderer, m_Clips.empty() || m_Clip_Empty ? nullptr : &m_Clips.back());
    }

    // Cuts every triangle of the batch to the clip rectangle (each piece is a convex polygon, laid out
    // again as a fan); position, colour and texture coordinate are interpolated along the cut edges.
    void Clip_Vertices_To(const SDL_Rect& clip)
    {
        const float bounds[4] = {static_cast<float>(clip.x), static_cast<float>(clip.y),
                                 static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)};
        auto lerp = [](const SDL_Vertex& a, const SDL_Vertex& b, float t) {
            auto mix = [t](float x, float y) { return x + (y - x) * t; };
            auto mix_Byte = [&mix](Uint8 x, Uint8 y) {
                return static_cast<Uint8>(std::lround(mix(static_cast<float>(x), static_cast<float>(y))));
            };
            return SDL_Vertex{{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
                              {mix_Byte(a.color.r, b.color.r), mix_Byte(a.color.g, b.color.g), mix_Byte(a.color.b, b.color.b),
                               mix_Byte(a.color.a, b.color.a)},
                              {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
        };
        m_Clipped.clear();
        // A triangle cut by four edges has at most seven corners.
        SDL_Vertex polygon[8];
        SDL_Vertex next[8];
        for (std::size_t first = 0; first + 2 < m_Vertices.size(); first += 3) {
            int count = 3;
            std::copy_n(m_Vertices.begin() + static_cast<std::ptrdiff_t>(first), 3, polygon);
            // One pass per edge: left, top, right, bottom.
            for (int edge = 0; edge < 4 && count > 0; ++edge) {
                const bool is_X = edge == 0 || edge == 2;
                const bool keep_Above = edge < 2;
                const float limit = bounds[edge];
                auto value = [is_X](const SDL_Vertex& v) { return is_X ? v.position.x : v.position.y; };
                auto inside = [&](const SDL_Vertex& v) { return keep_Above ? value(v) >= limit : value(v) <= limit; };
                int out = 0;
                for (int i = 0; i < count; ++i) {
                    const SDL_Vertex& a = polygon[i];
                    const SDL_Vertex& b = polygon[(i + 1) % count];
                    const bool a_In = inside(a);
                    if (a_In) next[out++] = a;
                    if (a_In != inside(b)) next[out++] = lerp(a, b, (limit - value(a)) / (value(b) - value(a)));
                }
                count = out;
                std::copy_n(next, count, polygon);
            }
            for (int i = 1; i + 1 < count; ++i) {
                m_Clipped.push_back(polygon[0]);
                m_Clipped.push_back(polygon[i]);
                m_Clipped.push_back(polygon[i + 1]);
            }
        }
        m_Vertices.swap(m_Clipped);
    }

    // Null stands for plain colour. Neighbouring commands with the same texture share one draw
    // call, and a change sends out what is waiting.
    void Use_Texture(SDL_Texture* texture)
    {
        if (texture != m_Batch_Texture) {
            Flush();
            m_Batch_Texture = texture;
        }
    }

    // Positions are in pixels, and each three vertices in a row form a triangle. Call Use_Texture
    // first.
    void Add_Vertex(Vec2 position, SDL_Color color, SDL_FPoint uv)
    {
        m_Vertices.push_back(SDL_Vertex{{position.x, position.y}, color, uv});
    }

    void Flush()
    {
        if (m_Software && !m_Clips.empty()) Clip_Vertices_To(m_Clips.back());
        if (m_Vertices.empty()) return;
        SDL_RenderGeometry(m_Renderer, m_Batch_Texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), nullptr, 0);
        if (m_Stats) ++m_Stats->m_Geometry_Calls;
        m_Vertices.clear();
    }

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    Vec2_Int m_Size = Screen::k_Default_Size;
    bool m_Video_Started = false;
    bool m_Keep_Pictures = false;
    SDL_Surface* m_Kept = nullptr;    // the last picture, when pictures are kept
    std::string m_Kept_Error;         // why the last picture could not be kept
    bool m_Has_Picture = false;
    bool m_Software = false;
    std::string m_Name = "unknown";

    const Sprite_Atlas* m_Atlas = nullptr;
    std::vector<std::string> m_Page_Paths;
    std::vector<Atlas_Page> m_Pages;

    std::unique_ptr<Sdl_Text_Shaper> m_Shaper;
    std::unique_ptr<Text_Texture_Cache> m_Text_Cache;

    std::vector<SDL_Vertex> m_Vertices;
    std::vector<SDL_Vertex> m_Clipped;   // scratch of the software renderer's clipping
    SDL_Texture* m_Batch_Texture = nullptr;
    // Each entry is already cut to the ones below it, so the last one alone is the clip in force.
    std::vector<SDL_Rect> m_Clips;
    bool m_Clip_Empty = false;
    // Set only while Draw runs.
    Render_Stats* m_Stats = nullptr;
};

} // namespace

Render_System::Render_System(std::unique_ptr<Backend> backend) : m_Backend(std::move(backend)) {}

// Defined here because destroying the unique_ptr needs the complete Backend type.
Render_System::~Render_System() = default;

std::unique_ptr<Render_System> Render_System::Create_Null()
{
    return std::unique_ptr<Render_System>(new Render_System(std::make_unique<Null_Backend>()));
}

// Null on failure with the reason in `error`; the half-opened backend cleans up after itself on
// the way out.
std::unique_ptr<Render_System> Render_System::Open_Window(const Render_Options& options, std::string& error)
{
    auto backend = std::make_unique<Sdl_Backend>();
    if (!backend->Open(options, error)) return nullptr;
    return std::unique_ptr<Render_System>(new Render_System(std::move(backend)));
}

void Render_System::Render()
{
    if (m_Drawing_Enabled) Draw_Picture();
}

void Render_System::Draw_Picture()
{
    // Headless runs must cost nothing: not even the commands are gathered.
    if (m_Backend->Is_Null()) return;
    using clock = std::chrono::steady_clock;
    auto ms = [](clock::time_point from, clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    const auto started = clock::now();
    m_List.Clear();
    Collect_Commands(m_List);
    Order_Commands(m_List, m_World_Order, m_Screen_Order);
    m_Stats.m_World_Commands = m_World_Order.size();
    m_Stats.m_Screen_Commands = m_Screen_Order.size();
    const auto built = clock::now();
    m_Backend->Draw(m_List, m_World_Order, m_Screen_Order, m_Stats);
    const auto submitted = clock::now();
    m_Backend->Present();
    const auto presented = clock::now();
    m_Stats.m_Build_Ms = ms(started, built);
    m_Stats.m_Submit_Ms = ms(built, submitted);
    m_Stats.m_Present_Ms = ms(submitted, presented);
    ++m_Stats.m_Pictures;
}

bool Render_System::Save_Screenshot(const std::string& path, std::string& error) const
{
    if (path.empty()) {
        error = "no file name was given for the screenshot";
        return false;
    }
    return m_Backend->Save_Png(path, error);
}

bool Render_System::Is_Null() const { return m_Backend->Is_Null(); }
Vec2_Int Render_System::Get_Output_Size() const { return m_Backend->Get_Output_Size(); }
std::string Render_System::Get_Renderer_Name() const { return m_Backend->Get_Name(); }
const Text_Texture_Cache* Render_System::Get_Text_Cache() const { return m_Backend->Get_Text_Cache(); }

void Render_System::Collect_Commands(Draw_List& list)
{
    // The order of the sources matters: it sets the command indices, which decide ties in the
    // world and the whole order on screen.
    for (Draw_Source* source : Draw_Sources::Get_Sorted()) source->Emit_Draw_Commands(list);
}

void Render_System::Order_Commands(const Draw_List& list, std::vector<std::uint32_t>& world,
                                   std::vector<std::uint32_t>& screen)
{
    // Main-thread only, like the rest of the engine, so one scratch list serves every picture.
    static std::vector<std::pair<std::uint64_t, std::uint32_t>> keys;
    keys.clear();
    world.clear();
    screen.clear();
    const auto& commands = list.Get_Commands();
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(commands.size()); ++i) {
        const Draw_Command& command = commands[i];
        // Screen commands keep the order they were added in, which clip pushes and pops depend on.
        if (command.m_Space == Draw_Space::Screen) {
            screen.push_back(i);
            continue;
        }
        // Signed layer and order made unsigned with their order kept, packed into one number.
        const auto layer = static_cast<std::uint16_t>(static_cast<std::uint16_t>(command.m_Sorting_Layer) ^ 0x8000u);
        // Flipping the top bit moves negative numbers below positive ones: -1 becomes 0x7fffffff
        // and 0 becomes 0x80000000.
        const auto order = static_cast<std::uint32_t>(command.m_Order) ^ 0x80000000u;
        // The layer sits above the 32 bits of the order, so it decides first: layer 0 with order 5
        // is drawn before layer 1 with order -100.
        keys.emplace_back((static_cast<std::uint64_t>(layer) << 32) | order, i);
    }
    // The index breaks ties, which keeps equal keys in the order they were added.
    if (!std::is_sorted(keys.begin(), keys.end())) std::sort(keys.begin(), keys.end());
    world.reserve(keys.size());
    for (const auto& key : keys) world.push_back(key.second);
}

} // namespace engine
