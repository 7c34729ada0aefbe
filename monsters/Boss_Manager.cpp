// Boss_Manager: spawning, the live list, mass orders, level announcements, the start warnings and the reports.
#include "monsters/Boss_Manager.h"

#include "core/Bool_Global_Variable.h"
#include "core/Recycle_Bin.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template_Registry.h"
#include "match/Data_Character_Join_Game.h"
#include "match/Data_In_Game.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Boss.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Templates.h"
#include "save/DataSaved.h"

#include <algorithm>
#include <utility>

namespace {

// The key shared by Schedule_Call and Cancel_Invoke; the two must match, or a restart could not
// cancel the pending call.
constexpr const char* k_Call_Unblock_Level_Up = "Unblock_Level_Up";

} // namespace

void Boss_Manager::Register_Templates(engine::Template_Registry& templates, const Game_Content& content,
                                      Boss_Templates::Bar_View_Maker make_Bar_View)
{
    Boss_Templates::Register(templates, content, std::move(make_Bar_View));
}

void Boss_Manager::Awake_Singleton()
{
    Boss_Templates::Set_Layers();
    // Fetched here for Start to subscribe to. With no Data_In_Game at this point the pointer is
    // not set here, and Start subscribes only to a non-null one.
    if (Data_In_Game* data_In_Game = Data_In_Game::Instance()) m_Live_Data_Loop_Time = data_In_Game->Get_Live_Data_Loop_Time();
}

void Boss_Manager::Start()
{
    if (m_Live_Data_Loop_Time) m_Live_Data_Loop_Time->OnValueChanged.Add_Listener(*this, [this] { Loop_Time(); });
}

void Boss_Manager::On_Disable()
{
    // Listeners are removed by owner, the same *this that Start passed, so no id has to be kept.
    if (m_Live_Data_Loop_Time) m_Live_Data_Loop_Time->OnValueChanged.Remove_Listeners(*this);
}

void Boss_Manager::Drop_Departed()
{
    std::erase_if(m_All_Obj_Boss, [](const auto& handle) { return !handle; });
}

// Puts the manager back to an empty match. It sets the level that Start_Create_Boss gives to the
// monsters, so it has to run before the spawning.
void Boss_Manager::On_Restart(int max_Level_Boss)
{
    m_Max_Level_Boss = max_Level_Boss;
    for (const auto& handle : m_All_Obj_Boss)
        if (Match_Boss* boss = handle.Get()) boss->Get_Object().Destroy();
    m_All_Obj_Boss.clear();
    m_Alerts_Played.clear();
    m_Level_Announcements.clear();
    m_Skill_Alerts.clear();
    // Reports and the handles in m_Reported share their indexes, so the two lists are cleared
    // together.
    m_Reports.clear();
    m_Reported.clear();
    m_Is_Show_Level_Up = false;
    // A call left over from the last match would otherwise lift the announcement block of the new
    // match too early.
    Cancel_Invoke(k_Call_Unblock_Level_Up);
    m_Currect_Layer_Health_Bar_Boss = k_First_Layer_Health_Bar;
    for (Data_Boss& kind : m_All_Data_Boss) kind.Reset_Data();
    Game_Controller* controller = Game_Controller::Instance();
    // In any other mode the choice in m_Boss_Curent survives the restart.
    if (!controller || controller->Get_Type_Mode_Play() == Type_Mode_Play::Player) m_Boss_Curent = Type_Player::None;
}

// ---- Spawning ----

void Boss_Manager::Start_Create_Boss()
{
    Game_Controller* controller = Game_Controller::Instance();
    if (!controller) return;
    // A copy: a spawn may reach back into the controller.
    const std::vector<Model_Boss> entries = controller->Get_All_Boss_In_Map();
    for (const Model_Boss& entry : entries) Spawn_Boss(entry, m_Max_Level_Boss);
}

