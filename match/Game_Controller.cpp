// Game_Controller: scene start, the start routine, body creation, countdown, clock, timed attack and endings.
#include "match/Game_Controller.h"

#include "characters/Character_Controller.h"
#include "characters/Character_Screens.h"
#include "core/Animations.h"
#include "core/MyExtensions.h"
#include "core/Tags.h"
#include "defence/Bed_Controller.h"
#include "defence/Defence_Screens.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI_Animator.h"
#include "match/Camera_Movement.h"
#include "match/Challenge_Waves.h"
#include "match/Data_In_Game.h"
#include "match/Level_Controller.h"
#include "match/Map_Placer.h"
#include "match/Match_Boss.h"
#include "match/Match_Screens.h"
#include "match/Player_Manager.h"
#include "monsters/Boss_Manager.h"
#include "save/Analytics_Event.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "save/RootManager.h"
#include "save/SoundController.h"
#include "services/Ads_Controller.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_Loading.h"
#include "ui/match/UI_Notice_InGame.h"
#include "ui/match/UI_Win_Lose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Named delayed calls, each cancelled by name before it is re-armed.
constexpr const char* k_Call_Spawn_Character = "Start_Spawn_Character";
constexpr const char* k_Call_Spawn_Done = "Spawn_Character_Done";
constexpr const char* k_Call_Tick = "Loop_Time_CountDown";
constexpr const char* k_Call_Init_Time = "Init_Config_Time";
constexpr const char* k_Call_Show_Result = "Delay_Show_UI_Win_Lose";
constexpr const char* k_Call_End_Timed_Attack = "End_Timing_AB_Vampire_Attack";
constexpr const char* k_Call_Sound_Alert_Boss_Spawn = "Play_Sound_Alert_Boss_Spawn";

// A story warning's sound comes this long after its banner: 3 s before the group.
constexpr int k_Delay_Sound_Warning = 7;

// How long the clock panel's "Play" state runs at the end of the opening.
constexpr double k_Time_Anim_Play_Layout_Time = 1.0;

// Shorthand for the engine singleton. It is fetched again at each use, also inside delayed
// lambdas, so no reference to it is kept between frames.
engine::Engine& Get_Engine() { return engine::Engine::Get(); }

} // namespace

// ---- Queries ----

bool Game_Controller::Get_Is_End_Level()
{
    // A scene without a controller counts as not ended, so delayed calls such as those of
    // Move_AI_To_Room can ask this without holding a controller of their own.
    Game_Controller* controller = Instance();
    return controller && controller->m_Is_End_Level;
}

int Game_Controller::Get_Total_Time() const
{
    // Taken from the set-up record and not from max_Time_Play, which the tick counts down. The
    // full length therefore stays available after the clock has started. Without a record it is 0.
    return data_Character_Join_Game ? Data_Character_Join_Game::Get_Second_By_Time(data_Character_Join_Game->max_Time_Play)
                                    : 0;
}

// Null until Start_Spawn_Character has made the human's body, so callers have to check the result.
Character_Controller* Game_Controller::Get_Curr_Character_Controller() const { return m_Character_Current.Get(); }

std::vector<Character_Controller*> Game_Controller::Get_All_Player() const
{
    // Handles that no longer resolve are skipped, so the result can be shorter than all_Player and
    // its indices need not match that list.
    std::vector<Character_Controller*> bodies;
    for (const auto& handle : all_Player)
        if (Character_Controller* body = handle.Get()) bodies.push_back(body);
    return bodies;
}

bool Game_Controller::Is_Win(Status_Win_Lose status_Win_Lose)
{
    // A win is meant from the side being played: Vampire_Mode_Win counts as much as the two
    // player-mode wins. Any status not named here, such as Vampire_Mode_Lose, is no win.
    return status_Win_Lose == Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire ||
           status_Win_Lose == Status_Win_Lose::Player_Mode_Win_Out_Of_Time ||
           status_Win_Lose == Status_Win_Lose::Vampire_Mode_Win;
}

bool Game_Controller::Get_Is_Timing_AB_Vampire_Attack() const
{
    // The flag is up for about one second after a mark fires (Check_Test_AB_Time_Vampire_Attack).
    // With the test switched off the answer is false whatever the flag holds.
    return m_Is_Timing_AB_Vampire_Attack && RootManager::Get_Is_Test_AB_Time_Vampire_Attack();
}

// ---- Scene start ----

void Game_Controller::Awake_Singleton()
{
    Data_In_Game* data_In_Game = Data_In_Game::Instance();
    // The tick's signal is shared with Data_In_Game, so what listens there hears
    // Loop_Time_CountDown. Without that object a private signal takes its place and the pointer is
    // still set.
    m_Live_Data_Loop_Time = data_In_Game ? data_In_Game->Get_Live_Data_Loop_Time()
                                         : std::make_shared<Bool_Global_Variable>("Live_Data_Loop_Time");
}

