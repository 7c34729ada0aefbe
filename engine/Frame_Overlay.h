// Frame_Overlay: a windowed run's frame-time overlay — update, draw-list, submit and present times, pictures a second, live objects, memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Draw_List.h"
#include "engine/Engine_System.h"

namespace engine {

class Input_System;
class Render_System;

// Measured on the wall clock, which only this overlay and the renderer read: the figures describe the
// machine, never the match. F3 shows and hides it (it starts hidden unless asked); while it is shown,
// each second's figures also go to the log as one line. Add it after the input system and before the
// renderer, so that its Render marks the end of the frame's update and the start of its picture.
class Frame_Overlay final : public Engine_System, public Draw_Source {
public:
    // Averages and worst cases of one second.
    struct Figures {
        double m_Update_Ms = 0.0;        // the frame before drawing: input, clocks, components, systems
        double m_Update_Max_Ms = 0.0;
        double m_Build_Ms = 0.0;         // gathering and ordering the draw commands, per picture
        double m_Submit_Ms = 0.0;        // turning them into drawing calls
        double m_Present_Ms = 0.0;       // showing the picture
        double m_Picture_Max_Ms = 0.0;   // the slowest picture, all three steps
        double m_Pictures_Per_Second = 0.0;
        double m_Frames_Per_Second = 0.0;
        std::size_t m_Live_Objects = 0;
        std::size_t m_Memory_Bytes = 0;  // resident memory; 0 where the system does not say
        bool m_Valid = false;            // false until a whole second has been measured
    };

    // `clock` answers seconds on a steady clock; tests hand in their own.
    explicit Frame_Overlay(const Render_System& renderer, bool shown = false, std::function<double()> clock = {});
    ~Frame_Overlay() override;
    Frame_Overlay(const Frame_Overlay&) = delete;
    Frame_Overlay& operator=(const Frame_Overlay&) = delete;

    void Frame_Begin() override;
    void Render() override;
    void Frame_End() override;
    void Emit_Draw_Commands(Draw_List& list) override;
    // Over the game's canvases.
    int Get_Draw_Priority() const override { return 1 << 30; }

    bool Is_Shown() const { return m_Shown; }
    void Set_Shown(bool shown) { m_Shown = shown; }
    const Figures& Get_Figures() const { return m_Figures; }
    // The figures as one line, as the overlay shows them and the log keeps them.
    static std::string Describe(const Figures& figures);

private:
    void Close_Second(double now);

    const Render_System& m_Renderer;
    bool m_Shown = false;
    std::function<double()> m_Clock;
    Input_System* m_Input = nullptr;
    bool m_Input_Looked_Up = false;
    double m_Frame_Start = 0.0;
    double m_Update_End = 0.0;
    std::uint64_t m_Pictures_Before = 0;
    // The second being measured.
    double m_Second_Start = -1.0;
    int m_Frames = 0;
    int m_Pictures = 0;
    double m_Update_Sum = 0.0, m_Update_Max = 0.0;
    double m_Build_Sum = 0.0, m_Submit_Sum = 0.0, m_Present_Sum = 0.0, m_Picture_Max = 0.0;
    Figures m_Figures;
};

} // namespace engine
