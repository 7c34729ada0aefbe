// Render_System: turns the frame's draw commands into a picture in the game window, or does nothing headless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Draw_List.h"
#include "engine/Engine_System.h"
#include "engine/Math_Types.h"
#include "engine/Screen.h"

namespace engine {

class Text_Texture_Cache;

struct Render_Options {
    std::string m_Title = "Bedlock";
    Vec2_Int m_Size = Screen::k_Default_Size;
    bool m_Hidden = false;     // draw without showing the window (screenshots)
    bool m_Software = false;   // the software renderer even where a faster one exists (exact pixels in tests)
    bool m_Vsync = true;
    // Reads every picture back before it is shown, so that the last one can be saved (screenshots,
    // tests). A window drawn for a player keeps nothing: the picture goes straight to the window.
    bool m_Keep_Pictures = false;
};

struct Render_Stats {
    std::uint64_t m_Pictures = 0;
    std::size_t m_World_Commands = 0;    // of the last picture
    std::size_t m_Screen_Commands = 0;
    std::size_t m_Culled = 0;            // world commands outside the view
    std::size_t m_Geometry_Calls = 0;    // batches sent to SDL
    // Wall time of the last picture's three steps: gathering and ordering the draw commands, turning
    // them into SDL calls, and showing the picture (with its read-back when pictures are kept).
    double m_Build_Ms = 0.0;
    double m_Submit_Ms = 0.0;
    double m_Present_Ms = 0.0;
};

// One interface, two backends. The SDL backend owns the window, the SDL renderer (a software one
// when nothing faster is available), the atlas page textures, the fonts and the text pictures; it
// draws straight into the window (an offscreen picture copied to the window would cost a full-screen
// copy every frame) and, when asked to keep pictures, reads each one back before showing it. The null
// backend does nothing at all and is what headless runs use.
//
// A picture: every draw source (Draw_Sources) adds its commands; world commands are sorted by
// (sorting layer, order, insertion) and drawn through the main camera over its background colour;
// screen commands follow in insertion order, clipped by their clip stack. Sprites come from the
// active atlas's pages. Fills: horizontal grows from the picture's left, vertical from its bottom,
// radial from twelve o'clock clockwise (all in the picture's own frame, so they mirror with it).
class Render_System final : public Engine_System {
public:
    static std::unique_ptr<Render_System> Create_Null();
    // Fails with a message when there is no display or no way to draw in a window. With
    // SDL_VIDEODRIVER=offscreen (or dummy) it draws without any display.
    static std::unique_ptr<Render_System> Open_Window(const Render_Options& options, std::string& error);
    ~Render_System() override;
    Render_System(const Render_System&) = delete;
    Render_System& operator=(const Render_System&) = delete;

    // Draws a picture each frame while drawing is enabled.
    void Render() override;
    // Draws and shows one picture now, whether drawing is enabled or not.
    void Draw_Picture();
    // A run that only wants its last picture (a screenshot) skips the ones nobody sees.
    void Set_Drawing_Enabled(bool enabled) { m_Drawing_Enabled = enabled; }
    bool Is_Drawing_Enabled() const { return m_Drawing_Enabled; }

    // Writes the last picture as a PNG; answers false with the reason (no picture yet, headless,
    // pictures not kept, the file cannot be written).
    bool Save_Screenshot(const std::string& path, std::string& error) const;

    bool Is_Null() const;
    Vec2_Int Get_Output_Size() const;
    std::string Get_Renderer_Name() const;
    const Render_Stats& Get_Stats() const { return m_Stats; }
    // nullptr for the null backend.
    const Text_Texture_Cache* Get_Text_Cache() const;

    // The two halves of making a picture that do not need a window (the benchmark measures them).
    static void Collect_Commands(Draw_List& list);
    // Indices of the world commands in drawing order and of the screen commands in insertion order.
    static void Order_Commands(const Draw_List& list, std::vector<std::uint32_t>& world,
                               std::vector<std::uint32_t>& screen);

    class Backend;

private:
    explicit Render_System(std::unique_ptr<Backend> backend);

    std::unique_ptr<Backend> m_Backend;
    bool m_Drawing_Enabled = true;
    Draw_List m_List;
    std::vector<std::uint32_t> m_World_Order;
    std::vector<std::uint32_t> m_Screen_Order;
    Render_Stats m_Stats;
};

} // namespace engine
