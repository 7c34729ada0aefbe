// Reading a match's outcome from the scene and hashing its final state.
#include "match/Match_Report.h"

#include <cmath>

#include "core/Enum_Names.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Challenge_Waves.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "monsters/Boss_Manager.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

// FNV-1a: stable across runs and builds, which is all a checksum of the final state needs.
struct Hasher {
    std::uint64_t m_Value = 1469598103934665603ULL;
    void Add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            // The XOR comes before the multiplication, as FNV-1a requires; swapping the two steps
            // would change every checksum.
            m_Value ^= bytes[i];
            m_Value *= 1099511628211ULL;
        }
    }
    void Add(const std::string& text) { Add(text.data(), text.size()); }
    // Positions are hashed to a millionth of a unit, so the hash names a place, not a bit pattern.
    void Add(float value)
    {
        // 1.5 becomes 1500000, and both zero and negative zero become 0. Infinities and NaN also
        // count as 0, because llround has no defined result for them.
        const long long fixed = std::isfinite(value) ? std::llround(static_cast<double>(value) * 1e6) : 0;
        Add(&fixed, sizeof fixed);
    }
    // The raw bytes of the value are hashed, so it must be a type without padding: stray padding
    // bytes would give equal states different hashes.
    template <class T>
    void Add_Value(T value) { Add(&value, sizeof value); }
};

// Presentation-only objects are left out: a run that draws nothing does not move them.
void Hash_Object(Hasher& hasher, const engine::Scene_Object& object)
{
    // Inactive objects pass this test; their state enters the hash as a flag below.
    if (!object.Is_Alive() || object.Is_Presentation_Only()) return;
    hasher.Add(object.Get_Name());
    const engine::Vec3 position = object.Get_Position();
    hasher.Add(position.x);
    hasher.Add(position.y);
    hasher.Add_Value(object.Is_Active_In_Hierarchy());
    hasher.Add(object.Get_Tag());
}

} // namespace

