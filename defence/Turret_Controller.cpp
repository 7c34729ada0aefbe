// Turret_Controller: stats, detection, the door's hand-over, the firing loop, ATM coins, disablers, tutorial.
#include "defence/Turret_Controller.h"

#include "core/MyExtensions.h"
#include "core/Recycle_Bin.h"
#include "data/Game_Content.h"
#include "defence/Bullet_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Look_At_Target.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Particle_Effect.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Template_Registry.h"
#include "engine/World_Text.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Match_Boss.h"
#include "match/Player_Manager.h"
#include "match/Update_Manager.h"
#include "monsters/Boss_Manager.h"
#include "save/SoundController.h"

#include <algorithm>
#include <cmath>

namespace {

// The firing loop lives under this one key: Fight_Bullet schedules its own next run with it, and
// losing the target, changing it, losing the owner or being disabled cancels it. A call scheduled
// under another name would escape those cancels and keep shooting.
constexpr const char* k_Call_Fight = "Fight_Bullet";
constexpr const char* k_Call_Show_Tut = "Show_Tut_5";
constexpr double k_Time_Heart_Flight = 0.5;
constexpr double k_Delay_Tut_Hand = 0.125;
// One frame: a table speed of 0 must not re-arm the shot within the frame it fired.
constexpr float k_Shortest_Cooldown = 0.02f;

// Height is left out, so z values used for drawing cannot push a monster out of range.
float Distance_2D(engine::Vec3 a, engine::Vec3 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// ---- First run and listeners ----

// The authored drawing order and label place are taken before an owner can change either.
void Turret_Controller::Awake()
{
    // Data_Coin_Energy_Change later switches the head between this order and 1, and Pay_ATM starts
    // each coin label from the stored place, so both need the untouched values.
    if (engine::Sprite_Renderer* head = m_Model_Turret.Get()) m_Order_Default_Look_At_Target = head->Get_Order_In_Layer();
    if (engine::Scene_Object* label = m_Anim_Collect_Coin.Get()) m_Pos_Collect_Coin = label->Get_Local_Position();
}

void Turret_Controller::Start()
{
    Base_Turret_Can_Upgrade::Start();
    m_Is_Start = true;
    m_Is_Tutorials = Utils::Is_Tutorial_Level();
}

// Can run again when the owner changes: each Listen replaces the earlier subscription, so signals
// never double up. Without an owner it only tears down.
void Turret_Controller::Add_Listener()
{
    Base_Turret_Can_Upgrade::Add_Listener();
    Data_Player* data_Player = Get_Data_Player();
    if (!data_Player) {
        // Released with its room: nothing of the former owner may still drive it.
        Drop_Subscriptions();
        // The target goes as well as the signals, and the pending shot must be cancelled by name:
        // Fight_Bullet re-arms itself even without an owner, so the loop would go on ticking.
        Drop_Target();
        Cancel_Invoke(k_Call_Fight);
        return;
    }
    Register_Data_Coin_Energy_Change();
    // The four building signals share one handler, because Refresh_Buildings reads all the counts
    // again and does not need to know which one changed.
    m_Live_Data_Compass_Change.Listen(*this, data_Player->Get_Live_Data_Compass_Change(), [this] { Refresh_Buildings(); });
    m_Live_Data_Bibble_Change.Listen(*this, data_Player->Get_Live_Data_Bibble_Change(), [this] { Refresh_Buildings(); });
    m_Live_Data_ATM_Change.Listen(*this, data_Player->Get_Live_Data_ATM_Change(), [this] { Refresh_Buildings(); });
    m_Live_Data_Electric_Change.Listen(*this, data_Player->Get_Live_Data_Electric_Change(), [this] { Refresh_Buildings(); });
    // Detection has no update loop here; the search and the range check run when this match-wide
    // signal changes.
    if (Update_Manager* updater = Update_Manager::Instance())
        m_Live_Data_Turret_Detect_Target.Listen(*this, updater->Get_Live_Data_Turret_Detect_Target(),
                                                [this] { Update_Detect_Target(); });
    MyExtensions::PLay_Effect(m_Effect_Upgrade.Get(), false, false);
    const bool is_Human = Utils::Is_Human(type_Player);
    m_Live_Data_Index_Claimed_Mission_Tutorial.Drop();
    if (is_Human && Utils::Is_Tutorial_Level())
        if (Data_In_Game* data_In_Game = Data_In_Game::Instance())
            m_Live_Data_Index_Claimed_Mission_Tutorial.Listen(
                *this, data_In_Game->Get_Live_Data_Index_Claimed_Mission_Tutorial(), [this] { On_Tutorial_Change(); });
    // Dropped and cleared before the human check, so a turret that passes from the human to a
    // computer occupant does not keep the doubled speed.
    m_Live_Data_Item_SP_Speed_X2.Drop();
    m_Is_Using_Item_SP_Speed_X2 = false;
    if (is_Human) {
        m_Live_Data_Item_SP_Speed_X2.Listen(*this, data_Player->Get_Live_Data_Item_Support_Speed_X2_Change(),
                                            [this] { On_Speed_X2_Change(); });
        // Read at once as well as listened to, since the item may already be running when the
        // turret gets its owner.
        m_Is_Using_Item_SP_Speed_X2 = m_Live_Data_Item_SP_Speed_X2.Value();
    }
    // Brings the upgrade marker and the head's drawing order in line with the new owner without
    // waiting for a change of coins or energy.
    Data_Coin_Energy_Change();
}

// Used both on release and on disable. Drop does nothing on an empty subscription, so calling this
// twice, or before anything was listened to, is harmless.
void Turret_Controller::Drop_Subscriptions()
{
    m_Live_Data_Turret_Detect_Target.Drop();
    m_Live_Data_Compass_Change.Drop();
    m_Live_Data_Bibble_Change.Drop();
    m_Live_Data_ATM_Change.Drop();
    m_Live_Data_Electric_Change.Drop();
    m_Live_Data_Item_SP_Speed_X2.Drop();
    m_Live_Data_Index_Claimed_Mission_Tutorial.Drop();
}

void Turret_Controller::On_Disable()
{
    Base_Turret_Can_Upgrade::On_Disable();
    Cancel_Invoke(k_Call_Fight);
    Cancel_Invoke(k_Call_Show_Tut);
    // Both tweens act on this turret's state when they run or finish, so they are stopped along
    // with the pending calls.
    m_Tween_Collect_Coin.Kill();
    m_Tween_Charm.Kill();
    Drop_Subscriptions();
}

// ---- Stats ----

void Turret_Controller::Update_Model_Price()
{
    Base_Turret_Can_Upgrade::Update_Model_Price();
    const Data_Player* data_Player = Get_Data_Player();
    if (!data_Player) return;
    // Without a skill record the stats start from a default Model_Skill rather than keeping those
    // of an earlier level.
    const Model_Skill skill = model_Info_Turret_Curr.has_Skill ? model_Info_Turret_Curr.model_Skills : Model_Skill{};
    // Damage is rebuilt from the table on each call, so the multipliers below do not pile up over
    // repeated updates. Table damage 100 for a human Vampire Hunter becomes 130, and 156 with
    // Skill_10.
    m_Damage = skill.damage;
    m_CD = skill.speed;
    if (m_Type_Character == Type_Character::Vampire_Hunter) {
        // Deliberate: the larger bonus goes only to computer Vampire Hunters, and it follows the
        // human's perk (the save's), not anything of the computer occupant's own.
        const bool is_Boosted =
            data_Player->Get_Is_AI() && Utils::Is_Unlocked(Type_Skill_Tree::Skill_22_Skill_2_Vampire_Hunter);
        m_Damage *= is_Boosted ? 1.5f : 1.3f;
    }
    Refresh_Buildings();
    // The two damage perks do not stack: Skill_10 replaces Skill_2. The factor applied for
    // Skill_10 is 1.2, whatever its name suggests.
    if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_10_Damage_15_Per)) {
        m_Damage *= 1.2f;
    } else if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_2_Damage_5_Per)) {
        m_Damage *= 1.05f;
    }
}