void Game_Controller::Start()
{
    // The mode has to be known before the start routine runs: Init_Data, the night label, the tick
    // and the schedule all branch on it.
    m_Is_Challenge_Mode = DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge;
    if (UI_Loading* loading = m_UI_Loading.Get()) loading->Open_UI();
    Set_Status_Loading(Status_Loading_In_Game::Loading);
    m_Is_End_Level = false;
    m_Is_Show_UI_Win_Lose = false;
    if (Challenge_Waves* waves = Get_Challenge_Waves()) waves->Hide_Display();
    {
        // The match's start is one change of the save: a kill in between never charges the play
        // without counting it, or resets the counters of a match that was never charged.
        Save_Batch batch;
        DataSaved::Set_Count_Using_Fix_Door_Now(0);
        // The playing energy of the home screens, not the occupants' in-match energy.
        if (DataSaved::Get_Is_Free_First_Play()) {
            // The free play is spent by clearing its flag, so the next match takes the other
            // branch and costs one energy.
            DataSaved::Set_Is_Free_First_Play(false);
        } else {
            DataSaved::Decrease_Energy(1, true);
        }
        DataSaved::Set_Count_Other_Player_Die(0);
        DataSaved::Set_Skin_Trying(Type_Character::None);
        DataSaved::Increase_Sum_Played();
        // A failed commit is only logged; the match starts all the same.
        if (!batch.Commit()) engine::Log::Warning("Game_Controller: the save did not take the start of the match");
    }
    Start_Routine(On_Restart());
    const int level = m_Is_Challenge_Mode ? DataSaved::Get_Current_Loading_Level_Mode_Challenge()
                                          : DataSaved::Get_Current_Loading_Level();
    // Levels are stored from 0 and shown from 1: stored level 0 reads "Night 1".
    m_Txt_Label_Night = std::string(DataSaved::Is_Vietnamese_Lang() ? "Đêm" : "Night") + " " + std::to_string(level + 1);
    if (m_Is_Challenge_Mode) Analytics_Event::Log_Event_Play_Challenge();
    else Analytics_Event::Log_Event_Play();
}

void Game_Controller::Set_Status_Loading(Status_Loading_In_Game status)
{
    if (UI_Loading* loading = m_UI_Loading.Get()) loading->Set_Status_Loading(status);
}

std::vector<int>* Game_Controller::Get_Time_AB_Count_Down()
{
    // Hands out the member list itself and not a copy, because the caller erases marks from it as
    // they fire. A level type without a list gives null, which means no timed attacks.
    switch (m_Type_Level) {
    case Type_Level::Easy: return &m_Time_AB_Easy_Count_Down;
    case Type_Level::Normal: return &m_Time_AB_Normal_Count_Down;
    case Type_Level::Hard: return &m_Time_AB_Hard_Count_Down;
    default: return nullptr;
    }
}

engine::Routine Game_Controller::On_Restart()
{
    // Stage 0: the set-up record.
    m_Is_Time_Out = false;
    is_Spawned_Character = false;
    // These are working copies. Marks are erased from them during the match, while the m_Data_AB
    // lists keep the full set for the next fill.
    if (RootManager::Get_Is_Test_AB_Time_Vampire_Attack()) {
        m_Time_AB_Easy_Count_Down = m_Data_AB_Easy_Count_Down;
        m_Time_AB_Normal_Count_Down = m_Data_AB_Normal_Count_Down;
        m_Time_AB_Hard_Count_Down = m_Data_AB_Hard_Count_Down;
    }
    DataSaved::Reset_Sum_Vampire_Died();
    Init_Data();
    co_await engine::Wait_For_End_Of_Frame{};

    // Stage 1: the map and the records.
    Set_Status_Loading(Status_Loading_In_Game::Joining_Room);
    Place_Map();
    // Holds the highest level reached so far; later monsters come one above it. A start level of 5
    // stores 4, so the first scheduled release is level 5. A start level of 0 would give -1 and is
    // raised to 0.
    m_Max_Level_Boss = 0;
    if (RootManager::Check_AB_Level_Very_Hard() && data_Character_Join_Game)
        m_Max_Level_Boss = std::max(0, data_Character_Join_Game->m_Level_Boss_Start - 1);
    // The roster takes the starting level as an argument, so this has to come after
    // m_Max_Level_Boss is worked out.
    if (Boss_Manager* roster = Boss_Manager::Instance()) roster->On_Restart(m_Max_Level_Boss);
    if (Player_Manager* players = Player_Manager::Instance()) players->On_Restart();
    // Place_Map may already have armed the spawning, but the flag is raised through two delayed
    // calls (0.1 s, then 0.5 s), so clearing it here loses nothing. The wait below ends once rooms
    // have reported, bodies exist and the second delay has run.
    m_Is_Spawn_Character_Done = false;
    co_await engine::Wait_Until{[this] { return m_Is_Spawn_Character_Done; }};

    // Stage 2: the in-match screens as at a first start, and the clock display.
    if (Canvas_In_Game* screens = Canvas_In_Game::Instance()) screens->On_Restart();
    // This only sets up the display. The clock itself starts later in Init_Config_Time, which sets
    // the same values again.
    time_Increase = 0;
    Show_Time(max_Time_Play);
    Set_Status_Loading(Status_Loading_In_Game::Complete);
    co_await engine::Wait_For_End_Of_Frame{};

    // Stage 3: the opening.
    if (UI_Loading* loading = m_UI_Loading.Get()) loading->Close_UI();
    for (const auto& handle : all_Player)
        if (Character_Controller* body = handle.Get(); body && !body->Is_Human()) body->Play_Anim(Type_Animation::Idle);
    // From here the match is driven by callbacks: the panel's opening, then the countdown, then
    // either auto-sleep or the clock directly.
    Play_Anim_Time_Start_Game([this] { On_Anim_Time_Start_Game_Done(); });
    Play_Music_In_Game();
    // The button's animation stays off until Check_Kill_All_Boss_Mode_Challenge finds the roster
    // cleared.
    if (Challenge_Waves* waves = Get_Challenge_Waves()) waves->Set_Active_Anim_Btn_Spawn_Boss(false);
}

