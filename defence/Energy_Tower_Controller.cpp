// Energy_Tower_Controller: yield by level and character, the hand-in cycle, the upgrade marker and the looks.
#include "defence/Energy_Tower_Controller.h"

#include "core/MyExtensions.h"
#include "data/Animation_Key.h"
#include "data/Game_Content.h"
#include "defence/Bed_Controller.h"
#include "defence/Utils.h"
#include "engine/Particle_Effect.h"
#include "engine/Skeleton_Animation.h"
#include "engine/Skeleton_Asset.h"
#include "engine/Sprite_Renderer.h"
#include "engine/World_Text.h"
#include "save/Daily_Quest_Manager.h"

#include <algorithm>

namespace {

// Turns the tower's level, its owner's character and one perk into an energy yield, and keeps
// label, picture and smoke in step with that level. The price update recomputes the base yield,
// and the perk is added on top whenever the yield is read. Once listeners are added, a repeating
// cycle passes that total to the room's bed until it is stopped. Both the label text and the
// hand-in read the same total, so the number shown matches the amount passed on.
constexpr int k_Level_First_Smoke = 4;
constexpr int k_Level_Last_Orange_Smoke = 5;
constexpr int k_Level_First_Grey_Smoke = 8;
constexpr int k_Level_Last_Animation = 1;

} // namespace

void Energy_Tower_Controller::Awake()
{
    // The cycle moves the label on every step, so its resting place has to be read here, before
    // the first rise shifts it.
    if (engine::Scene_Object* label = m_Anim_Collect.Get()) m_Cycle.Set_Label_Position(label->Get_Local_Position());
}

void Energy_Tower_Controller::On_Disable()
{
    Base_Turret_Can_Upgrade::On_Disable();
    m_Cycle.Stop();
}

void Energy_Tower_Controller::Init_Data()
{
    m_Is_Unlock_Skill_6 = Utils::Is_Unlocked(Type_Skill_Tree::Skill_6_Energy_Tower_Add_1);
    Base_Turret_Can_Upgrade::Init_Data();
    Refresh_Label();
}

void Energy_Tower_Controller::Add_Listener()
{
    Base_Turret_Can_Upgrade::Add_Listener();
    // The perk is read again before the label is written and the cycle starts, so both use its
    // current state.
    m_Is_Unlock_Skill_6 = Utils::Is_Unlocked(Type_Skill_Tree::Skill_6_Energy_Tower_Add_1);
    Register_Data_Coin_Energy_Change();
    Refresh_Label();
    // The callback asks for the yield at each hand-in instead of capturing a number, so a level
    // gained during a rise already counts when that rise ends.
    m_Cycle.Start(*this, m_Anim_Collect.Get(), [this](Bed_Controller& bed) {
        Refresh_Label();
        bed.Increase_Energy_From_Other(Get_Data_Energy_With_Perk());
    });
    MyExtensions::PLay_Effect(m_Effect_Upgrade.Get(), false, false);
    Data_Coin_Energy_Change();
}

void Energy_Tower_Controller::Refresh_Label()
{
    MyExtensions::Set_Text(m_Txt_Energy.Get(), "+" + std::to_string(Get_Data_Energy_With_Perk()));
}

void Energy_Tower_Controller::Update_Model_Price()
{
    Base_Turret_Can_Upgrade::Update_Model_Price();
    const int table = model_Info_Turret_Curr.has_Skill ? model_Info_Turret_Curr.model_Skills.energy : 0;
    // Integer arithmetic: a table value of 3 gives 9 / 2 = 4 for a Scientist, while 1 gives 3 / 2
    // = 1 and is lifted to 2. A level without a skill record has table 0, which still yields 2 for
    // a Scientist and 0 for others.
    m_Energy_Increase = m_Type_Character == Type_Character::Scientist ? std::max(2, table * 3 / 2) : table;
    Refresh_Label();
}

void Energy_Tower_Controller::InCrease_Level()
{
    const int level_Before = level_Curr;
    Base_Turret_Can_Upgrade::InCrease_Level();
    // The level is compared with its value before the base call, so a call that leaves it
    // unchanged reports nothing to the daily quests.
    if (level_Curr != level_Before && Utils::Is_Human(type_Player))
        Daily_Quest_Manager::Report_Upgrade(Type_Turret::Energy_Tower, level_Curr);
}

void Energy_Tower_Controller::Data_Coin_Energy_Change()
{
    if (!Utils::Is_Human(type_Player)) return;
    if (engine::Scene_Object* marker = m_Obj_Upgrade.Get()) marker->Set_Active(Check_Can_Upgrade());
}

void Energy_Tower_Controller::Update_Model_By_Level()
{
    const Game_Content* content = Utils::Get_Content();
    engine::Sprite_Renderer* icon = m_Model_Icon.Get();
    if (icon && content) icon->Set_Sprite(content->Get_Sprite_Energy_Tower_By_Level(level_Curr));
    // The first two looks turn: the animation draws the tower itself, so the still picture steps aside.
    bool is_Animated = false;
    if (engine::Skeleton_Animation* tower = m_Anim_Tower.Get()) {
        const engine::Skeleton_Library* library = engine::Skeleton_Library::Get_Active();
        if (content && library && level_Curr <= k_Level_Last_Animation) {
            const Animation_Target target = Animation_Key::Resolve(*library, content->Get_Anim_Energy_Tower(level_Curr));
            if (target.m_Asset) {
                tower->Set_Asset(target.m_Asset);
                if (!target.m_Skin.empty()) tower->Set_Skin(target.m_Skin);
                is_Animated = tower->Set_Animation(level_Curr == 0 ? "spin" : "animation", true);
            }
        }
        tower->Get_Object().Set_Active(is_Animated);
    }
    // The still picture is hidden only if the animation really started; a missing library, asset
    // or animation leaves it visible.
    if (icon) icon->Set_Enabled(!is_Animated);
    Refresh_Smoke();
    if (level_Curr > 0) MyExtensions::PLay_Effect(m_Effect_Upgrade.Get(), true, true);
}

// Old puffs are removed before any early return, so reaching level 6 clears the orange smoke of
// levels 4 and 5. Levels 6 and 7 have none, and grey smoke begins at 8.
void Energy_Tower_Controller::Refresh_Smoke()
{
    engine::Scene_Object* parent = m_Parent_Effect.Get();
    MyExtensions::Destroy_All_Children(parent);
    const Game_Content* content = Utils::Get_Content();
    if (!parent || !content) return;
    const std::string* smoke = nullptr;
    if (level_Curr >= k_Level_First_Grey_Smoke) {
        smoke = &content->m_Data_Effect.m_Pref_Effect_Smoke;
    } else if (level_Curr >= k_Level_First_Smoke && level_Curr <= k_Level_Last_Orange_Smoke) {
        smoke = &content->m_Data_Effect.m_Pref_Effect_Smoke_Orange;
    }
    if (!smoke) return;
    for (engine::Vec3 position : m_Pos_Smoke)
        if (engine::Scene_Object* puff = Utils::Play_Pref_Effect_In_Parent(*smoke, parent, true))
            puff->Set_Local_Position(position);
}