void Turret_Controller::Refresh_Buildings()
{
    const Data_Player* data_Player = Get_Data_Player();
    if (!data_Player) return;
    const float table_Range = model_Info_Turret_Curr.has_Skill ? model_Info_Turret_Curr.model_Skills.range : 0.0f;
    m_Has_Compass = data_Player->Get_Sum_Compass_Builded() > 0;
    // One unit is added before the compass multiplies: a table range of 3 gives 4, or 6 with a
    // compass. Having several compasses changes nothing more.
    m_Range = (table_Range + 1.0f) * (m_Has_Compass ? 1.5f : 1.0f);
    m_Has_Bibble = data_Player->Get_Sum_Bibble_Builded() > 0;
    m_Has_ATM = data_Player->Get_Sum_ATM_Builded() > 0;
    m_Has_Electric = data_Player->Get_Sum_Electric_Builded() > 0;
    // Must come after m_Has_Electric is set, because the effect is shown or removed according to
    // that flag.
    Refresh_Electric_Effect();
}

// Worked out afresh for each shot, so it follows the door's health without a signal. The bonus is
// never written back into m_Damage, which would make it compound.
float Turret_Controller::Get_Damage_Bullet() const
{
    float bonus = 0.0f;
    if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_28_Lose_10_Per_Door_Add_10_Per_Damage)) {
        // 5 % more for every 10 % of door health lost, continuously; the most once the door is gone.
        const Room_Controller* room = Get_Room_Controller();
        const Door_Controller* door = room ? room->Get_Door_Of_Room() : nullptr;
        // With the door at 60 % health the bonus is 0.4 / 0.1 * 0.05 = 0.2, so 100 damage becomes
        // 120. A missing room counts like a missing door: 0.5, or 150 damage.
        bonus = door ? (1.0f - door->Get_Curr_Percent_HP()) / 0.1f * 0.05f : 0.5f;
    }
    return m_Damage + m_Damage * bonus;
}