void Game_Controller::Init_Data()
{
    // Emptied before the record is checked, so a start without a record leaves no occupants,
    // monster kinds or log entries behind.
    m_All_Character_Of_Players.clear();
    m_All_Boss_By_Type.clear();
    m_Schedule_Log.clear();
    m_Count_Boss_Killed = 0;
    if (!data_Character_Join_Game) {
        engine::Log::Error("Game_Controller: no match set-up record was handed to the scene; the match has no "
                           "occupants and no monsters");
        // An empty schedule and zero totals let the rest of the start run on without a record.
        // With a length of 0, the first tick of a non-challenge match already ends it by time.
        m_Schedule.Prepare({});
        max_Time_Play = 0;
        m_Sum_Boss_In_Map = 0;
        m_Sum_Player_In_Map = 0;
        return;
    }
    const Data_Character_Join_Game& record = *data_Character_Join_Game;
    m_Player_Curent = record.m_Type_Player_Current;
    m_Type_Level = record.m_Type_Level;
    m_All_Character_Of_Players = record.Get_All_Player_Join_Game();
    // The schedule has to be prepared before the waves, which are built from its countdown times.
    m_Schedule.Prepare(record.Get_All_Boss_Join_Game());
    if (m_Is_Challenge_Mode)
        if (Challenge_Waves* waves = Get_Challenge_Waves()) waves->Prepare(m_Schedule.Get_All_Time_Count_Down());
    m_All_Boss_By_Type = record.Get_All_Boss_By_Type();
    m_Sum_Boss_In_Map = 0;
    // Adds up the amounts of the kinds: kinds of 2 and 3 monsters make 5. Decrease_Boss_In_Map
    // counts this total down, and reaching 0 ends the match.
    for (const Model_Info_Level_Boss& kind : m_All_Boss_By_Type) m_Sum_Boss_In_Map += kind.amount;
    max_Time_Play = Data_Character_Join_Game::Get_Second_By_Time(record.max_Time_Play);
    // Counts all occupants, the human included. Decrease_Player_In_Map counts it down.
    m_Sum_Player_In_Map = static_cast<int>(m_All_Character_Of_Players.size());
}

// ---- The map and its rooms ----

void Game_Controller::Place_Map()
{
    Data_In_Game* data_In_Game = Data_In_Game::Instance();
    const Type_Map type_Map = data_Character_Join_Game ? data_Character_Join_Game->type_Map : Type_Map::Map_1;
    // Without a layout no registry is made and the room total is 0, which Check_All_Room_Done
    // takes as nothing to wait for. Loading then goes on to the bodies.
    const Data_Map_Layout* layout = data_In_Game ? data_In_Game->Get_Pref_Map(type_Map) : nullptr;
    Level_Controller* registry = nullptr;
    if (layout) {
        registry = Map_Placer::Place_Map(Get_Object().Get_Scene(), *layout, engine::Vec3{});
    } else {
        engine::Log::Error("Game_Controller: there is no map layout for map ", static_cast<int>(type_Map) + 1,
                           "; the match goes on without rooms");
    }
    // The bounds come from the map just placed, so the camera can get them only after Map_Placer
    // has run.
    if (Camera_Movement* camera = Camera_Movement::Instance(); camera && registry)
        camera->Set_Map_Bounds(registry->Get_Ground_Min(), registry->Get_Ground_Max());
    m_Total_Room = registry ? registry->Get_Sum_Room() : 0;
    // Raised only after m_Total_Room has its value, because Check_All_Room_Done trusts the total
    // as soon as this flag is set. The call below picks up rooms that reported during placing.
    m_Is_Sum_Room_Known = true;
    Check_All_Room_Done();
}

void Game_Controller::Notify_Create_Room_Done()
{
    // Once the bodies are on their way, late reports no longer change the count.
    if (is_Spawned_Character) return;
    ++m_Count_Room_Reported;
    Check_All_Room_Done();
}

// Counting reports and rooms separately: a map without rooms, or rooms that report while the map is
// still being placed (before the count is known), would otherwise leave loading waiting for ever.
void Game_Controller::Check_All_Room_Done()
{
    if (is_Spawned_Character || !m_Is_Sum_Room_Known) return;
    // Rooms still to report. With 4 rooms and 3 reports it is 1 and loading waits; the fourth
    // report makes it 0 and the spawn is armed. A map without rooms gives -1 and goes on at once.
    m_Sum_Room = m_Total_Room > 0 ? m_Total_Room - m_Count_Room_Reported : -1;
    if (m_Sum_Room > 0) return;
    // Set before the delayed call is armed, so further reports cannot arm a second spawn and
    // double the occupants.
    is_Spawned_Character = true;
    Set_Status_Loading(Status_Loading_In_Game::Wait_Other_player);
    Invoke(k_Call_Spawn_Character, 0.1, [this] { Start_Spawn_Character(); });
}

// ---- Bodies ----

