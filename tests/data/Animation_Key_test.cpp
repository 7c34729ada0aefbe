// Tests of data/Animation_Key: which asset and skin of the clip tables a table's animation key names.
#include "data/Animation_Key.h"

#include "engine/Skeleton_Asset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* k_Clips = R"({
  "clip_sets": {"body": {"idle": {"duration": 1.0, "poses": [[0, "idle"]]}}},
  "assets": [{"name": "monster/dracula", "clips": "body"},
             {"name": "character/student", "skins": ["skin_1", "skin_2"], "clips": "body"}]
})";

TEST(Animation_Key, names_an_asset_whole_or_one_of_its_skins_and_nothing_else)
{
    engine::Skeleton_Library library;
    std::vector<std::string> errors;
    ASSERT_TRUE(library.Load_Text(k_Clips, "clips", errors));
    struct Case { const char* key; const char* asset; const char* skin; };
    const Case cases[] = {
        {"anim/monster/dracula", "monster/dracula", ""},
        {"anim/character/student/skin_2", "character/student", "skin_2"},
        {"character/student/skin_1", "character/student", "skin_1"},  // the prefix is optional for the game
        {"anim/character/student", nullptr, ""},                      // an asset with skins needs one
        {"anim/character/student/skin_3", nullptr, ""},
        {"anim/monster/dracula/skin_1", nullptr, ""},                 // a skin of an asset without skins
        {"anim/monster", nullptr, ""},
        {"anim/", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        Animation_Target target = Animation_Key::Resolve(library, c.key);
        if (!c.asset) {
            EXPECT_EQ(target.m_Asset, nullptr) << c.key;
            continue;
        }
        ASSERT_NE(target.m_Asset, nullptr) << c.key;
        EXPECT_EQ(target.m_Asset->m_Name, c.asset) << c.key;
        EXPECT_EQ(target.m_Skin, c.skin) << c.key;
    }
}

} // namespace
