// The frame-time overlay: F3 shows and hides it, its figures close once a second and go to the log.
#include "engine/Frame_Overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Log.h"
#include "engine/Render_System.h"
#include "engine/Scene.h"

namespace {

using namespace engine;

// A drawing engine with input first and the overlay second, on a clock that moves 4 ms at each reading:
// the overlay reads it at the frame's start, where drawing begins and at the frame's end, so every
// update lasts 4 ms and every frame 12 ms.
class Frame_Overlay_Test : public ::testing::Test {
protected:
    Frame_Overlay_Test()
    {
        m_Input = &m_Engine.Add_System(std::make_unique<Input_System>());
        m_Overlay = &m_Engine.Add_System(std::make_unique<Frame_Overlay>(*m_Renderer, false, [this] {
            m_Now += 0.004;
            return m_Now;
        }));
        for (int i = 0; i < 3; ++i) m_Engine.Get_Scenes().Get_Active_Scene().Create_Object("Thing");
    }
    ~Frame_Overlay_Test() override { Log::Set_Sink({}); }

    std::vector<std::string> Texts()
    {
        Draw_List list;
        m_Overlay->Emit_Draw_Commands(list);
        std::vector<std::string> texts;
        for (const Draw_Command& command : list.Get_Commands())
            if (command.m_Kind == Draw_Kind::Text) texts.push_back(command.m_Text);
        return texts;
    }

    std::unique_ptr<Render_System> m_Renderer = Render_System::Create_Null();
    Engine m_Engine{Engine_Config{1, false}};
    Input_System* m_Input = nullptr;
    Frame_Overlay* m_Overlay = nullptr;
    double m_Now = 100.0;
};

// What is tested: the key and the first second. Expected: hidden at first and drawing nothing; F3
// shows it ("measuring" until a second has passed), and F3 again hides it.
TEST_F(Frame_Overlay_Test, f3_shows_and_hides_it)
{
    m_Engine.Run_Frames(2);
    EXPECT_FALSE(m_Overlay->Is_Shown());
    EXPECT_TRUE(Texts().empty());
    m_Input->Inject(Input_Event::Key_Down(Key::F3));
    m_Engine.Run_Frames(1);
    ASSERT_TRUE(m_Overlay->Is_Shown());
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "measuring...");
    m_Input->Inject(Input_Event::Key_Up(Key::F3));
    m_Engine.Run_Frames(1);
    m_Input->Inject(Input_Event::Key_Down(Key::F3));
    m_Engine.Run_Frames(1);
    EXPECT_FALSE(m_Overlay->Is_Shown());
}

// What is tested: the figures of a whole second. Expected: the update time and the rate of frames the
// clock says, no pictures (the renderer draws none), the live objects of the scenes, and one log line
// a second while the overlay is shown, none while it is hidden.
TEST_F(Frame_Overlay_Test, each_second_closes_into_figures_that_are_logged_while_shown)
{
    std::vector<std::string> lines;
    Log::Set_Sink([&](Log_Level, std::string_view line) {
        if (line.find("frame times") != std::string_view::npos) lines.emplace_back(line);
    });
    m_Engine.Run_Frames(100);   // 1.2 s
    const Frame_Overlay::Figures& figures = m_Overlay->Get_Figures();
    ASSERT_TRUE(figures.m_Valid);
    EXPECT_NEAR(figures.m_Update_Ms, 4.0, 1e-6);
    EXPECT_NEAR(figures.m_Frames_Per_Second, 1.0 / 0.012, 1.0);
    EXPECT_EQ(figures.m_Pictures_Per_Second, 0.0);
    EXPECT_EQ(figures.m_Live_Objects, 3u);
    EXPECT_TRUE(lines.empty());

    m_Overlay->Set_Shown(true);
    m_Engine.Run_Frames(170);   // two more seconds close
    EXPECT_EQ(lines.size(), 2u);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("update 4.00 ms"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("3 live objects"), std::string::npos) << lines[0];
    const std::vector<std::string> texts = Texts();
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[1], "update 4.00 ms (max 4.00)");
}

} // namespace
