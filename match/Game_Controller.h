// Game_Controller: runs one match from scene load to the result — start routine, clock and endings.
#pragma once

#include "core/Base_UI.h"
#include "core/Bool_Global_Variable.h"
#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Audio_Source.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "match/Boss_Schedule.h"
#include "match/Data_Character_Join_Game.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UI_Animator;
}

class Challenge_Waves;
class Character_Controller;
class Match_Boss;
class Room_Controller;
class UI_Loading;
class UI_Win_Lose;

// The road of one match: the scene start charges the play cost; the start routine loads the set-up
// record, places the map (whose rooms report when built), creates the bodies 0.1 s after the last
// room reported, plays the opening and the pre-match countdown while the computer occupants run to
// rooms; then the clock starts (auto-sleep: 1.15 s after the human lies down) and ticks once per game
// second until an ending. Every ending goes through Show_UI_Win_Lose, which shows one result only.
class Game_Controller final : public Singleton<Game_Controller> {
public:
    // ---- Scene settings ----
    Type_Mode_Play m_Type_Mode_Play = Type_Mode_Play::Player;
    int m_Time_Spawn_Boss_Start_Game = 30;
    // Minutes-left marks of the timed-attack variant, per level class.
    std::vector<int> m_Data_AB_Easy_Count_Down;
    std::vector<int> m_Data_AB_Normal_Count_Down;
    std::vector<int> m_Data_AB_Hard_Count_Down;
    std::shared_ptr<const Data_Character_Join_Game> data_Character_Join_Game;
    engine::Handle<UI_Loading> m_UI_Loading;
    engine::Handle<UI_Win_Lose> m_UI_Win_Lose;
    engine::Handle<engine::Scene_Object> m_Obj_Joystick;
    engine::Handle<engine::Audio_Source> m_Music_In_Game;
    // The opening animation's clock panel and its two places; without them only its timing runs. An
    // interface animator on the panel, when it has one, is stopped for the opening and plays its
    // "Play" state for 1 s at the end of it.
    engine::Handle<engine::Scene_Object> m_Rect_Layout_Time;
    engine::Handle<engine::Scene_Object> m_Point_Center;
    engine::Handle<engine::Scene_Object> m_Point_Layout_Time;

    // ---- Queries ----
    // True only while a controller exists and its match is over.
    static bool Get_Is_End_Level();
    void Set_Is_End_Level() { m_Is_End_Level = true; }
    Type_Player Get_Player_Curr() const { return m_Player_Curent; }
    Type_Level Get_Level() const { return m_Type_Level; }
    Type_Mode_Play Get_Type_Mode_Play() const { return m_Type_Mode_Play; }
    bool Get_Is_Challenge_Mode() const { return m_Is_Challenge_Mode; }
    int Get_Minutes() const { return time_Increase / 60; }
    int Get_Time_Increase() const { return time_Increase; }
    int Get_Max_Time_Play() const { return max_Time_Play; }
    int Get_Total_Time() const;
    bool Get_Is_Time_Out() const { return m_Is_Time_Out; }
    bool Get_Is_Show_UI_Win_Lose() const { return m_Is_Show_UI_Win_Lose; }
    Character_Controller* Get_Curr_Character_Controller() const;
    const std::vector<Model_Player_Join_Game>& Get_All_Character_Player_Join_Game() const { return m_All_Character_Of_Players; }
    const std::shared_ptr<Bool_Global_Variable>& Get_Live_Data_Loop_Time() const { return m_Live_Data_Loop_Time; }
    int Get_Time_Spawn_Boss_Start_Game() const { return m_Time_Spawn_Boss_Start_Game; }
    int Get_Sum_Player_In_Map() const { return m_Sum_Player_In_Map; }
    bool Check_Spawn_Character_Done() const { return m_Is_Spawn_Character_Done; }
    // Every body created, alive or not (the live ones are walked through their handles).
    std::vector<Character_Controller*> Get_All_Player() const;
    bool Get_Is_Clock_Started() const { return m_Is_Clock_Started; }
    const std::string& Get_Txt_Label_Night() const { return m_Txt_Label_Night; }
    const std::string& Get_Txt_Time_CountDown() const { return m_Txt_Time_CountDown; }

    // ---- Calls from the map, the bodies, the beds and the screens ----
    // Each room of the placed map reports once when it is built. Reports may come before the room
    // count is known (rooms build while the map is placed); every room is counted either way.
    void Notify_Create_Room_Done();
    void Decrease_Player_In_Map();
    void Change_Tag_Character_Player(std::string_view new_Tag, Room_Controller* room_Controller);
    void Set_Complete_Mission_Tutorial(Type_Mission_Tut type_Mission, Type_Player type_Player);
    // Starts the clock, once per match.
    void Init_Config_Time();
    void Init_Config_Time_After(double seconds);
    // The one path to a result: marks the end, freezes game time, asks for an interstitial and opens
    // the result screen. A second request is ignored.
    void Show_UI_Win_Lose(Status_Win_Lose status_Win_Lose);
    static bool Is_Win(Status_Win_Lose status_Win_Lose);
    void Play_Music_In_Game();
    void Stop_Music_In_Game();
    bool Get_Is_Timing_AB_Vampire_Attack() const;
    void Set_Active_Joystick(bool is_Active);

