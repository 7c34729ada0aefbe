// Measuring each frame's steps on the wall clock, closing them into figures once a second, and drawing them.
#include "engine/Frame_Overlay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#if defined(__linux__)
#include <unistd.h>
#endif

#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Log.h"
#include "engine/Render_System.h"
#include "engine/Scene.h"
#include "engine/Text_Shaper.h"

namespace engine {

namespace {

// Frame_Begin and Render stamp the clock around a frame's update work, and Frame_End adds the
// result, with the renderer's own timings, to running sums. Once at least a second has passed,
// Close_Second turns the sums into averages, maxima and rates and starts again from zero.
// Emit_Draw_Commands shows the last closed figures, so the text changes about once a second.
// Measuring goes on while the overlay is hidden.
constexpr float k_Font_Pixels = 15.0f;
constexpr float k_Line_Pixels = 19.0f;
constexpr float k_Margin = 10.0f;
constexpr float k_Padding = 8.0f;

// The steady clock does not jump when the system time is changed; its origin is arbitrary, so only
// differences between readings mean anything.
double Steady_Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The second number in statm is the resident set in pages, hence the page size: 25,600 pages of
// 4,096 bytes are 100 MiB. Zero stands for unknown, and Memory_Text words it so.
std::size_t Resident_Memory_Bytes()
{
#if defined(__linux__)
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0;
    unsigned long long size = 0, resident = 0;
    const bool read = std::fscanf(file, "%llu %llu", &size, &resident) == 2;
    std::fclose(file);
    const long page = sysconf(_SC_PAGESIZE);
    return read && page > 0 ? static_cast<std::size_t>(resident) * static_cast<std::size_t>(page) : 0;
#else
    return 0;
#endif
}

// Objects that have died but are still in the scene's list are left out.
std::size_t Count_Live(const Scene& scene)
{
    return static_cast<std::size_t>(std::count_if(scene.Get_Objects().begin(), scene.Get_Objects().end(),
                                                  [](const auto& object) { return object->Is_Alive(); }));
}

// Patterns may use one or two floating-point fields, since an unused b is ignored; text beyond 95
// characters is cut off.
std::string Format(const char* pattern, double a, double b = 0.0)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

std::string Memory_Text(std::size_t bytes)
{
    return bytes ? Format("%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0)) : std::string("memory unknown");
}

} // namespace

// An empty clock falls back to Steady_Seconds; a supplied one must also count in seconds.
// Draw_Sources receives a plain pointer to this object, which the destructor has to take back.
Frame_Overlay::Frame_Overlay(const Render_System& renderer, bool shown, std::function<double()> clock)
    : m_Renderer(renderer), m_Shown(shown), m_Clock(clock ? std::move(clock) : std::function<double()>(Steady_Seconds))
{
    Draw_Sources::Add(this);
}

Frame_Overlay::~Frame_Overlay() { Draw_Sources::Remove(this); }

void Frame_Overlay::Frame_Begin()
{
    // Looked up on the first frame rather than in the constructor, so an input system added after
    // this overlay is still found. A failed search is not repeated.
    if (!m_Input_Looked_Up) {
        m_Input_Looked_Up = true;
        if (Engine* engine = Engine::Get_If_Exists()) m_Input = engine->Get_System<Input_System>();
    }
    if (m_Input && m_Input->Was_Key_Pressed(Key::F3)) m_Shown = !m_Shown;
    m_Frame_Start = m_Clock();
    // Stays equal to the start when Render() is not called, as in headless runs, giving an update
    // time of 0.
    m_Update_End = m_Frame_Start;
    if (m_Second_Start < 0.0) m_Second_Start = m_Frame_Start;
    m_Pictures_Before = m_Renderer.Get_Stats().m_Pictures;
}

// Systems run in the order they were added, so one added ahead of this overlay has its Render()
// counted as update time.
void Frame_Overlay::Render() { m_Update_End = m_Clock(); }

void Frame_Overlay::Frame_End()
{
    const double update = (m_Update_End - m_Frame_Start) * 1000.0;
    ++m_Frames;
    m_Update_Sum += update;
    m_Update_Max = std::max(m_Update_Max, update);
    const Render_Stats& stats = m_Renderer.Get_Stats();
    // The timings count only if the picture total rose during this frame; otherwise an earlier
    // picture's times would be added again.
    if (stats.m_Pictures > m_Pictures_Before) {
        ++m_Pictures;
        m_Build_Sum += stats.m_Build_Ms;
        m_Submit_Sum += stats.m_Submit_Ms;
        m_Present_Sum += stats.m_Present_Ms;
        m_Picture_Max = std::max(m_Picture_Max, stats.m_Build_Ms + stats.m_Submit_Ms + stats.m_Present_Ms);
    }
    const double now = m_Clock();
    // A second closes at the first frame end that reaches it, so it can last longer than 1.0 s.
    if (now - m_Second_Start >= 1.0) Close_Second(now);
}

void Frame_Overlay::Close_Second(double now)
{
    // Rates divide by the real length, which the caller keeps at 1.0 or more: 60 frames in 1.25 s
    // give 48 per second.
    const double seconds = now - m_Second_Start;
    Figures figures;
    figures.m_Update_Ms = m_Frames ? m_Update_Sum / m_Frames : 0.0;
    figures.m_Update_Max_Ms = m_Update_Max;
    // A second without pictures reports 0 instead of dividing by zero.
    figures.m_Build_Ms = m_Pictures ? m_Build_Sum / m_Pictures : 0.0;
    figures.m_Submit_Ms = m_Pictures ? m_Submit_Sum / m_Pictures : 0.0;
    figures.m_Present_Ms = m_Pictures ? m_Present_Sum / m_Pictures : 0.0;
    figures.m_Picture_Max_Ms = m_Picture_Max;
    figures.m_Pictures_Per_Second = m_Pictures / seconds;
    figures.m_Frames_Per_Second = m_Frames / seconds;
    if (Engine* engine = Engine::Get_If_Exists()) {
        Scene_Manager& scenes = engine->Get_Scenes();
        figures.m_Live_Objects = Count_Live(scenes.Get_Active_Scene()) + Count_Live(scenes.Get_Persistent_Scene());
    }
    figures.m_Memory_Bytes = Resident_Memory_Bytes();
    figures.m_Valid = true;
    m_Figures = figures;
    if (m_Shown) Log::Info("frame times: ", Describe(figures));
    // The next second starts at this reading, so any overrun is not carried into it.
    m_Second_Start = now;
    m_Frames = m_Pictures = 0;
    m_Update_Sum = m_Update_Max = m_Build_Sum = m_Submit_Sum = m_Present_Sum = m_Picture_Max = 0.0;
}

std::string Frame_Overlay::Describe(const Figures& figures)
{
    return Format("update %.2f ms (max %.2f), ", figures.m_Update_Ms, figures.m_Update_Max_Ms) +
           Format("draw list %.2f ms, submit %.2f ms, ", figures.m_Build_Ms, figures.m_Submit_Ms) +
           Format("present %.2f ms (slowest picture %.2f ms), ", figures.m_Present_Ms, figures.m_Picture_Max_Ms) +
           Format("%.0f fps, %.0f frames/s, ", figures.m_Pictures_Per_Second, figures.m_Frames_Per_Second) +
           std::to_string(figures.m_Live_Objects) + " live objects, " + Memory_Text(figures.m_Memory_Bytes);
}

void Frame_Overlay::Emit_Draw_Commands(Draw_List& list)
{
    if (!m_Shown) return;
    const Figures& f = m_Figures;
    std::vector<std::string> lines = {"Frame times (F3 hides)"};
    if (!f.m_Valid) {
        lines.push_back("measuring...");
    } else {
        lines.push_back(Format("update %.2f ms (max %.2f)", f.m_Update_Ms, f.m_Update_Max_Ms));
        lines.push_back(Format("draw list %.2f ms", f.m_Build_Ms));
        lines.push_back(Format("submit %.2f ms", f.m_Submit_Ms));
        lines.push_back(Format("present %.2f ms (slowest picture %.2f)", f.m_Present_Ms, f.m_Picture_Max_Ms));
        lines.push_back(Format("%.0f fps, %.0f frames/s", f.m_Pictures_Per_Second, f.m_Frames_Per_Second));
        lines.push_back(std::to_string(f.m_Live_Objects) + " live objects, " + Memory_Text(f.m_Memory_Bytes));
    }
    const Text_Shaper& shaper = Get_Active_Text_Shaper();
    float width = 0.0f;
    for (const std::string& line : lines) width = std::max(width, shaper.Measure(line, k_Font_Pixels, Font_Weight::Regular).x);

    Draw_Command panel;
    panel.m_Kind = Draw_Kind::Filled_Rect;
    panel.m_Space = Draw_Space::Screen;
    // The panel fits the widest line and the line count: seven lines make 7 * 19 + 2 * 8 = 149
    // pixels of height.
    panel.m_Rect = {k_Margin, k_Margin, width + 2.0f * k_Padding, k_Line_Pixels * static_cast<float>(lines.size()) + 2.0f * k_Padding};
    panel.m_Color = Color{0.04f, 0.03f, 0.10f, 0.82f};
    // Screen commands are drawn in the order they were added, so the panel must go in before the
    // text it lies behind.
    list.Add(panel);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Draw_Command text;
        text.m_Kind = Draw_Kind::Text;
        text.m_Space = Draw_Space::Screen;
        text.m_Text = lines[i];
        text.m_Font_Size = k_Font_Pixels;
        text.m_Font_Weight = i == 0 ? Font_Weight::Bold : Font_Weight::Regular;
        // Each line sits 19 pixels below the one before, starting inside the padding: y is 18, 37,
        // 56 and so on.
        text.m_Rect = {k_Margin + k_Padding, k_Margin + k_Padding + k_Line_Pixels * static_cast<float>(i), width, k_Line_Pixels};
        text.m_Color = i == 0 ? Color{1.0f, 0.84f, 0.47f, 1.0f} : Color{0.86f, 0.88f, 0.96f, 1.0f};
        list.Add(std::move(text));
    }
}

} // namespace engine