float Turret_Controller::Get_Cooldown() const
{
    // Starts from the table speed because Fight_Bullet stores the finished cooldown in m_CD;
    // starting from that would apply the same reductions again on every shot.
    float cooldown = model_Info_Turret_Curr.has_Skill ? model_Info_Turret_Curr.model_Skills.speed : m_CD;
    if (m_Type_Character == Type_Character::Robot_Cyborg) cooldown *= 0.8f;
    // The speed perks exclude each other, while the character, building and item factors multiply.
    // A table speed of 1 with Skill_11 and a bibble gives 1 * 0.85 * 0.5 = 0.425 seconds.
    if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_11_Speed_Atk_15_Per)) {
        cooldown *= 0.85f;
    } else if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_3_Speed_Atk_5_Per)) {
        cooldown *= 0.95f;
    }
    if (m_Has_Bibble) cooldown *= 0.5f;
    if (m_Has_Electric)
        if (const Match_Boss* target = Get_Target())
            cooldown *= 1.0f - 1.0f / std::max(Distance_To(*target), 2.0f);
    if (m_Is_Using_Item_SP_Speed_X2) cooldown *= 0.5f;
    return cooldown;
}

// ---- Targets ----

bool Turret_Controller::Can_Defend() const
{
    // The bed decides, not the door: turrets fight on after the door has fallen and stop once the
    // bed is gone or the level has ended.
    const Room_Controller* room = Get_Room_Controller();
    return room && room->Get_Bed_Controller() && !Game_Controller::Get_Is_End_Level();
}

// A dead monster counts as no target although m_Target may still refer to it, so callers need not
// test for life themselves.
Match_Boss* Turret_Controller::Get_Target() const
{
    Match_Boss* target = m_Target.Get();
    return target && target->Get_Is_Live() ? target : nullptr;
}

float Turret_Controller::Distance_To(const Match_Boss& boss) const
{
    return Distance_2D(Get_Object().Get_Position(), boss.Get_Object().Get_Position());
}

Match_Boss* Turret_Controller::Find_Nearest_Target() const
{
    const Boss_Manager* roster = Boss_Manager::Instance();
    if (!roster) return nullptr;
    Match_Boss* nearest = nullptr;
    float best = 0.0f;
    // Strictly below the range, and strictly nearer: among equals the first in the roster stays.
    for (const auto& handle : roster->Get_All_Boss()) {
        Match_Boss* boss = handle.Get();
        if (!boss || !boss->Get_Is_Live()) continue;
        const float distance = Distance_To(*boss);
        if (distance < m_Range && (!nearest || distance < best)) {
            // The first match is taken whatever its distance, since best means nothing until
            // nearest is set.
            nearest = boss;
            best = distance;
        }
    }
    return nearest;
}

