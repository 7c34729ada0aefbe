// A fresh engine per test, with helpers to run frames and build small scenes.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace test_support {

class Engine_Fixture : public ::testing::Test {
protected:
    Engine_Fixture() : m_Engine(std::make_unique<engine::Engine>(engine::Engine_Config{42, true})) {}

    engine::Engine& Get_Engine() { return *m_Engine; }
    engine::Scene& Get_Scene() { return m_Engine->Get_Scenes().Get_Active_Scene(); }
    engine::Scene_Object& Make_Object(const char* name = "Object", engine::Scene_Object* parent = nullptr)
    {
        return Get_Scene().Create_Object(name, parent);
    }
    void Run_Frames(int frames) { m_Engine->Run_Frames(frames); }
    void Run_Seconds(double seconds) { m_Engine->Run_Real_Seconds(seconds); }
    double Game_Time() { return m_Engine->Get_Time().Get_Time(); }

    std::unique_ptr<engine::Engine> m_Engine;
};

// A component that does nothing; an owner for calls and tweens in tests.
class Plain_Component : public engine::Component {};

} // namespace test_support
