// The templates the shipped content names: all registered, with the rules' components and pictures of the art set.
#include "defence/Defence_Templates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "core/Enum_Names.h"
#include "data/Content_Loader.h"
#include "defence/Base_Turret.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Particle_Effect.h"
#include "engine/Sprite_Renderer.h"
#include "match/Data_In_Game.h"
#include "match/Level_Controller.h"
#include "match/Map_Placer.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Save_Fixture.h"

namespace {

// Checks that the shipped content and the template registry agree. The constructor loads the
// content and registers a template for the names in it; the tests then instantiate objects by
// those names and look at their components and pictures. Make gathers the picture names an object
// draws, and Art_Names supplies the set they have to be in. A failed load is only noted in
// m_Loaded, so a test has to assert that flag itself before it trusts the tables.
class Defence_Templates_Test : public test_support::Save_Fixture {
protected:
    Defence_Templates_Test()
    {
        Content_Report report;
        m_Loaded = Content_Loader::Load(Content_Fixtures::Shipped_Dir(), m_Content, report);
        // Registration takes its names from m_Content, so it has to follow the load; before it the
        // tables would still be empty.
        Defence_Templates::Register(Get_Engine().Get_Templates(), m_Content);
    }
    // The base class owns the engine and would destroy it after m_Content is gone. Resetting it
    // here ends the scene first, while the content that Data_In_Game was given still exists.
    ~Defence_Templates_Test() override { m_Engine.reset(); }

    // The built atlas when the content folder is the build's, else the art index it is built from.
    static std::set<std::string> Art_Names()
    {
        std::set<std::string> names;
        std::ifstream atlas_File(Content_Fixtures::Shipped_Dir() + "/art/atlas.json");
        // With exceptions switched off, a missing or malformed file gives a discarded value
        // instead of a throw. That value is not an object, so the check below skips it and the
        // search moves on to the index.
        const nlohmann::json atlas = nlohmann::json::parse(atlas_File, nullptr, false);
        if (atlas.is_object() && atlas.contains("sprites"))
            for (const auto& [name, frame] : atlas["sprites"].items()) names.insert(name);
        // An atlas without sprites counts as no atlas. The two files differ in shape: the atlas
        // keys its sprites by name, while the index lists entries that each carry a "name" field.
        if (!names.empty()) return names;
        std::ifstream index_File(Content_Fixtures::Shipped_Dir() + "/art/sprites.json");
        const nlohmann::json index = nlohmann::json::parse(index_File, nullptr, false);
        if (index.is_object() && index.contains("sprites") && index["sprites"].is_array())
            for (const auto& entry : index["sprites"])
                if (entry.is_object() && entry.contains("name")) names.insert(entry["name"].get<std::string>());
        // The set is empty when neither file could be read. Callers should notice that, or each
        // picture will be reported as missing.
        return names;
    }

    // Every picture the template draws, the hidden markers included.
    engine::Scene_Object& Make(const std::string& name, std::vector<std::string>& pictures)
    {
        engine::Scene_Object* object = Get_Engine().Get_Templates().Instantiate(Get_Scene(), name);
        EXPECT_NE(object, nullptr) << name;
        std::vector<engine::Sprite_Renderer*> renderers;
        object->Get_Components_In_Children(renderers, true);
        for (engine::Sprite_Renderer* renderer : renderers) pictures.push_back(renderer->Get_Sprite_Name());
        return *object;
    }