// Returns null when the content names no template or the template holds no Base_Boss. Both checks
// come before any list is touched, so a failed spawn leaves no report and no live entry.
Base_Boss* Boss_Manager::Spawn_Boss(const Model_Boss& item, int level)
{
    Data_In_Game* data_In_Game = Data_In_Game::Instance();
    const std::string* name = data_In_Game ? data_In_Game->Get_Content().Get_Prefap_Boss(item.type_Boss) : nullptr;
    if (!name || name->empty()) {
        engine::Log::Warning_Once("Boss_Manager: no template for " + std::to_string(static_cast<int>(item.type_Boss)),
                                "Boss_Manager: the content names no monster template for kind ",
                                static_cast<int>(item.type_Boss), " (assets.json m_All_Prefap_Boss); it is not spawned");
        return nullptr;
    }
    engine::Scene& scene = Get_Object().Get_Scene();
    engine::Scene_Object* object =
        engine::Engine::Get().Get_Templates().Instantiate(scene, *name, Recycle_Bin::Get_Bin_Object());
    Base_Boss* boss = object ? object->Get_Component<Base_Boss>() : nullptr;
    if (!boss) {
        // The object is already in the scene by now, so it is destroyed rather than left there
        // without a monster.
        if (object) object->Destroy();
        engine::Log::Warning_Once("Boss_Manager: template without a monster " + *name, "Boss_Manager: the template '", *name,
                                "' makes no monster; it is not spawned");
        return nullptr;
    }
    Level_Controller* registry = Level_Controller::Instance();
    m_Pos_Spawn_Boss = registry ? registry->Get_Random_Pos_Point_Restore_Health() : engine::Vec2{};
    object->Set_Position(m_Pos_Spawn_Boss);
    // The kind must be set before clips are chosen, because Boss_Animation looks up clip names by
    // it and falls back to None only when there is no brain.
    boss->m_Type_Boss = item.type_Boss;
    boss->m_Target_Level = level;
    boss->m_Type_Level = item.type_Level;
    // The id is the index of the report about to be appended, so it is read before the push. The
    // third monster spawned gets id 2, and Get_Report(2) finds its entry.
    boss->m_Id_Report = static_cast<int>(m_Reports.size());
    m_Reports.push_back({});
    m_Reported.emplace_back(boss);
    m_All_Obj_Boss.emplace_back(boss);
    // Comes last, when the id, the level and the report's slot are all in place.
    boss->Update_Report();
    return boss;
}

// Adding a monster twice is harmless: one that Spawn_Boss has already listed is found by address
// and not counted again.
void Boss_Manager::Add_Boss(Match_Boss& boss)
{
    Drop_Departed();
    if (std::none_of(m_All_Obj_Boss.begin(), m_All_Obj_Boss.end(), [&](const auto& h) { return h.Get() == &boss; }))
        m_All_Obj_Boss.emplace_back(&boss);
}

void Boss_Manager::Remove_Boss(const Match_Boss& boss)
{
    // Only the live list shrinks. The monster's report and its handle in m_Reported stay, so later
    // ids keep their places.
    std::erase_if(m_All_Obj_Boss, [&](const auto& handle) { return !handle || handle.Get() == &boss; });
}

bool Boss_Manager::Check_Is_Kill_All_Boss() { return Get_Count_Boss_In_Game() == 0; }

// Counts listed monsters whose handle still resolves and does not ask Get_Is_Live, so a dying
// monster counts until it is removed or its object is gone.
int Boss_Manager::Get_Count_Boss_In_Game()
{
    Drop_Departed();
    return static_cast<int>(m_All_Obj_Boss.size());
}

// ---- Mass orders (each over a copy, so a monster that dies meanwhile disturbs nothing) ----

Match_Boss* Boss_Manager::Get_First_Boss_Live()
{
    Drop_Departed();
    if (m_All_Obj_Boss.empty()) return nullptr;
    clone_Boss = m_All_Obj_Boss;
    for (std::size_t i = 1; i < clone_Boss.size(); ++i)
        if (Match_Boss* boss = clone_Boss[i].Get()) boss->Force_Boss_Die();
    // Resolved after the loop, so the result is null if the first monster went away while the
    // others died.
    return clone_Boss.front().Get();
}

void Boss_Manager::Force_All_Boss_Attack_Player()
{
    Drop_Departed();
    if (m_All_Obj_Boss.empty()) return;
    clone_Boss = m_All_Obj_Boss;
    for (const auto& handle : clone_Boss)
        if (Match_Boss* boss = handle.Get()) boss->Force_Attack_PLayer();
}

void Boss_Manager::Set_Active_Skill_2_Vampire_Hunter()
{
    Drop_Departed();
    clone_Boss = m_All_Obj_Boss;
    for (const auto& handle : clone_Boss)
        if (auto* boss = dynamic_cast<Base_Boss*>(handle.Get()); boss && boss->Get_Is_Live())
            boss->Set_Stun_By_Skill_2_Vampire_Hunter();
}

// ---- Levels and warnings ----

