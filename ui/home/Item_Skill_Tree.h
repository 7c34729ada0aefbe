// Item_Skill_Tree: one perk's tile on the perk tree — icon, name, price, lock and badge.
#pragma once

#include "core/Enums_type.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Scene_Object;
class UI_Button;
class UI_Image;
class UI_Text;
}
class Data_Skill_Tree_Manager;
class Game_Content;
struct Data_Skill_Tree;

// Refreshed when it is first shown, whenever it is enabled and on every coin change: the lock overlay
// covers a perk not owned, its lock icon shows while a prerequisite is missing, and the badge shows on
// an open perk the coins can pay for. A tap opens the perk's detail, anchored on the tile.
class Item_Skill_Tree final : public engine::Component {
public:
    static constexpr float k_Width = 150.0f;
    static constexpr float k_Height = 178.0f;

    using Tap = std::function<void(Item_Skill_Tree&)>;
    static Item_Skill_Tree& Create(engine::Scene_Object& content, Type_Skill_Tree perk, const Data_Skill_Tree_Manager& tree,
                                   const Game_Content& game_Content, Tap on_Tap);

    Type_Skill_Tree Get_Type_Skill_Tree() const { return m_Type_Skill_Tree; }
    // Nothing when the list holds no record for the perk.
    const Data_Skill_Tree* Get_Data_Skill_Tree() const;
    engine::UI_Button* Get_Button() const { return m_Button.Get(); }
    bool Get_Is_Lock_Overlay_Shown() const;
    bool Get_Is_Lock_Icon_Shown() const;
    bool Get_Is_Badge_Shown() const;
    const std::string& Get_Txt_Name() const;
    const std::string& Get_Sprite_Icon() const;

    void Refresh();
    void On_Enable() override;
    void On_Disable() override;

private:
    void On_Click();

    Type_Skill_Tree m_Type_Skill_Tree = Type_Skill_Tree::Skill_1_Hp_Door_10_Per;
    const Data_Skill_Tree_Manager* m_Tree = nullptr;
    const Game_Content* m_Content = nullptr;
    Tap m_On_Tap;
    engine::Handle<engine::UI_Button> m_Button;
    engine::Handle<engine::UI_Image> m_Background;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Text> m_Txt_Name;
    engine::Handle<engine::UI_Text> m_Txt_Price;
    engine::Handle<engine::Scene_Object> m_Obj_Owned;
    engine::Handle<engine::Scene_Object> m_Lock_Overlay;
    engine::Handle<engine::Scene_Object> m_Lock_Icon;
    engine::Handle<engine::Scene_Object> m_Alert;
    Signal_Subscription m_Coin_Subscription;
};