// The handle and the aiming head must change together, or the turret would shoot at one monster
// while facing another. The electric effect comes last because it asks Get_Target.
void Turret_Controller::Take_Target(Match_Boss* boss)
{
    m_Target = boss;
    if (Look_At_Target* aim = m_Look_At_Target.Get()) aim->Set_Target(boss);
    Refresh_Electric_Effect();
}

void Turret_Controller::Drop_Target()
{
    m_Target.Reset();
    if (Look_At_Target* aim = m_Look_At_Target.Get()) aim->Set_Target(nullptr);
    Refresh_Electric_Effect();
}

// One pass either looks for a target or checks the one it has, never both: a target lost to range
// is replaced at the next signal at the earliest.
void Turret_Controller::Update_Detect_Target()
{
    if (!Can_Defend() || !Get_Data_Player()) return;
    Match_Boss* target = Get_Target();
    if (!target) {
        Match_Boss* found = Find_Nearest_Target();
        if (!found) {
            // Get_Target is already null here; a handle that still holds is that of a dead
            // monster, and dropping it stops the head from following the body.
            if (m_Target) Drop_Target();
            return;
        }
        Take_Target(found);
        // Called directly, so the first shot leaves at once and the cooldown starts after it.
        Fight_Bullet();
        return;
    }
    // A tracked target is dropped only once it is beyond the range.
    if (Distance_To(*target) > m_Range) {
        // At a distance exactly equal to the range a tracked target is kept, though a new one
        // would not be picked there by the search.
        Drop_Target();
        Cancel_Invoke(k_Call_Fight);
    }
}

// Lets the door redirect the turret to its attacker. A living target is given up only when it is
// attacking some other room; one that attacks this monster's room, or no room, is kept. A turret
// without a target goes straight to the range check.
void Turret_Controller::Update_Target_To_Turret(Match_Boss& boss)
{
    if (!Can_Defend()) return;
    if (const Match_Boss* current = Get_Target(); current && boss.Get_Is_Live()) {
        const Room_Controller* attacked = current->Get_Room_Attacking();
        if (!attacked || attacked == boss.Get_Room_Attacking()) return;
    }
    Update_New_Target(boss);
}

void Turret_Controller::Update_New_Target(Match_Boss& boss)
{
    // A dead monster never replaces a living target.
    if (!boss.Get_Is_Live() || Distance_To(boss) > m_Range) return;
    Take_Target(&boss);
    // The shot pending for the old target is cancelled first, because Fight_Bullet fires
    // immediately and schedules the next one itself; otherwise two loops would overlap.
    Cancel_Invoke(k_Call_Fight);
    Fight_Bullet();
}

// Uses the same conditions that let Fight_Bullet fire, apart from Can_Defend. A disabled turret
// keeps its target but does not count as attacking.
bool Turret_Controller::Get_Is_Attacking() const
{
    return Get_Data_Player() && Get_Target() && !m_Is_Stun && !m_Is_Scare && !m_Is_Charm;
}

// ---- Firing ----

void Turret_Controller::Fight_Bullet()
{
    // Returning here ends the loop, as nothing schedules it again; a later detection or hand-over
    // has to restart it.
    if (!Can_Defend()) return;
    const Data_Player* data_Player = Get_Data_Player();
    Match_Boss* target = Get_Target();
    // Being stunned, scared, charmed or without a target skips only the shot. The loop is still
    // re-armed below, so firing resumes by itself when the condition ends.
    if (!m_Is_Stun && !m_Is_Scare && !m_Is_Charm && data_Player && target) Fire(*target, *data_Player);
    // Computed after the shot, so buildings, perks, items and distance take effect from the next
    // wait; a wait already running is not shortened.
    m_CD = std::max(Get_Cooldown(), k_Shortest_Cooldown);
    Schedule_Call(k_Call_Fight, m_CD, [this] { Fight_Bullet(); });
}