    // ---- The monster schedule's side of the controller ----
    // The entries released at clock start (spawn time 0 or less), in reverse record order.
    const std::vector<Model_Boss>& Get_All_Boss_In_Map() const { return m_Schedule.Get_All_Boss_In_Map(); }
    // The entries still to come, and the warning times still to show (elapsed seconds, ascending).
    const std::vector<Model_Boss>& Get_All_Data_Boss() const { return m_Schedule.Get_All_Data_Boss(); }
    const std::vector<int>& Get_Time_Will_Spawn_Boss() const { return m_Schedule.Get_Time_Will_Spawn_Boss(); }
    const std::vector<Model_Info_Level_Boss>& Get_All_Boss_By_Type() const { return m_All_Boss_By_Type; }
    int Get_Sum_Boss_In_Map() const { return m_Sum_Boss_In_Map; }
    int Get_Max_Level_Boss() const { return m_Max_Level_Boss; }
    int Get_Level_Boss_Spawn() const { return m_Level_Boss_Spawn; }
    // Monsters killed this match (the forced deaths without reward not counted).
    int Get_Count_Boss_Killed() const { return m_Count_Boss_Killed; }
    const std::shared_ptr<Bool_Global_Variable>& Get_Live_Data_Start_Burn_Door() const { return m_Live_Data_Start_Burn_Door; }
    // What the schedule did this match, in order: every release, warning banner and warning sound,
    // with the whole seconds since the clock started (a challenge clock stands still, these do not).
    const std::vector<Model_Schedule_Event>& Get_Schedule_Log() const { return m_Schedule_Log; }
    int Get_Count_Boss_Released() const;
    // The challenge waves beside this controller (none outside the match scene's own controller).
    Challenge_Waves* Get_Challenge_Waves() const;
    // Releases the time-0 entries and announces the hunt; the clock start calls it.
    void Create_Boss();
    // Every clock tick while time is left: the groups now due, one level above the strongest monster
    // so far, and in story levels the warnings now due.
    void Check_Spawn_Boss();
    // The next group at once: in story levels only when no monster is alive (a kill cleared the
    // map), in challenge levels whenever a wave starts; it gains its `level_Jump`.
    void Spawn_Boss_Now();
    void Set_Max_Level_Boss(int level);
    // A monster was killed; the last one ends the match 3 s later.
    void Decrease_Boss_In_Map();
    // A monster of a challenge level was killed: with none left alive the next-wave button lights up.
    void Check_Kill_All_Boss_Mode_Challenge();
    void _Btn_Next_Wave_OnClick();
    // The monster warning banner; its sound follows `seconds_To_Sound` later (at once when 0 or less),
    // replacing a pending one.
    void Show_Alert_Boss_Spawn(double seconds_To_Sound);
    void Cancel_Sound_Alert_Boss_Spawn();
    void Play_Sound_Alert_Boss_Spawn();
    void Stop_Alert_Boss();

    void Start() override;

protected:
    void Awake_Singleton() override;

private:
    engine::Routine On_Restart();
    void Init_Data();
    void Set_Status_Loading(Status_Loading_In_Game status);
    void Place_Map();
    void Check_All_Room_Done();
    void Start_Spawn_Character();
    void Play_Anim_Time_Start_Game(Action done);
    void On_Anim_Time_Start_Game_Done();
    engine::UI_Animator* Get_Anim_Layout_Time() const;
    void Move_AI_To_Room();
    void On_Count_Down_Start_Game_Done();
    void Check_Auto_Sleep();
    void Loop_Time_CountDown();
    void Check_Test_AB_Time_Vampire_Attack();
    void Start_Player_Win_Time_Out();
    void Delay_Show_UI_Win_Lose(Status_Win_Lose status_Win_Lose, double seconds);
    void Show_Time(int seconds);
    std::vector<int>* Get_Time_AB_Count_Down();
    void Release_Boss(const Model_Boss& entry, int level);
    void Log_Schedule(Schedule_Event_Kind kind, Type_Player type_Boss, int level);
    int Get_Seconds_Since_Clock_Start() const;

    bool m_Is_End_Level = false;
    bool m_Is_Show_UI_Win_Lose = false;
    bool m_Is_Time_Out = false;
    Type_Player m_Player_Curent = Type_Player::Player_1;
    Type_Level m_Type_Level = Type_Level::Easy;
    int m_Total_Room = 0;
    int m_Count_Room_Reported = 0;
    bool m_Is_Sum_Room_Known = false;
    int m_Sum_Room = 0;
    bool is_Spawned_Character = false;
    bool m_Is_Spawn_Character_Done = false;
    std::vector<Model_Player_Join_Game> m_All_Character_Of_Players;
    engine::Handle<Character_Controller> m_Character_Current;
    std::vector<engine::Handle<Character_Controller>> all_Player;
    bool m_Is_Challenge_Mode = false;
    int max_Time_Play = 0;
    int time_Increase = 0;
    int m_Sum_Player_In_Map = 0;
    bool m_Is_Clock_Started = false;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Loop_Time;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Start_Burn_Door =
        std::make_shared<Bool_Global_Variable>("Live_Data_Start_Burn_Door");
    std::vector<int> m_Time_AB_Easy_Count_Down;
    std::vector<int> m_Time_AB_Normal_Count_Down;
    std::vector<int> m_Time_AB_Hard_Count_Down;
    bool m_Is_Timing_AB_Vampire_Attack = false;
    int m_Tmp_minute = -1;
    std::string m_Txt_Label_Night;
    std::string m_Txt_Time_CountDown;
    Boss_Schedule m_Schedule;
    std::vector<Model_Info_Level_Boss> m_All_Boss_By_Type;
    int m_Max_Level_Boss = 0;
    int m_Level_Boss_Spawn = 0;
    int m_Sum_Boss_In_Map = 0;
    int m_Count_Boss_Killed = 0;
    double m_Time_Clock_Start = 0.0;
    std::vector<Model_Schedule_Event> m_Schedule_Log;
};