// The steps build on each other: rooms are gathered before the occupants that look for theirs, the
// monsters' kills then fill in what the rooms could not tell, the doors are checked once the room
// names are final, and the checksum comes last, over the finished report. An engine must exist;
// the controller, the occupant roster and the monster roster may each be absent, which leaves
// their part of the report at its defaults.
Match_Report Match_Report::Collect()
{
    Match_Report report;
    engine::Engine& engine = engine::Engine::Get();
    report.m_Simulated_Seconds = engine.Get_Time().Get_Time();
    Game_Controller* controller = Game_Controller::Instance();
    if (controller) {
        report.m_Clock_Seconds = controller->Get_Time_Increase();
        report.m_Kills = controller->Get_Count_Boss_Killed();
        report.m_Monsters_Released = controller->Get_Count_Boss_Released();
        if (const Challenge_Waves* waves = controller->Get_Challenge_Waves()) {
            report.m_Challenge_Bonus_Energy = waves->Get_Sum_Energy_Bonus();
            report.m_Challenge_Bonus_Coins = waves->Get_Sum_Coin_Bonus();
        }
    }
    // The result screen is found among inactive objects too: it may have closed again.
    for (const auto& object : engine.Get_Scenes().Get_Active_Scene().Get_Objects())
        if (const UI_Win_Lose* result = object->Is_Alive() ? object->Get_Component<UI_Win_Lose>() : nullptr;
            result && result->Get_Count_Open() > 0) {
            // The first screen that has opened at least once settles the status. Without one,
            // m_Status keeps its default, which reads as a loss, so m_Has_Result must be checked
            // first.
            report.m_Has_Result = true;
            report.m_Status = result->Get_Status();
            break;
        }

    // Gathered once because the occupants and the door check below both search this list. The
    // pointers belong to the scene and are used only during this call.
    std::vector<const Room_Controller*> rooms;
    for (const auto& object : engine.Get_Scenes().Get_Active_Scene().Get_Objects())
        if (object->Is_Alive())
            if (const Room_Controller* room = object->Get_Component<Room_Controller>()) rooms.push_back(room);

    if (Player_Manager* roster = Player_Manager::Instance()) {
        // Without a controller the entry count is 0, so the Player_1 fallback never marks anyone
        // as human.
        const Type_Player human = controller ? controller->Get_Player_Curr() : Type_Player::Player_1;
        const std::size_t entries = controller ? controller->Get_All_Character_Player_Join_Game().size() : 0;
        // Entry number and slot number are taken as equal, which matches how Match_Setup hands out
        // slots: six entries read slots 0 to 5.
        for (std::size_t i = 0; i < entries && i < static_cast<std::size_t>(Player_Manager::k_Slots); ++i) {
            const auto slot = static_cast<Type_Player>(i);
            const Data_Player* player = roster->Get_Data_Player(slot);
            // A skipped slot leaves no gap in m_Occupants, so an occupant is found by its m_Slot
            // and not by its position.
            if (!player) continue;
            Occupant occupant;
            occupant.m_Slot = slot;
            occupant.m_Character = player->Get_Type_Character();
            occupant.m_Is_Human = slot == human;
            occupant.m_Coins = player->Get_Sum_Coin();
            occupant.m_Coins_Earned = player->Get_Sum_Coin_Earned();
            occupant.m_Energy = player->Get_Sum_Energy();
            occupant.m_Energy_Earned = player->Get_Sum_Energy_Earned();
            occupant.m_Phase = player->Get_Phase_Curr();
            occupant.m_Items_Built = 0;
            // Energy towers count here as well as in their own field: two of them and three other
            // items give 5 built and 2 towers.
            for (Type_Turret kind : Enum_Values<Type_Turret>())
                if (kind != Type_Turret::Bed && kind != Type_Turret::Door && kind != Type_Turret::Ground)
                    occupant.m_Items_Built += player->Get_Total_Builded(kind);
            occupant.m_Energy_Towers = player->Get_Total_Builded(Type_Turret::Energy_Tower);
            occupant.m_Built_By_Phase = player->Get_Built_By_Phase();
            occupant.m_Upgraded_By_Phase = player->Get_Upgraded_By_Phase();
            occupant.m_Phase_Started_At = player->Get_Phase_Started_At();
            occupant.m_Last_Purchase_At = player->Get_Last_Purchase_At();
            for (const Room_Controller* room : rooms)
                if (room->Get_Player_Owner() == slot) {
                    // The search does not stop at a match, so if two rooms had the same owner the
                    // later one would decide.
                    occupant.m_Room = room->Get_Object().Get_Name();
                    const Bed_Controller* bed = room->Get_Bed_Controller();
                    // A room that still has its owner but no bed means the occupant is dead.
                    occupant.m_Is_Dead = !bed;
                }
            // This can only turn the flag on; it never clears a death the missing bed has shown.
            if (const auto& die = player->Get_Live_Data_Die_Change(); die && die->Value()) occupant.m_Is_Dead = true;
            report.m_Occupants.push_back(occupant);
        }
    }
    // Every monster of the match, in spawn order, the dead ones included; a sleeper's death also names
    // the room it died in, which has no owner any more.
    Boss_Manager* monster_Roster = Boss_Manager::Instance();
    if (monster_Roster)
        for (const Boss_Report& boss : monster_Roster->Get_Reports())
            for (const Boss_Report::Kill& kill : boss.m_Kills)
                for (Occupant& occupant : report.m_Occupants)
                    if (occupant.m_Slot == kill.m_Occupant) {
                        // Needed for an occupant whose room has lost its owner: the bed check
                        // above never ran for it.
                        occupant.m_Is_Dead = true;
                        occupant.m_Died_At = kill.m_Clock_Second;
                        // A room found through its owner takes precedence over the one named in
                        // the kill.
                        if (occupant.m_Room.empty()) occupant.m_Room = kill.m_Room;
                    }
    // Must be filled before the checksum, which reads the monsters through To_Json.
    if (monster_Roster) report.m_Monsters = monster_Roster->Get_Reports();
    // Runs after the kills so that the room of a dead occupant, known only by name, is checked
    // too. The match is by object name, which relies on room names being distinct; an occupant
    // without a room keeps false.
    for (Occupant& occupant : report.m_Occupants)
        for (const Room_Controller* room : rooms)
            if (!occupant.m_Room.empty() && room->Get_Object().Get_Name() == occupant.m_Room)
                occupant.m_Is_Door_Broken = room->Get_Door_Of_Room() == nullptr;

    Hasher hasher;
    // To_Json leaves out m_Checksum, so the report can be hashed before that field is known. The
    // library sorts object keys by default, which keeps the text independent of insertion order.
    // m_Is_Stopped_At_Cap is still false here, so a runner that sets it afterwards does not alter
    // the checksum.
    hasher.Add(report.To_Json().dump());
    // Objects enter in scene order, so the same objects listed in another order give another
    // checksum.
    for (const auto& object : engine.Get_Scenes().Get_Active_Scene().Get_Objects()) Hash_Object(hasher, *object);
    // Tells apart two runs that end looking alike but drew different random numbers on the way.
    hasher.Add_Value(engine.Get_Random().Get_State());
    report.m_Checksum = hasher.m_Value;
    return report;
}