void Boss_Manager::Set_Max_Level_Boss(const std::string& name_Vampire, int max, bool from_Auto)
{
    // Between restarts the level only rises; an equal or lower value changes nothing and announces
    // nothing.
    if (max <= m_Max_Level_Boss) return;
    m_Max_Level_Boss = max;
    // An automatic rise still counts for later spawns and comparisons, but is not announced.
    if (from_Auto || max == 0) return;
    // Levels count from 0 inside and from 1 in announcements, so a max of 2 is announced as 3.
    m_Level_Announcements.emplace_back(name_Vampire, max + 1);
}

void Boss_Manager::Show_Alerts_Vampire_Level_Up(const std::string& name_Vampire, int level)
{
    // Requests made during the block are dropped, not queued, and so are those from monsters below
    // the highest level.
    if (m_Is_Show_Level_Up || level < m_Max_Level_Boss) return;
    // Announces the highest level, not the one passed in: with a highest level of 3, a call with
    // level 5 is announced as 4.
    m_Level_Announcements.emplace_back(name_Vampire, m_Max_Level_Boss + 1);
    m_Is_Show_Level_Up = true;
    Schedule_Call(k_Call_Unblock_Level_Up, k_Time_Block_Level_Up, [this] { m_Is_Show_Level_Up = false; });
}

void Boss_Manager::Show_Alerts(const std::string& name_Vampire, Type_Alert type_Alert)
{
    m_Skill_Alerts.emplace_back(name_Vampire, type_Alert);
}

Data_Boss* Boss_Manager::Get_Data_Boss(Type_Player type_Boss)
{
    const int kind = static_cast<int>(type_Boss);
    // Tested before the cast below, where a negative difference would turn into a huge unsigned
    // index.
    if (kind < m_Min_Id_Boss) return nullptr;
    // Kinds past the end wrap round to the start: with 4 entries, a kind 5 above the minimum uses
    // entry 5 % 4 = 1.
    return &m_All_Data_Boss[static_cast<std::size_t>(kind - m_Min_Id_Boss) % m_All_Data_Boss.size()];
}

void Boss_Manager::Check_Alert_Boss()
{
    // Level 0 gives no warning, 1 gives the milder one, and 2 or more gives Monster_Crazy.
    if (m_Max_Level_Boss > 0)
        Play_Alert(m_Max_Level_Boss == 1 ? Type_Alert_Boss::Monster_Level_Is_Higher : Type_Alert_Boss::Monster_Crazy);
    Game_Controller* controller = Game_Controller::Instance();
    if (!controller) return;
    const Type_Level level = controller->Get_Level();
    // Compared as numbers, so the order of the values in Type_Level matters. The new level is
    // saved at once, so the next start at the same level stays quiet.
    if (static_cast<int>(DataSaved::Get_Type_Max_Level_Boss()) < static_cast<int>(level)) {
        DataSaved::Set_Type_Max_Level_Boss(level);
        Play_Alert(Type_Alert_Boss::Monster_Is_Stronger);
    }
}

void Boss_Manager::Play_Alert(Type_Alert_Boss type_Alert) { m_Alerts_Played.push_back(type_Alert); }

// ---- The clock tick ----

void Boss_Manager::Loop_Time() { Check_Boss_Attack_Room(); }

void Boss_Manager::Check_Boss_Attack_Room()
{
    Drop_Departed();
    clone_Boss = m_All_Obj_Boss;
    for (const auto& handle : clone_Boss) {
        auto* boss = dynamic_cast<Base_Boss*>(handle.Get());
        Room_Controller* room = boss ? boss->Get_Room_Attacking() : nullptr;
        // The room test comes first because a null room also covers a null boss, which the next
        // test dereferences.
        if (!room || !boss->Get_Is_Take_Damaged_To_Room() || !room->Get_Bed_Controller() ||
            room->Check_Contain_In_Boss_Attacking(*boss))
            continue;
        room->Add_Boss_Attacking(*boss, true);
        // At most one monster is entered per tick. Three that qualify together take three ticks,
        // as the containment test skips those already entered.
        return;
    }
}

// ---- Reports ----

const std::vector<Boss_Report>& Boss_Manager::Get_Reports()
{
    // Monsters that are gone are skipped, so their reports keep the last values written. Their
    // empty handles are left in the list.
    for (const auto& handle : m_Reported)
        if (const Base_Boss* boss = handle.Get()) boss->Update_Report();
    return m_Reports;
}

Boss_Report* Boss_Manager::Get_Report(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Reports.size())) return nullptr;
    // Points into the vector itself, so a later spawn may move the entry; fetch it again by id
    // instead of keeping the pointer. Unlike Get_Reports, this refreshes nothing first.
    return &m_Reports[static_cast<std::size_t>(index)];
}