void Game_Controller::Start_Spawn_Character()
{
    Level_Controller* registry = Level_Controller::Instance();
    if (registry) registry->Start_Spawn_Character();
    // Off to begin with; it is switched on below only if an entry turns out to be the human's.
    Set_Active_Joystick(false);
    all_Player.clear();
    Data_In_Game* data_In_Game = Data_In_Game::Instance();
    engine::Scene& scene = Get_Object().Get_Scene();
    const bool is_Tutorial_Complete = DataSaved::Get_Is_Complete_Tutorial();
    for (const Model_Player_Join_Game& entry : m_All_Character_Of_Players) {
        engine::Scene_Object* body = nullptr;
        if (data_In_Game) {
            // The template is chosen by character and by whether the second skin is used. An empty
            // name or a failed instantiation falls through to a bare object, so each entry still
            // gets a body and all_Player matches the entries in number and order.
            const std::string& name =
                data_In_Game->Get_Content().Get_Pref_Character(entry.type_Character, entry.is_Using_Skin_2);
            if (!name.empty()) body = Get_Engine().Get_Templates().Instantiate(scene, name);
        }
        if (!body) body = &scene.Create_Object("Character");
        // A template may bring its own controller; one is added only where it is missing, so a
        // body does not end up with two.
        Character_Controller* character = body->Get_Component<Character_Controller>();
        if (!character) character = &body->Add_Component<Character_Controller>();
        character->Set_Model_Player_Join_Game(entry);
        all_Player.emplace_back(character);
        // The entry whose type equals m_Player_Curent is the human. It becomes
        // m_Character_Current, which Get_Curr_Character_Controller and Change_Tag_Character_Player
        // use.
        const bool is_Human = entry.type_Player == m_Player_Curent;
        if (is_Human) {
            m_Character_Current = character;
            Set_Active_Joystick(true);
            if (engine::Scene_Object* camera = Get_Engine().Get_Scenes().Find_With_Tag(Tags::MainCamera)) {
                // Parented before the body gets its start position below, so the camera is carried
                // there with it. The local offset keeps the body in the middle of the view, with
                // the camera in front of it in depth.
                camera->Set_Parent(body, false);
                camera->Set_Local_Position(engine::Vec3{0.0f, 0.0f, -10.0f});
            }
        }
        engine::Vec2 start;
        if (registry)
            start = is_Human && !is_Tutorial_Complete ? registry->Get_First_Position_Player_Start_Game()
                                                      : registry->Get_Random_Position_Player_Start_Game();
        // Depth follows height: y = 3.5 gives z = 0.0035. A body lower down gets a smaller z and
        // so lies slightly nearer the camera, while the differences stay tiny next to the camera's
        // distance.
        body->Set_Position(engine::Vec3{start, start.y / 1000.0f});
    }
    // Ends the wait in On_Restart half a second after the bodies were made, and so lets the
    // loading screen complete.
    Invoke(k_Call_Spawn_Done, 0.5, [this] { m_Is_Spawn_Character_Done = true; });
}

// While the joystick walks the human the camera hangs under its body and does not pan; switched on
// again with the human in bed, the camera holds the view on that bed (Camera_Movement).
void Game_Controller::Set_Active_Joystick(bool is_Active)
{
    MyExtensions::Set_Active(m_Obj_Joystick.Get(), is_Active);
    Camera_Movement* camera = Camera_Movement::Instance();
    if (!camera) return;
    camera->Set_Enabled(!is_Active);
    // Also when the controller was already on: the human lying down is what engages the lock.
    if (!is_Active) camera->Lock_On_Bed_Of_Human();
}

void Game_Controller::Change_Tag_Character_Player(std::string_view new_Tag, Room_Controller* room_Controller)
{
    if (Character_Controller* body = m_Character_Current.Get()) body->Change_New_Tag(new_Tag);
    // The tag also decides the room's state: Untagged marks the room as having a character in it,
    // any other tag marks it as having none. Without a room only the body's tag changes.
    if (room_Controller) room_Controller->Set_Has_Character_In_Room(new_Tag == Tags::Untagged);
}

void Game_Controller::Set_Complete_Mission_Tutorial(Type_Mission_Tut type_Mission, Type_Player type_Player)
{
    // Steps count in the order they happen; the mission kind is not consulted (deliberate).
    (void)type_Mission;
    // Steps count only in player mode, on the first level (index 0) and for the human's own type,
    // so the same actions by computer occupants do not advance the tutorial.
    if (m_Type_Mode_Play != Type_Mode_Play::Player || DataSaved::Get_Current_Loading_Level() != 0 ||
        type_Player != m_Player_Curent)
        return;
    // The saved index moves before the signal is raised, so listeners that read it on the signal
    // find the new step.
    DataSaved::Increase_Index_Claimed_Mission_Tutorial();
    if (Data_In_Game* data_In_Game = Data_In_Game::Instance())
        if (const auto& signal = data_In_Game->Get_Live_Data_Index_Claimed_Mission_Tutorial()) signal->Set_Value(true);
}

// ---- Opening, countdown, computer occupants, auto-sleep ----