    Game_Content m_Content;
    bool m_Loaded = false;
};

// Pictures are gathered from all templates first and compared in one loop at the end, so a run
// lists each missing picture instead of stopping at the first.
TEST_F(Defence_Templates_Test, every_template_the_content_names_is_registered_and_draws_only_pictures_of_the_art_set)
{
    ASSERT_TRUE(m_Loaded);
    const std::set<std::string> art = Art_Names();
    ASSERT_FALSE(art.empty());
    const Data_Prefap_In_Game& prefabs = m_Content.m_Data_Prefap_In_Game;
    std::vector<std::string> pictures;
    for (std::size_t kind = 0; kind < prefabs.m_All_Pref_Turrets.size(); ++kind) {
        // The position in the prefab table is the enum value, so an entry in the wrong place shows
        // up as an item of the wrong type.
        const auto type = static_cast<Type_Turret>(kind);
        engine::Scene_Object& object = Make(prefabs.m_All_Pref_Turrets[kind], pictures);
        // A wall needs no Base_Turret. The skip comes after Make, so its pictures are still
        // checked.
        if (type == Type_Turret::Wall) continue;
        Base_Turret* item = object.Get_Component<Base_Turret>();
        ASSERT_NE(item, nullptr) << Enum_Name(type);
        EXPECT_EQ(item->Get_Type_Turret(), type);
    }
    for (std::size_t tile = 0; tile < prefabs.m_All_Pref_Tiles.size(); ++tile) {
        engine::Scene_Object& object = Make(prefabs.m_All_Pref_Tiles[tile], pictures);
        // Only ground, bed and door must carry a controller; for the other tile kinds the pictures
        // alone are checked.
        const auto type = static_cast<Type_Tile>(tile);
        if (type == Type_Tile::Ground) {
            EXPECT_NE(object.Get_Component<Ground_Controller>(), nullptr);
        } else if (type == Type_Tile::Bed) {
            EXPECT_NE(object.Get_Component<Bed_Controller>(), nullptr);
        } else if (type == Type_Tile::Door) {
            EXPECT_NE(object.Get_Component<Door_Controller>(), nullptr);
        }
    }
    // The broken bed is a ground tile with m_Sprite_Bed set, not a Bed_Controller.
    engine::Scene_Object& dead_Bed = Make(prefabs.m_Pref_Bed_Die, pictures);
    ASSERT_NE(dead_Bed.Get_Component<Ground_Controller>(), nullptr);
    EXPECT_TRUE(dead_Bed.Get_Component<Ground_Controller>()->m_Sprite_Bed);
    for (const std::string& picture : pictures) EXPECT_TRUE(art.count(picture)) << picture;
}

// What is tested: the effects the items play. Expected: each effect key of the content has a template
// that sends out its own picture; a one-off effect played on an item is gone when its particles end and
// only then says so, while a state the item keeps (its shield) stays until removed.
TEST_F(Defence_Templates_Test, every_effect_sends_out_its_own_picture_and_a_one_off_effect_ends_by_itself)
{
    ASSERT_TRUE(m_Loaded);
    const std::set<std::string> art = Art_Names();
    const Data_Effect& effects = m_Content.m_Data_Effect;
    for (const std::string* name : {&effects.m_Pref_Effect_Smoke, &effects.m_Pref_Effect_Destroy_Turret,
                                    &effects.m_Pref_Effect_Blood, &effects.m_Pref_Effect_Shield,
                                    &effects.m_Pref_Effect_Burn_Door, &effects.m_Pref_Effect_Explosion_Thien_Thach}) {
        engine::Scene_Object* object = Get_Engine().Get_Templates().Instantiate(Get_Scene(), *name);
        ASSERT_NE(object, nullptr) << *name;
        auto* particles = object->Get_Component<engine::Particle_Effect>();
        ASSERT_NE(particles, nullptr) << *name;
        // One key serves as template name, picture name and art entry, so renaming any of the
        // three alone breaks this test.
        EXPECT_EQ(particles->Get_Settings().m_Sprite_Name, *name);
        EXPECT_TRUE(art.count(*name)) << *name;
        object->Destroy();
    }

    engine::Scene_Object& item = Make_Object("Item");
    bool ended = false;
    // The callback may fire only between 0.5 and 1.0 seconds: the first check catches an effect
    // that reports its end on starting, the second one that does not end.
    Utils::Play_Pref_Effect(effects.m_Pref_Effect_Destroy_Turret, &item, [&] { ended = true; });
    Run_Seconds(0.5);
    EXPECT_FALSE(ended);
    Run_Seconds(0.5);
    EXPECT_TRUE(ended);
    engine::Scene_Object* shield = Utils::Play_Pref_Effect_In_Parent(effects.m_Pref_Effect_Shield, &item, true);
    ASSERT_NE(shield, nullptr);
    // The handle is asked after the wait whether the object still exists; the raw pointer could
    // not tell. Five seconds is far beyond the one second in which the one-off effect ended.
    engine::Handle<engine::Scene_Object> kept = shield;
    Run_Seconds(5.0);
    EXPECT_TRUE(kept.Get());
    EXPECT_TRUE(shield->Get_Component<engine::Particle_Effect>()->Is_Playing());
}

// The first registration of a name wins, which lets a caller put its own template in place before
// the defaults are added.
TEST_F(Defence_Templates_Test, a_name_that_already_has_a_template_keeps_it)
{
    // A fresh registry is needed because the constructor has already filled the engine's own.
    engine::Template_Registry templates;
    int made = 0;
    const std::string& ground = m_Content.m_Data_Prefap_In_Game.m_All_Pref_Tiles[0];
    // This maker only counts and adds no component, so finding a Ground_Controller below would
    // mean the default maker had run too.
    templates.Register(ground, [&](engine::Scene_Object&) { ++made; });
    Defence_Templates::Register(templates, m_Content);
    engine::Scene_Object* object = templates.Instantiate(Get_Scene(), ground);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(object->Get_Component<Ground_Controller>(), nullptr);
}

// What is tested: the first story map placed with the shipped content. Expected: every room holds its
// bed, its door and all its build tiles in the free list from placement on; a second later its computer
// turret cells are reserved (at most six), none lost.
TEST_F(Defence_Templates_Test, a_placed_shipped_map_gives_every_room_its_tiles_and_its_reserved_turret_cells)
{
    ASSERT_TRUE(m_Loaded);
    Make_Object("Data_In_Game").Add_Component<Data_In_Game>(m_Content);
    const Data_Map_Layout& layout = m_Content.m_All_Maps.at(0);
    Level_Controller* registry = Map_Placer::Place_Map(Get_Scene(), layout, engine::Vec3{});
    ASSERT_NE(registry, nullptr);
    std::vector<Room_Controller*> rooms;
    // The rooms are copied out once, so the checks before and after the wait look at the same
    // rooms whatever happens to the registry's list.
    for (const auto& handle : registry->Get_All_Room_Empty()) rooms.push_back(handle.Get());
    ASSERT_EQ(rooms.size(), layout.m_All_Room.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        Room_Controller* room = rooms[i];
        // Rooms are paired with their layout by object name, so the order of the registry's list
        // does not matter.
        const Data_Room_Layout* room_Layout = layout.Find_Room(room->Get_Object().Get_Name());
        ASSERT_NE(room_Layout, nullptr);
        EXPECT_NE(room->Get_Bed_Controller(), nullptr);
        EXPECT_NE(room->Get_Door_Of_Room(), nullptr);
        // No frame has run yet, so this count comes from placement alone, before any tile is
        // reserved.
        EXPECT_EQ(room->Get_Count_Ground_Can_Build(), room_Layout->m_Count_Ground) << room_Layout->m_Name;
    }
    Run_Frames(1);
    Run_Seconds(1.05);
    for (Room_Controller* room : rooms) {
        const Data_Room_Layout* room_Layout = layout.Find_Room(room->Get_Object().Get_Name());
        const int reserved = room->Get_Count_Ground_Using_Build_Turret();
        // A layout with 4 computer turret cells reserves 4, one with 9 reserves 6.
        EXPECT_EQ(reserved, std::min<int>(6, static_cast<int>(room_Layout->m_All_Location_Of_Turret_AI.size())))
            << room_Layout->m_Name;
        // A reserved tile leaves the free list, so the two counts must add up to the total: with
        // 20 tiles and 6 reserved, 14 stay free.
        EXPECT_EQ(room->Get_Count_Ground_Can_Build() + reserved, room_Layout->m_Count_Ground);
    }
}

} // namespace