nlohmann::json Match_Report::To_Json() const
{
    nlohmann::json json;
    json["result"] = m_Has_Result ? std::string(Enum_Name(m_Status)) : std::string("none");
    json["simulated_seconds"] = m_Simulated_Seconds;
    json["clock_seconds"] = m_Clock_Seconds;
    json["kills"] = m_Kills;
    json["monsters_released"] = m_Monsters_Released;
    json["challenge_bonus"] = {{"energy", m_Challenge_Bonus_Energy}, {"coins", m_Challenge_Bonus_Coins}};
    // Written only when true; a missing key means the match was not cut short.
    if (m_Is_Stopped_At_Cap) json["stopped_at_cap"] = true;
    // Created as an array so that an empty list prints as [] and not as null; the lists below do
    // the same.
    nlohmann::json occupants = nlohmann::json::array();
    // A negative m_Died_At is written as null. An occupant found dead by its missing bed or its
    // die flag, with no recorded kill, therefore shows dead as true and died_at as null.
    for (const Occupant& occupant : m_Occupants)
        occupants.push_back({{"slot", Enum_Name(occupant.m_Slot)},
                             {"character", Enum_Name(occupant.m_Character)},
                             {"human", occupant.m_Is_Human},
                             {"room", occupant.m_Room},
                             {"coins", occupant.m_Coins},
                             {"coins_earned", occupant.m_Coins_Earned},
                             {"energy", occupant.m_Energy},
                             {"energy_earned", occupant.m_Energy_Earned},
                             {"items_built", occupant.m_Items_Built},
                             {"energy_towers", occupant.m_Energy_Towers},
                             {"phase", occupant.m_Phase},
                             {"built_by_phase", occupant.m_Built_By_Phase},
                             {"upgraded_by_phase", occupant.m_Upgraded_By_Phase},
                             {"phase_started_at", occupant.m_Phase_Started_At},
                             {"last_purchase_at", occupant.m_Last_Purchase_At},
                             {"dead", occupant.m_Is_Dead},
                             {"door_broken", occupant.m_Is_Door_Broken},
                             {"died_at", occupant.m_Died_At < 0 ? nlohmann::json() : nlohmann::json(occupant.m_Died_At)}});
    json["occupants"] = occupants;
    nlohmann::json monsters = nlohmann::json::array();
    for (const Monster& monster : m_Monsters) {
        nlohmann::json kills = nlohmann::json::array();
        for (const Boss_Report::Kill& kill : monster.m_Kills)
            kills.push_back({{"occupant", Enum_Name(kill.m_Occupant)}, {"clock_second", kill.m_Clock_Second}, {"room", kill.m_Room}});
        nlohmann::json skills_Learnt = nlohmann::json::array();
        for (Type_Skill_Boss skill : monster.m_Skills_Learnt) skills_Learnt.push_back(Enum_Name(skill));
        // An object keyed by skill name, which prints as {} when no skill was used.
        nlohmann::json skills_Used = nlohmann::json::object();
        for (const auto& [skill, count] : monster.m_Skills_Used) skills_Used[std::string(Enum_Name(skill))] = count;
        // Health is rounded to whole numbers, so a monster with 0.4 left shows health 0 while
        // alive is still true. The checksum sees the rounded figure too.
        monsters.push_back({{"kind", Enum_Name(monster.m_Kind)},
                            {"difficulty", Enum_Name(monster.m_Difficulty)},
                            {"level", monster.m_Level},
                            {"health", static_cast<int>(std::lround(monster.m_Health))},
                            {"max_health", static_cast<int>(std::lround(monster.m_Max_Health))},
                            {"alive", monster.m_Is_Alive},
                            {"killed", monster.m_Is_Killed},
                            {"room", monster.m_Room},
                            {"kills", kills},
                            {"skills_learnt", skills_Learnt},
                            {"skills_used", skills_Used}});
    }
    json["monsters"] = monsters;
    return json;
}