void Game_Controller::Play_Anim_Time_Start_Game(Action done)
{
    engine::Tween_Manager& tweens = Get_Engine().Get_Tweens();
    engine::Scene_Object* panel = m_Rect_Layout_Time.Get();
    // The panel is put at the centre at double size, stays there for 1 s, then travels to its
    // place within another second. The callback thus comes about 2 s after this call.
    if (panel) {
        // A state still running would fight the opening's own moves and scales.
        if (engine::UI_Animator* animator = Get_Anim_Layout_Time()) animator->Stop();
        if (engine::Scene_Object* centre = m_Point_Center.Get()) panel->Set_Position(centre->Get_Position());
        panel->Set_Local_Scale(2.0f);
    }
    tweens.Delayed_Call(*this, 1.0, [this, done] {
        engine::Tween_Manager& later = Get_Engine().Get_Tweens();
        // Both objects are looked up again here, since a second has passed since the opening began
        // and either may be gone.
        engine::Scene_Object* clock_Panel = m_Rect_Layout_Time.Get();
        engine::Scene_Object* place = m_Point_Layout_Time.Get();
        if (clock_Panel && place) {
            later.Move(*this, *clock_Panel, place->Get_Position(), 1.0).Set_Ease(engine::Ease::Linear).On_Complete(done);
            // The three scale steps last 0.5 + 0.25 + 0.25 = 1 s, the same as the move, so the
            // panel reaches its final size as it arrives. The "Play" state follows after that,
            // while the callback of the move has already started the countdown.
            engine::Sequence pulse = later.Create_Sequence(*this);
            pulse.Append(later.Scale(*this, *clock_Panel, 1.0f, 0.5).Set_Ease(engine::Ease::Linear));
            pulse.Append(later.Scale(*this, *clock_Panel, 1.1f, 0.25).Set_Ease(engine::Ease::Linear));
            pulse.Append(later.Scale(*this, *clock_Panel, 1.0f, 0.25).Set_Ease(engine::Ease::Linear));
            pulse.Append_Callback([this] { Animations::Play_Animation_Play(Get_Anim_Layout_Time()); });
            pulse.Append_Interval(k_Time_Anim_Play_Layout_Time);
            pulse.Append_Callback([this] {
                if (engine::UI_Animator* animator = Get_Anim_Layout_Time()) animator->Stop();
            });
        } else {
            // Without a panel or a target place the callback still comes after the same second.
            // Dropping it would leave the match without countdown or clock.
            later.Delayed_Call(*this, 1.0, done);
        }
    });
}

engine::UI_Animator* Game_Controller::Get_Anim_Layout_Time() const
{
    engine::Scene_Object* panel = m_Rect_Layout_Time.Get();
    // Null when the panel is gone or carries no animator.
    return panel ? panel->Get_Component<engine::UI_Animator>() : nullptr;
}

void Game_Controller::On_Anim_Time_Start_Game_Done()
{
    if (UI_Notice_InGame* notices = UI_Notice_InGame::Instance()) {
        notices->Start_Count_Down_Start_Game([this] { On_Count_Down_Start_Game_Done(); });
    } else {
        // Without the notice screen the countdown is skipped, not waited for; otherwise the clock
        // would have nothing to start it.
        On_Count_Down_Start_Game_Done();
    }
    // The computer occupants set out while the countdown is still running; they do not wait for
    // its end.
    Move_AI_To_Room();
}

void Game_Controller::Move_AI_To_Room()
{
    engine::Tween_Manager& tweens = Get_Engine().Get_Tweens();
    for (const auto& handle : all_Player) {
        Character_Controller* body = handle.Get();
        if (!body || body->Is_Human()) continue;
        body->Play_Anim(Type_Animation::Idle);
        // Each body draws its own delay between 0.2 and 1.2 s, so they do not all set out in the
        // same frame.
        const float delay = Get_Engine().Get_Random().Range(0.2f, 1.2f);
        // The lambda takes a copy of the handle, because all_Player can lose entries before the
        // delay ends (Check_Auto_Sleep erases dead ones) and a reference into it would then
        // dangle.
        engine::Handle<Character_Controller> target = handle;
        // Linked to the body: a body that died meanwhile is sent nowhere.
        tweens.Delayed_Call(*this, delay, [target] {
            Character_Controller* walker = target.Get();
            Level_Controller* registry = Level_Controller::Instance();
            // Checked when the delay ends and not when it is armed: the body, the registry or the
            // match itself may have ended in between.
            if (!walker || !registry || Get_Is_End_Level()) return;
            // The walk is aimed at the bed of the room. Without a room to give, the occupant stays
            // where it is.
            if (Room_Controller* room = registry->Get_Random_Room())
                walker->Set_Target_Move(room->Get_Bed_Controller());
        }).Set_Link(*body);
    }
}

void Game_Controller::On_Count_Down_Start_Game_Done()
{
    // With auto-sleep on, the clock normally waits until the human lies down; without it, the
    // clock starts right at the end of the countdown.
    if (RootManager::Check_AB_Auto_Sleep()) {
        Check_Auto_Sleep();
    } else {
        Init_Config_Time();
    }
}

void Game_Controller::Check_Auto_Sleep()
{
    // Walks backwards so that erasing an entry does not shift the ones still to be looked at.
    for (int i = static_cast<int>(all_Player.size()) - 1; i >= 0; --i)
        if (!all_Player[static_cast<std::size_t>(i)]) all_Player.erase(all_Player.begin() + i);
    if (all_Player.empty()) {
        Init_Config_Time();
        return;
    }
    bool is_Human_Walking = false;
    bool is_Human_Sent = false;
    for (const auto& handle : all_Player) {
        Character_Controller* body = handle.Get();
        if (!body) continue;
        // Called for each body, computer occupants included; only the human's answer decides about
        // joystick, prompt and clock below.
        const bool found = body->Auto_Find_Room_Nearest_And_Move();
        if (body->Is_Human()) {
            is_Human_Walking = true;
            is_Human_Sent = found;
        }
    }
    // While auto-sleep walks the human, the camera hangs under the body and its controller stays off:
    // switched on now, a drag would pull the view off the body, and the lock on the bed would have no
    // room to find; lying down switches it on and locks it.
    if (is_Human_Sent) {
        MyExtensions::Set_Active(m_Obj_Joystick.Get(), false);
    } else {
        Set_Active_Joystick(false);
    }
    // The prompt goes when the human lies down; a human sent nowhere would be left with it for good.
    if (is_Human_Sent)
        if (Character_Screens* screens = Character_Screens::Instance()) screens->Set_Active_Follow_Me(true);
    // The clock waits for the human to lie down. If the human already lies in a bed (it lay down by
    // hand during the countdown), plays no occupant, or has no free room to go to, nothing would ever
    // start it.
    if (!is_Human_Walking || !is_Human_Sent) Init_Config_Time();
}

