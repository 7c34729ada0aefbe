// The bodies' templates: content names to skeletons and skins, the drawn parts, and the names they keep.
#include "characters/Character_Templates.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "data/Content_Loader.h"
#include "data/Game_Content.h"
#include "engine/Skeleton_Animation.h"
#include "engine/Skeleton_Asset.h"
#include "engine/Skeleton_Renderer.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Template_Registry.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Engine_Fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// What is tested: templates built from the shipped content and the shipped skeleton library.
class Character_Templates_Test : public test_support::Engine_Fixture {
protected:
    Character_Templates_Test()
    {
        std::vector<std::string> errors;
        const std::filesystem::path content = Content_Fixtures::Shipped_Dir();
        const std::string clips = (content / "animation" / "skeletons.json").string();
        m_Loaded = m_Library.Load_File(clips, errors);
        engine::Skeleton_Library::Set_Active(&m_Library);
        Content_Report report;
        m_Loaded = Content_Loader::Load(Content_Fixtures::Shipped_Dir(), m_Content, report) && m_Loaded;
    }
    ~Character_Templates_Test() override
    {
        m_Engine.reset();
        engine::Skeleton_Library::Set_Active(nullptr);
    }

    engine::Skeleton_Library m_Library;
    Game_Content m_Content;
    bool m_Loaded = false;
};

TEST_F(Character_Templates_Test, content_skeleton_names_map_to_the_librarys_asset_and_skin)
{
    ASSERT_TRUE(m_Loaded);
    engine::Skeleton_Animation& body = Make_Object("Body").Add_Component<engine::Skeleton_Animation>();
    struct Case {
        const char* content_Name;
        bool found;
        const char* asset;
        const char* skin;
    };
    const Case cases[] = {
        {"anim/character/student/skin_1", true, "character/student", "skin_1"},
        {"anim/character/witch/skin_2", true, "character/witch", "skin_2"},
        {"character/miner/skin_2", true, "character/miner", "skin_2"},
        {"anim/character/student/skin_9", false, "", ""},
        {"anim/character/nobody/skin_1", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content_Name);
        body.Set_Asset(nullptr);
        EXPECT_EQ(Character_Templates::Set_Skeleton(body, c.content_Name), c.found);
        if (!c.found) {
            EXPECT_EQ(body.Get_Asset(), nullptr);
            continue;
        }
        ASSERT_NE(body.Get_Asset(), nullptr);
        EXPECT_EQ(body.Get_Asset()->m_Name, c.asset);
        EXPECT_EQ(body.Get_Skin(), c.skin);
    }
}

// What is tested: every character body the content names, registered and built. Expected: a body of the
// second skin wears its skeleton on a mirrored part, drawn on the characters' layer, plays the clips by
// kind ("run" shows the skin's running pose), and has a pointer; a name registered before keeps its own.
TEST_F(Character_Templates_Test, each_content_body_is_drawn_by_its_skeleton_and_an_earlier_template_is_kept)
{
    ASSERT_TRUE(m_Loaded);
    engine::Template_Registry& templates = Get_Engine().Get_Templates();
    int kept = 0;
    const std::string& own = m_Content.Get_Pref_Character(Type_Character::Miner, false);
    templates.Register(own, [&kept](engine::Scene_Object&) { ++kept; });
    Character_Templates::Register(templates, m_Content);
    for (const auto* names : {&m_Content.m_Data_Prefap_In_Game.m_All_Prefap_Characters,
                              &m_Content.m_Data_Prefap_In_Game.m_All_Prefap_Characters_V2})
        for (const std::string& name : *names) EXPECT_TRUE(templates.Has(name)) << name;
    templates.Instantiate(Get_Scene(), own);
    EXPECT_EQ(kept, 1);

    engine::Scene_Object* object =
        templates.Instantiate(Get_Scene(), m_Content.Get_Pref_Character(Type_Character::Student, true));
    ASSERT_NE(object, nullptr);
    Character_Controller* body = object->Get_Component<Character_Controller>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->m_Anim.Get(), nullptr);
    EXPECT_EQ(body->m_Anim->Get_Asset()->m_Name, "character/student");
    EXPECT_EQ(body->m_Anim->Get_Skin(), "skin_2");
    EXPECT_EQ(&body->m_Anim->Get_Object(), body->m_Obj_Look_At.Get());
    ASSERT_NE(body->m_Pointer.Get(), nullptr);
    Run_Frames(1);
    body->Play_Anim(Type_Animation::Run);
    EXPECT_EQ(body->m_Anim->Get_Current_Name(), "run");
    EXPECT_TRUE(body->m_Anim->Is_Looping());
    EXPECT_EQ(body->m_Anim->Get_Pose().m_Sprite_Name, "character/student/skin_2/run_1");
    auto* renderer = body->m_Obj_Look_At->Get_Component<engine::Skeleton_Renderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->Get_Body_Renderer(), nullptr);
    EXPECT_EQ(renderer->Get_Body_Renderer()->Get_Sorting_Layer(), engine::Sorting_Layer::Characters);
    // Each body walks and senses on its own: the parts a template leaves out are made when it wakes.
    EXPECT_NE(body->m_Agent.Get(), nullptr);
    EXPECT_NE(body->boxCollider.Get(), nullptr);
    EXPECT_NE(body->m_Obj_Player_Collider.Get(), nullptr);
    EXPECT_NE(body->m_Obj_Collider_Door.Get(), nullptr);
}

} // namespace