// Rolled once per shot: Zues gets its skill on about half of them, Witch on every one, and other
// characters on none.
Type_Bullet_Skill Turret_Controller::Roll_Bullet_Skill() const
{
    if (m_Type_Character == Type_Character::Zues)
        return engine::Engine::Get().Get_Random().Range(0, 9999) % 2 == 0 ? Type_Bullet_Skill::Zeus : Type_Bullet_Skill::None;
    if (m_Type_Character == Type_Character::Witch) return Type_Bullet_Skill::Witch;
    return Type_Bullet_Skill::None;
}

void Turret_Controller::Fire(Match_Boss& target, const Data_Player& owner)
{
    const Game_Content* content = Utils::Get_Content();
    engine::Template_Registry& templates = engine::Engine::Get().Get_Templates();
    const std::string* name = content ? &content->m_Data_Prefap_In_Game.m_Pref_Bullet_PLayer : nullptr;
    engine::Scene& scene = Get_Object().Get_Scene();
    engine::Scene_Object* bullet_Object = nullptr;
    if (name && !name->empty() && templates.Has(*name)) {
        bullet_Object = templates.Instantiate(scene, *name, &Get_Object());
    } else {
        // The shot still counts without its picture: the fight must not depend on the art.
        engine::Log::Warning_Once("Turret_Controller.bullet", "Turret_Controller: there is no bullet template; ",
                                  "bullets fly without a picture");
        bullet_Object = &scene.Create_Object("Bullet", &Get_Object());
    }
    // Without a bullet object the shot is abandoned whole: no sound and no ATM coins.
    if (!bullet_Object) return;
    // The bullet takes the place and angle of the aiming head, or of the turret itself if it has
    // none, before it is moved out from under the turret.
    const engine::Scene_Object* head = m_Look_At_Target ? &m_Look_At_Target->Get_Object() : nullptr;
    bullet_Object->Set_Position((head ? head : &Get_Object())->Get_Position());
    bullet_Object->Set_Rotation(head ? head->Get_Rotation() : 0.0f);
    bullet_Object->Set_Parent(Recycle_Bin::Get_Bin_Object(), true);
    Bullet_Controller* bullet = bullet_Object->Get_Component<Bullet_Controller>();
    // Covers the bare fallback object and a template lacking the component, so both go through the
    // same Set_Target call.
    if (!bullet) bullet = &bullet_Object->Add_Component<Bullet_Controller>();

    damage = Get_Damage_Bullet();
    m_Type_Bullet_Skill = Roll_Bullet_Skill();
    bullet->Set_Target(Get_Id(), Utils::Is_Human(owner.Get_Type_Player()), m_Type_Character, target, m_Speed_Move, damage,
                       level_Curr, m_Type_Bullet_Skill);

    // Levels up to 4 play Turret_1, 5 plays Turret_2, 6 to 9 play Turret_3, and from 10 on it is
    // Turret_2 again; the order of the tests matters because 10 also satisfies the second one.
    Type_Sound sound = Type_Sound::Turret_1;
    if (level_Curr == 5 || level_Curr > 9) {
        sound = Type_Sound::Turret_2;
    } else if (level_Curr >= 6) {
        sound = Type_Sound::Turret_3;
    }
    SoundController::Play_Sounds(sound);
    Start_Routine(Pay_ATM_At_End_Of_Frame());
}

// The owner, the level and the ATM flag are read when the frame ends, not when the shot is fired.
engine::Routine Turret_Controller::Pay_ATM_At_End_Of_Frame()
{
    co_await engine::Wait_For_End_Of_Frame{};
    Pay_ATM();
}

void Turret_Controller::Pay_ATM()
{
    engine::Scene_Object* label = m_Anim_Collect_Coin.Get();
    // Losing the last ATM also has to hide a label left over from an earlier payment.
    if (!m_Has_ATM) {
        if (label && label->Is_Active_Self()) label->Set_Active(false);
        return;
    }
    Data_Player* data_Player = Get_Data_Player();
    if (!data_Player) return;
    // The level counts from zero, hence the 1 added. At level_Curr 3 the pay is 4, doubled to 8
    // for a Manager, and 9 with Skill_19, whose coin is added after the doubling.
    int coins = std::max(1, level_Curr + 1);
    if (m_Type_Character == Type_Character::Manager) coins *= 2;
    if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_19_ATM_Add_1)) coins += 1;
    m_Coin_Increase = coins;
    // Paid without the coin signal, which would make every building of the owner look again several
    // times a second; the display is refreshed directly.
    data_Player->Increase_Coin(coins, false);
    if (Player_Manager* roster = Player_Manager::Instance()) roster->Update_UI_Coin(type_Player);
    MyExtensions::Set_Text(m_Value_Add_Coin.Get(), "+" + std::to_string(coins));
    if (!label) return;
    label->Set_Active(true);
    // Shots can follow faster than the label rises, so the old tween is stopped and the new one
    // starts from the authored place; otherwise two would pull at the label.
    m_Tween_Collect_Coin.Kill();
    engine::Sequence rise = MyExtensions::Play_Anim_Collect_Tween(*this, label, {}, m_Pos_Collect_Coin);
    if (rise.Is_Active()) m_Tween_Collect_Coin = rise.As_Tween();
}

