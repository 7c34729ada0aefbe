// Boss_Manager: the roster of live monsters and the calls the match controller makes of it.
#pragma once

#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "match/Match_Boss.h"
#include "monsters/Boss_Templates.h"
#include "monsters/Data_Boss.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Template_Registry;
}
class Base_Boss;
class Bool_Global_Variable;
class Game_Content;
struct Model_Boss;

// Monsters (monsters/): the monster brain, movement, skills, roster and health. The roster creates the
// monsters from the match's entries at random restore points (the kind's template, Boss_Templates),
// keeps the live ones in spawn order, runs mass orders over a copy of that list (a monster that dies
// mid-loop disturbs nothing), keeps the match's highest monster level and its announcements, and holds
// one Data_Boss per kind. It also keeps a report of every monster it made, for the headless runner.
class Boss_Manager final : public Singleton<Boss_Manager> {
public:
    static constexpr int m_Min_Id_Boss = static_cast<int>(Type_Player::Boss_Dracula);
    static constexpr std::size_t k_Count_Kind = 6;
    static constexpr int k_First_Layer_Health_Bar = 7;
    static constexpr double k_Time_Block_Level_Up = 1.0;

    // The six monster templates the content names, with their bodies (see Boss_Templates); the bar over
    // each monster is drawn by what `make_Bar_View` puts on it.
    static void Register_Templates(engine::Template_Registry& templates, const Game_Content& content,
                                   Boss_Templates::Bar_View_Maker make_Bar_View = {});

    // Destroys every listed monster and forgets it; keeps `max_Level_Boss` as the match's level.
    void On_Restart(int max_Level_Boss);
    // Creates the monsters present from the clock start, at the roster's own maximum level.
    void Start_Create_Boss();
    // Creates one monster of the entry's kind at a random restore point, aiming for `level`. Answers
    // it, or nothing when the content has no template for the kind (logged once).
    Base_Boss* Spawn_Boss(const Model_Boss& item, int level);
    void Add_Boss(Match_Boss& boss);
    void Remove_Boss(const Match_Boss& boss);
    bool Check_Is_Kill_All_Boss();
    int Get_Count_Boss_In_Game();
    engine::Vec2 Get_Pos_Spawn_Boss() const { return m_Pos_Spawn_Boss; }

    // A time-out win keeps one monster for the closing camera move: every other live monster is
    // removed without reward and the first is returned. None when no monster lives.
    Match_Boss* Get_First_Boss_Live();
    // Every listed monster chooses the human's room next (iterating a copy, so deaths do not disturb it).
    void Force_All_Boss_Attack_Player();
    // The Vampire Hunter's second skill: every listed monster is stunned for 5 s.
    void Set_Active_Skill_2_Vampire_Hunter();

    // The start countdown's monster warnings, shown when it steps from 4 to 3.
    void Check_Alert_Boss();
    int Get_Max_Level_Boss() const { return m_Max_Level_Boss; }
    Type_Player Get_Boss_Curr() const { return m_Boss_Curent; }
    // After every level-up: a new highest level is kept and, for an ordinary level-up, announced
    // (shown counting from 1).
    void Set_Max_Level_Boss(const std::string& name_Vampire, int max, bool from_Auto);
    // At the end of a catch-up: one announcement of the highest level, at most one a second.
    void Show_Alerts_Vampire_Level_Up(const std::string& name_Vampire, int level);
    // A monster's skill acted: its alert with the monster's name, recorded for the alert banners.
    void Show_Alerts(const std::string& name_Vampire, Type_Alert type_Alert);
    // None below the first monster kind; the kinds wrap above the last.
    Data_Boss* Get_Data_Boss(Type_Player type_Boss);
    // The drawing-order counter each monster takes when it starts (7 for the first of a match).
    int Get_Layer_Health_Bar_Boss() { return m_Currect_Layer_Health_Bar_Boss++; }

    // Every clock tick: the first monster that has struck its room's door while its room still has a
    // bed, but is missing from the room's attackers, is registered there (one a tick).
    void Loop_Time();
    void Check_Boss_Attack_Room();

    // Every live monster of the match in spawn order.
    const std::vector<engine::Handle<Match_Boss>>& Get_All_Boss() const { return m_All_Obj_Boss; }
    // The warnings raised so far this match, in order (the banner joins with the in-match screens).
    const std::vector<Type_Alert_Boss>& Get_Alerts_Played() const { return m_Alerts_Played; }
    // The level announcements so far ("name", level shown from 1), in order.
    const std::vector<std::pair<std::string, int>>& Get_Level_Announcements() const { return m_Level_Announcements; }
    // The skill alerts so far ("name", alert), in order.
    const std::vector<std::pair<std::string, Type_Alert>>& Get_Skill_Alerts() const { return m_Skill_Alerts; }

    // Every monster made this match, in spawn order, the live ones read afresh.
    const std::vector<Boss_Report>& Get_Reports();
    // Where a monster keeps its report up to date (its spawn index); nothing for an unknown index.
    Boss_Report* Get_Report(int index);

    void Start() override;
    void On_Disable() override;

protected:
    void Awake_Singleton() override;

private:
    void Drop_Departed();
    void Play_Alert(Type_Alert_Boss type_Alert);

    std::vector<engine::Handle<Match_Boss>> m_All_Obj_Boss;
    std::vector<engine::Handle<Match_Boss>> clone_Boss;
    engine::Vec2 m_Pos_Spawn_Boss;
    std::array<Data_Boss, k_Count_Kind> m_All_Data_Boss;
    int m_Max_Level_Boss = 0;
    bool m_Is_Show_Level_Up = false;
    int m_Currect_Layer_Health_Bar_Boss = k_First_Layer_Health_Bar;
    Type_Player m_Boss_Curent = Type_Player::None;
    std::vector<Type_Alert_Boss> m_Alerts_Played;
    std::vector<std::pair<std::string, int>> m_Level_Announcements;
    std::vector<std::pair<std::string, Type_Alert>> m_Skill_Alerts;
    std::vector<Boss_Report> m_Reports;
    std::vector<engine::Handle<Base_Boss>> m_Reported;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Loop_Time;
};
