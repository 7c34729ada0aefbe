// UI_Win_Lose: the match result screen — how the match ended, its reward, and the way home.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "engine/Handle.h"

#include <functional>
#include <string>

namespace engine {
class UI_Button;
class UI_Image;
class UI_Text;
}
class Game_Content;
class UI_Reward_Mission_Complete;

// Opens while game time is frozen, so everything it does runs on real time: its buttons work through
// the canvas, which runs every frame, and its countdown reads the unscaled clock.
//
// The result is decided when the screen opens and stored at once, whole: the first-clear key, the
// level completion and the pending reward with its waiting flag are one change of the save. The
// claim then only leaves for the home screens, which pay the reward; a claim by rewarded video adds
// the bonus in one more change. So quitting on this screen never costs the reward or a first-clear
// bonus, and no kill can pay or spend half of it.
class UI_Win_Lose final : public Base_UI {
public:
    static constexpr const char* k_Scene_Continue = "Home";
    // Real seconds before the plain claim shows while a rewarded video is offered.
    static constexpr double k_Time_Countdown = 3.0;

    // The daily-quest manager's side of the end of a match; both empty while there is no manager.
    // `m_Contain_Quest` answers the day's slot holding a condition (None when no slot holds it).
    struct Quest_Hook {
        std::function<void(Type_Condition_Quest)> m_Check_Quest;
        std::function<Type_Mission_Daily(Type_Condition_Quest)> m_Contain_Quest;
    };
    static void Set_Quest_Hook(Quest_Hook hook);
    // The hook onto the run's Daily_Quest_Manager (each call finds it afresh; none: nothing counted).
    static Quest_Hook Get_Daily_Quest_Hook();

    // What a result pays before any bonus, and whether it is a first clear.
    struct Reward {
        int m_Coin = 0;
        int m_Money = 0;
        bool m_Is_First_Time = false;
    };
    // `is_First_Time_Collected`: the level's first-clear key is already spent.
    static Reward Get_Reward(const Data_Home_Screens& table, Status_Win_Lose status, Type_Mode_Gameplay mode,
                             bool is_First_Time_Collected);
    static bool Check_Is_Win(Status_Win_Lose status);

    // Builds the screen (hidden) over the whole of `parent`.
    static UI_Win_Lose& Create(engine::Scene_Object& parent, const Game_Content& content);

    using Base_UI::Open_UI;
    // Shows the result once per match: a second request while it stands (two endings racing, the
    // controller's and the body's) is ignored, so the result is never decided or stored twice.
    void Open_UI(Status_Win_Lose status_Win_Lose) override;

    Status_Win_Lose Get_Status() const { return m_Status_Win_Lose; }
    // How many times a result was opened in this scene (a sound match opens exactly one).
    int Get_Count_Open() const { return m_Count_Open; }
    double Get_Real_Time_Opened() const { return m_Real_Time_Opened; }
    int Get_Coin_Reward() const { return m_Coin_Reward; }
    int Get_Blood_Reward() const { return m_Blood_Reward; }
    // Whether the decided result reached the save (false: the player is told it was not kept).
    bool Get_Is_Result_Stored() const { return m_Is_Result_Stored; }
    bool Get_Is_Bonus_Shown() const;
    bool Get_Is_Claim_Shown() const;
    bool Get_Is_No_Ads_Shown() const;
    float Get_Progress_Ads() const;
    const std::string& Get_Sprite_Title() const;
    const std::string& Get_Txt_Title() const;
    const std::string& Get_Txt_Status() const;
    const std::string& Get_Txt_Night() const;
    const std::string& Get_Txt_Notice() const;
    engine::UI_Button* Get_Btn_Claim() const { return m_Btn_Claim.Get(); }
    engine::UI_Button* Get_Btn_Claim_Ads() const { return m_Btn_Claim_Ads.Get(); }
    UI_Reward_Mission_Complete* Get_UI_Reward_Mission_Complete() const { return m_UI_Mission.Get(); }

    // Click, then home with game time running again; once only.
    void _Btn_Claim_OnClick();
    // A rewarded video for the bonus; without one, a notice says so and nothing changes.
    void _Btn_Claim_Ads_OnClick();

    void OnReadyOpenUI() override;
    void On_Enable() override;
    void Update() override;

private:
    void Decide_Reward();
    void Store_Result();
    void Check_Complete_Daily_Quest();
    void Update_Icon_Title();
    void Start_Show_Progress_Ads();
    void Show_Notice(const std::string& text);
    void On_Close();

    const Game_Content* m_Content = nullptr;
    Status_Win_Lose m_Status_Win_Lose = Status_Win_Lose::Player_Mode_Lose;
    int m_Count_Open = 0;
    double m_Real_Time_Opened = -1.0;
    int m_Coin_Reward = 0;
    int m_Blood_Reward = 0;
    bool m_Is_First_Time = false;
    bool m_Is_Result_Stored = false;
    bool m_Is_Lock_Click = false;
    bool is_Show_Progress_Ads = false;
    double m_Time_Start_Show_Progress = 0.0;
    engine::Handle<engine::UI_Image> m_Icon_Title;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Status;
    engine::Handle<engine::UI_Text> m_Txt_Night;
    engine::Handle<engine::UI_Text> m_Txt_Value_Coin;
    engine::Handle<engine::UI_Text> m_Txt_Value_Blood;
    engine::Handle<engine::Scene_Object> m_Layout_Bonus;
    engine::Handle<engine::UI_Text> m_Txt_Notice;
    engine::Handle<engine::UI_Button> m_Btn_Claim;
    engine::Handle<engine::UI_Button> m_Btn_Claim_Ads;
    engine::Handle<engine::UI_Image> m_Progress_ADS_Coin;
    engine::Handle<engine::Scene_Object> m_BG_No_Ads;
    engine::Handle<UI_Reward_Mission_Complete> m_UI_Mission;
};