// ---- The clock ----

void Game_Controller::Init_Config_Time_After(double seconds)
{
    // If the clock starts by another path first, Init_Config_Time cancels this pending call, so
    // whichever comes first counts.
    Invoke(k_Call_Init_Time, seconds, [this] { Init_Config_Time(); });
}

void Game_Controller::Init_Config_Time()
{
    // Once per match: a second start would restart the clock and release the first monsters twice.
    if (m_Is_Clock_Started || m_Is_End_Level) return;
    m_Is_Clock_Started = true;
    Cancel_Invoke(k_Call_Init_Time);
    time_Increase = 0;
    Show_Time(max_Time_Play);
    Cancel_Invoke(k_Call_Tick);
    // The first tick comes one second after the start, so the full time stays on the display for
    // its whole first second.
    Invoke_Repeating(k_Call_Tick, 1.0, 1.0, [this] { Loop_Time_CountDown(); });
    // Must be stamped before Create_Boss: the releases logged there take their second from it and
    // so land at 0.
    m_Time_Clock_Start = Get_Engine().Get_Time().Get_Time();
    Create_Boss();
    if (!m_Is_Challenge_Mode) return;
    if (Challenge_Waves* waves = Get_Challenge_Waves()) {
        waves->Start_Wave(true);
        // The waves get the full match length, since a challenge match does not count
        // max_Time_Play down.
        waves->Start_Count_Down_Burn_Door(Get_Total_Time());
    }
}

void Game_Controller::Show_Time(int seconds) { m_Txt_Time_CountDown = MyExtensions::Format_Time(seconds); }

void Game_Controller::Loop_Time_CountDown()
{
    // Other endings, such as the last kill, set the flag without touching the tick; the tick then
    // cancels itself here.
    if (m_Is_End_Level) {
        Cancel_Invoke(k_Call_Tick);
        return;
    }
    // Raised in both modes and before the seconds change, also on the tick that ends the match.
    if (m_Live_Data_Loop_Time) m_Live_Data_Loop_Time->Set_Value(true);
    // A challenge match keeps both counters and the display as they are; only the signal and the
    // checks below run for it.
    if (!m_Is_Challenge_Mode) {
        --max_Time_Play;
        ++time_Increase;
        Show_Time(max_Time_Play);
    }
    Check_Test_AB_Time_Vampire_Attack();
    // A challenge match ends by its waves, never by time.
    if (max_Time_Play > 0 || m_Is_Challenge_Mode) {
        // While time is left, the tick ends with the schedule. On the last tick no further
        // monsters are released.
        Check_Spawn_Boss();
        return;
    }
    // The end flag is set before any result is shown, so delayed calls that ask Get_Is_End_Level
    // already stop. Running out of time is a loss for the monster's side and a win for the
    // player's.
    max_Time_Play = 0;
    m_Is_Time_Out = true;
    m_Is_End_Level = true;
    Cancel_Invoke(k_Call_Tick);
    Show_Time(0);
    if (DataSaved::Get_Type_Mode_Play() == Type_Mode_Play::Boss) {
        Show_UI_Win_Lose(Status_Win_Lose::Vampire_Mode_Lose);
    } else {
        Start_Player_Win_Time_Out();
    }
}

void Game_Controller::Check_Test_AB_Time_Vampire_Attack()
{
    // While one attack is still flagged the next mark waits, so two of them cannot overlap.
    if (!RootManager::Get_Is_Test_AB_Time_Vampire_Attack() || m_Is_Timing_AB_Vampire_Attack) return;
    std::vector<int>* marks = Get_Time_AB_Count_Down();
    if (!marks) return;
    // A mark of 0 or less can never fire; left in place it would block every mark after it.
    while (!marks->empty() && marks->front() <= 0) marks->erase(marks->begin());
    m_Tmp_minute = marks->empty() ? -1 : marks->front();
    // A mark is minutes left on the clock. A mark of 2 waits while 121 s remain and fires at 120
    // s, or at the first tick below that. Only the front mark is compared, so an earlier entry
    // holds back those after it: a list has to run from high to low, such as 3, 2, 1.
    if (m_Tmp_minute <= 0 || m_Tmp_minute * 60 < max_Time_Play) return;
    m_Is_Timing_AB_Vampire_Attack = true;
    // Erased as it fires; the comparison above stays true for the rest of the match, so a mark
    // left in place would fire again.
    marks->erase(marks->begin());
    if (Boss_Manager* roster = Boss_Manager::Instance()) roster->Force_All_Boss_Attack_Player();
    Invoke(k_Call_End_Timed_Attack, 1.0, [this] { m_Is_Timing_AB_Vampire_Attack = false; });
}

// ---- Monsters ----

Challenge_Waves* Game_Controller::Get_Challenge_Waves() const { return Get_Object().Get_Component<Challenge_Waves>(); }

int Game_Controller::Get_Seconds_Since_Clock_Start() const
{
    if (!m_Is_Clock_Started) return 0;
    // Rounded and not cut off: a tick that lands at 29.98 s is logged as second 30, and not as 29.
    return static_cast<int>(std::lround(Get_Engine().Get_Time().Get_Time() - m_Time_Clock_Start));
}