// ---- What monsters do to it ----

void Turret_Controller::Replace_Effect(const engine::Handle<engine::Scene_Object>& parent, bool is_Shown,
                                       const std::string& effect)
{
    // Old effects are cleared before a new one is placed, so repeated calls leave one effect and
    // do not stack them.
    engine::Scene_Object* node = parent.Get();
    MyExtensions::Destroy_All_Children(node);
    if (is_Shown && node) Utils::Play_Pref_Effect_In_Parent(effect, node, true);
}

void Turret_Controller::Set_Stun(bool is_Stun)
{
    // The flag is set whether or not there is content to show. Stun, scare and charm have separate
    // flags, so ending one does not release a turret still held by another.
    m_Is_Stun = is_Stun;
    const Game_Content* content = Utils::Get_Content();
    Replace_Effect(m_Pos_Effect_Stun, is_Stun && content, content ? content->m_Data_Effect.m_Pref_Effect_Stun : std::string());
}

void Turret_Controller::Set_Scare(bool is_Scare)
{
    m_Is_Scare = is_Scare;
    const Game_Content* content = Utils::Get_Content();
    Replace_Effect(m_Pos_Effect_Scare, is_Scare && content, content ? content->m_Data_Effect.m_Pref_Effect_Scare : std::string());
}

void Turret_Controller::Set_Charm(engine::Vec3 from, bool is_Charm)
{
    // Any heart still in flight is stopped and removed first, so a second charm or a release never
    // leaves two arrivals pending.
    m_Tween_Charm.Kill();
    if (engine::Scene_Object* heart = m_Heart_Flying.Get()) heart->Destroy();
    m_Heart_Flying.Reset();
    const Game_Content* content = Utils::Get_Content();
    const std::string charm = content ? content->m_Data_Effect.m_Pref_Effect_Charm : std::string();
    if (!is_Charm) {
        // Also while the heart is still on its way: its arrival must not charm a released turret.
        m_Is_Charm = false;
        Replace_Effect(m_Pos_Effect_Charm, false, charm);
        return;
    }
    // Charm takes hold only on arrival, half a second after the call, and the turret can still
    // fire until then. The effect name is captured by value because this runs after Set_Charm has
    // returned.
    const auto arrive = [this, charm] {
        if (engine::Scene_Object* heart = m_Heart_Flying.Get()) heart->Destroy();
        m_Heart_Flying.Reset();
        m_Is_Charm = true;
        Replace_Effect(m_Pos_Effect_Charm, true, charm);
    };
    engine::Tween_Manager& tweens = engine::Engine::Get().Get_Tweens();
    engine::Scene_Object* bin = Recycle_Bin::Get_Bin_Object();
    engine::Scene_Object* heart =
        content && bin ? Utils::Play_Pref_Effect_In_Parent(content->m_Data_Effect.m_Pref_Effect_Health_Fly, bin, true) : nullptr;
    // With no heart to show, a plain delay of the same length stands in, so the charm lands at the
    // same moment with or without the picture.
    if (!heart) {
        m_Tween_Charm = tweens.Delayed_Call(*this, k_Time_Heart_Flight, arrive);
        return;
    }
    heart->Set_Position(engine::Vec3{from.x, from.y, 0.0f});
    // Stored before the flight starts, so that arrival, a release or a new charm can find the
    // heart and destroy it.
    m_Heart_Flying = heart;
    m_Tween_Charm = tweens.Move(*this, *heart, Get_Object().Get_Position(), k_Time_Heart_Flight)
                        .Set_Ease(engine::Ease::Linear)
                        .On_Complete(arrive);
}