void Game_Controller::Log_Schedule(Schedule_Event_Kind kind, Type_Player type_Boss, int level)
{
    // Warnings and sounds are logged with Type_Player::None and level 0; only releases carry a
    // monster and its level.
    m_Schedule_Log.push_back({kind, type_Boss, level, Get_Seconds_Since_Clock_Start()});
}

int Game_Controller::Get_Count_Boss_Released() const
{
    // Counted from the log, so it covers the monsters present at the start as well as those
    // released later, whether they still live or not.
    return static_cast<int>(std::count_if(m_Schedule_Log.begin(), m_Schedule_Log.end(), [](const auto& event) {
        return event.m_Kind == Schedule_Event_Kind::Release;
    }));
}

void Game_Controller::Release_Boss(const Model_Boss& entry, int level)
{
    Boss_Manager* roster = Boss_Manager::Instance();
    if (!roster) {
        engine::Log::Warning("Game_Controller: no monster roster in the scene; monster ", static_cast<int>(entry.type_Boss),
                             " due now is not released");
        return;
    }
    roster->Spawn_Boss(entry, level);
    // Logged only after the roster was given the monster, so a release that failed for want of a
    // roster is not counted.
    Log_Schedule(Schedule_Event_Kind::Release, entry.type_Boss, level);
}

void Game_Controller::Create_Boss()
{
    if (Boss_Manager* roster = Boss_Manager::Instance()) {
        roster->Start_Create_Boss();
        // This loop only writes the log: the starting monsters are left to the roster's call
        // above, and going through Release_Boss here would spawn them twice.
        for (const Model_Boss& entry : m_Schedule.Get_All_Boss_In_Map())
            Log_Schedule(Schedule_Event_Kind::Release, entry.type_Boss, roster->Get_Max_Level_Boss());
    }
    if (Defence_Screens* screens = Defence_Screens::Instance()) screens->Show_Alerts(Type_Alert::Vampire_Go_Hunt);
}

void Game_Controller::Check_Spawn_Boss()
{
    if (m_Is_End_Level) return;
    // One level above the highest so far: with 3 reached, new monsters come at 4. Fixed before the
    // loop, so the monsters due on one tick share a level even if the maximum rises while they
    // spawn.
    m_Level_Boss_Spawn = m_Max_Level_Boss + 1;
    for (const Model_Boss& entry : m_Schedule.Take_Due(time_Increase)) Release_Boss(entry, m_Level_Boss_Spawn);
    if (m_Is_Challenge_Mode) return;
    if (const std::optional<int> group = m_Schedule.Take_Warning_Due(time_Increase))
        Show_Alert_Boss_Spawn(*group - Boss_Schedule::k_Time_Warning + k_Delay_Sound_Warning - time_Increase);
}

void Game_Controller::Spawn_Boss_Now()
{
    if (m_Is_End_Level) return;
    Boss_Manager* roster = Boss_Manager::Instance();
    // Outside challenge mode the next group can be called early only when the roster is cleared;
    // in challenge mode waves may overlap.
    if (!m_Is_Challenge_Mode && roster && !roster->Check_Is_Kill_All_Boss()) return;
    const Boss_Schedule::Group group = m_Schedule.Take_Next_Group();
    if (group.m_Entries.empty()) return;
    for (const Model_Boss& entry : group.m_Entries)
        Release_Boss(entry, entry.time_Spawn.level_Jump + m_Max_Level_Boss + 1);
    // The group is here now: its banner (unless it already showed) and its sound at once. Whether its
    // warning was still pending or not, the warnings of later groups stay as they are.
    if (m_Is_Challenge_Mode) return;
    if (group.m_Was_Warning_Pending) {
        if (Match_Screens* screens = Match_Screens::Instance()) screens->Play_Alert_Boss(Type_Alert_Boss::Monster_Spawn);
        Log_Schedule(Schedule_Event_Kind::Warning, Type_Player::None, 0);
    }
    // A sound still pending from the group's warning is dropped first, or it would play a second
    // time after the group has come.
    Cancel_Sound_Alert_Boss_Spawn();
    Play_Sound_Alert_Boss_Spawn();
}

// The maximum only rises: with 4 stored, a report of 2 changes nothing. Since new monsters come
// one above it, they do not fall back in level.
void Game_Controller::Set_Max_Level_Boss(int level) { m_Max_Level_Boss = std::max(m_Max_Level_Boss, level); }

void Game_Controller::Decrease_Boss_In_Map()
{
    ++m_Count_Boss_Killed;
    --m_Sum_Boss_In_Map;
    if (m_Sum_Boss_In_Map > 0) return;
    const bool is_Boss_Mode = DataSaved::Get_Type_Mode_Play() == Type_Mode_Play::Boss;
    // The result waits 3 s and the end flag is not set until it shows, so the clock runs on
    // meanwhile. Should time run out first, Show_UI_Win_Lose lets only the first result through.
    Delay_Show_UI_Win_Lose(is_Boss_Mode ? Status_Win_Lose::Vampire_Mode_Lose
                                        : Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire,
                           3.0);
}

void Game_Controller::Check_Kill_All_Boss_Mode_Challenge()
{
    Boss_Manager* roster = Boss_Manager::Instance();
    // In a challenge match a cleared roster does not end anything by itself here; it only turns on
    // the animation of the next-wave button.
    if (!roster || !roster->Check_Is_Kill_All_Boss()) return;
    if (Challenge_Waves* waves = Get_Challenge_Waves()) waves->Set_Active_Anim_Btn_Spawn_Boss(true);
}

void Game_Controller::_Btn_Next_Wave_OnClick()
{
    if (Challenge_Waves* waves = Get_Challenge_Waves()) waves->_Btn_Next_Wave_OnClick();
}

void Game_Controller::Show_Alert_Boss_Spawn(double seconds_To_Sound)
{
    if (Match_Screens* screens = Match_Screens::Instance()) screens->Play_Alert_Boss(Type_Alert_Boss::Monster_Spawn);
    Log_Schedule(Schedule_Event_Kind::Warning, Type_Player::None, 0);
    // With no time left the sound plays now, and a call still pending under the same name is
    // cancelled so that it is not heard twice.
    if (seconds_To_Sound <= 0.0) {
        Cancel_Sound_Alert_Boss_Spawn();
        Play_Sound_Alert_Boss_Spawn();
        return;
    }
    Schedule_Call(k_Call_Sound_Alert_Boss_Spawn, seconds_To_Sound, [this] { Play_Sound_Alert_Boss_Spawn(); });
}

void Game_Controller::Cancel_Sound_Alert_Boss_Spawn() { Cancel_Invoke(k_Call_Sound_Alert_Boss_Spawn); }

void Game_Controller::Play_Sound_Alert_Boss_Spawn()
{
    SoundController::Play_Sounds(Type_Sound::Alert);
    Log_Schedule(Schedule_Event_Kind::Sound_Alert, Type_Player::None, 0);
}

void Game_Controller::Stop_Alert_Boss()
{
    if (Match_Screens* screens = Match_Screens::Instance()) screens->Stop_Alert_Boss();
}

// ---- Endings ----

void Game_Controller::Decrease_Player_In_Map()
{
    --m_Sum_Player_In_Map;
    // Losing the last occupant ends the match here only in boss mode, as a win for the monster. In
    // other modes only the count changes.
    if (m_Sum_Player_In_Map <= 0 && DataSaved::Get_Type_Mode_Play() == Type_Mode_Play::Boss)
        Delay_Show_UI_Win_Lose(Status_Win_Lose::Vampire_Mode_Win, 1.0);
}

// Re-arming cancels only the pending result call, by name: cancelling every pending call would also
// stop the clock, and the match would freeze with no result if the delayed one never came.
void Game_Controller::Delay_Show_UI_Win_Lose(Status_Win_Lose status_Win_Lose, double seconds)
{
    Schedule_Call(k_Call_Show_Result, seconds, [this, status_Win_Lose] { Show_UI_Win_Lose(status_Win_Lose); });
}

void Game_Controller::Start_Player_Win_Time_Out()
{
    Boss_Manager* roster = Boss_Manager::Instance();
    Match_Boss* last = roster ? roster->Get_First_Boss_Live() : nullptr;
    // With no monster left alive there is nothing to show dying, so the result comes at once.
    if (!last) {
        Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
        return;
    }
    // Stopped first, because the camera is given the monster's position once and would otherwise
    // travel to a place it has already left.
    last->Force_Stop_Move();
    // Held by handle, since the camera's travel takes time and the monster may be gone on arrival.
    // The result is armed either way.
    engine::Handle<Match_Boss> target = last;
    auto arrived = [this, target] {
        if (Match_Boss* boss = target.Get()) boss->Force_Boss_Die();
        // Armed after the death on purpose of order: should the death itself arm a kill-all
        // result, this call replaces it under the same name and the match still ends as out of
        // time.
        Delay_Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time, 3.0);
    };
    if (Camera_Movement* camera = Camera_Movement::Instance()) {
        camera->Move_Cam_To_Target(last->Get_Curr_Direction(), last->m_Type_Boss, last->Get_Object().Get_Position(),
                                   arrived);
    } else {
        // Without a camera nothing would report the arrival, so the last step runs directly.
        arrived();
    }
}

void Game_Controller::Show_UI_Win_Lose(Status_Win_Lose status_Win_Lose)
{
    // The first result stands; later ones, for instance from a delayed call that comes after the
    // time ran out, are dropped.
    if (m_Is_Show_UI_Win_Lose) return;
    m_Is_End_Level = true;
    m_Is_Show_UI_Win_Lose = true;
    // Drops a result still waiting for its delay, as this one has taken its place.
    Cancel_Invoke(k_Call_Show_Result);
    // Game time stands still from here on, so the result screen is opened from the ad's callback
    // and not through another delayed call.
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    const bool is_Win = Is_Win(status_Win_Lose);
    // The lambda carries this handle in place of the controller, so opening the screen does not
    // depend on the controller still being there.
    engine::Handle<UI_Win_Lose> result = m_UI_Win_Lose;
    if (!result) engine::Log::Warning("Game_Controller: the match ended (", static_cast<int>(status_Win_Lose),
                                      ") but the scene has no result screen to show it");
    Ads_Controller::Show_Intertital(is_Win, is_Win, [result, status_Win_Lose] {
        if (UI_Win_Lose* screen = result.Get()) screen->Open_UI(status_Win_Lose);
    });
}

// ---- Music ----

void Game_Controller::Play_Music_In_Game()
{
    // Starts only with the music setting on; a scene without a music source stays silent.
    if (engine::Audio_Source* music = m_Music_In_Game.Get(); music && DataSaved::Get_Status_Music()) music->Play();
}

void Game_Controller::Stop_Music_In_Game()
{
    if (engine::Audio_Source* music = m_Music_In_Game.Get(); music && DataSaved::Get_Status_Music()) music->Stop();
}