void Turret_Controller::Refresh_Electric_Effect()
{
    const Game_Content* content = Utils::Get_Content();
    // Needs a living target as well as the building, which is why taking or dropping a target
    // calls this method too.
    const bool is_Shown = m_Has_Electric && Get_Target() && content;
    engine::Scene_Object* node = m_Pos_Effect_Electric.Get();
    // Kept while it shows, so a new target does not restart its sparks.
    if (!node || (is_Shown && !node->Get_Children().empty())) return;
    Replace_Effect(m_Pos_Effect_Electric, is_Shown, content ? content->m_Data_Effect.m_Pref_Effect_Electric : std::string());
}

// Changes only the flag; the shot already scheduled keeps its time, and Get_Cooldown applies the
// new value from the next one.
void Turret_Controller::On_Speed_X2_Change() { m_Is_Using_Item_SP_Speed_X2 = m_Live_Data_Item_SP_Speed_X2.Value(); }

// ---- Level, pictures, upgrade marker, tutorial ----

void Turret_Controller::Update_Model_By_Level()
{
    if (const Game_Content* content = Utils::Get_Content()) {
        if (engine::Sprite_Renderer* base = m_Model_Chan_De.Get()) base->Set_Sprite(content->Get_Sprite_Chan_De_Turret(level_Curr));
        if (engine::Sprite_Renderer* head = m_Model_Turret.Get())
            head->Set_Sprite(content->Get_Sprite_Turret_By_Level(m_Type_Character, level_Curr));
    }
    // Level 0 is the turret as first built, so the upgrade effect plays only from level 1 on.
    if (level_Curr > 0) MyExtensions::PLay_Effect(m_Effect_Upgrade.Get(), true, true);
}

void Turret_Controller::InCrease_Level()
{
    // The level is raised before the mission is reported, so whatever reacts to the completed
    // mission finds the turret already upgraded.
    Base_Turret_Can_Upgrade::InCrease_Level();
    if (Utils::Is_Human(type_Player) && Utils::Is_Tutorial_Level() && Utils::Get_Index_Claimed_Mission_Tutorial() == 4)
        if (Game_Controller* controller = Game_Controller::Instance())
            controller->Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_5, type_Player);
}

bool Turret_Controller::Is_Turret_Tutorial_Step() const
{
    return Utils::Is_Tutorial_Level() && Utils::Get_Index_Claimed_Mission_Tutorial() == 4;
}

// Computer occupants leave at once: the marker and the drawing order only inform the human.
void Turret_Controller::Data_Coin_Energy_Change()
{
    if (!Utils::Is_Human(type_Player)) return;
    m_Is_Can_Upgrade = Check_Can_Upgrade();
    // During the turret's tutorial step the marker shows even when the upgrade is not possible
    // yet. The drawing order below follows the real answer only.
    if (engine::Scene_Object* marker = m_Obj_Upgrade.Get()) marker->Set_Active(m_Is_Can_Upgrade || Is_Turret_Tutorial_Step());
    if (engine::Sprite_Renderer* head = m_Model_Turret.Get())
        head->Set_Order_In_Layer(m_Is_Can_Upgrade ? m_Order_Default_Look_At_Target : 1);
}

// Any change of the claimed mission index takes the hand away, whichever step comes next.
void Turret_Controller::On_Tutorial_Change() { MyExtensions::Destroy_All_Children(m_Pos_Tut.Get()); }

void Turret_Controller::Show_Tut_5()
{
    // An earlier hand is removed at once and the new one appears after the delay. On_Disable
    // cancels the pending call, so a disabled turret does not bring the hand back.
    MyExtensions::Destroy_All_Children(m_Pos_Tut.Get());
    Schedule_Call(k_Call_Show_Tut, k_Delay_Tut_Hand, [this] {
        if (const Game_Content* content = Utils::Get_Content())
            Utils::Play_Pref_Effect_In_Parent(content->m_Data_Prefap_In_Game.m_Pref_Hand_Tut, m_Pos_Tut.Get(), true);
        // Repeated here so that the marker is brought up to date together with the hand.
        Data_Coin_Energy_Change();
    });
}
