// Screen_Scenes: the home scene with a panel open, and a match that ends at once.
#include "app/Screen_Scenes.h"

#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "match/Game_Controller.h"
#include "match/In_Game_Scene.h"
#include "match/Match_Setup.h"
#include "services/Ads_Screens.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/UI_Select_Level.h"
#include "ui/home/UI_Select_Level_Challenge_Mode.h"
#include "ui/home/UI_Setting.h"
#include "ui/match/UI_Waiting_Room.h"

namespace {

// Ends the match with its result as soon as the controller has set the match up.
class End_Match_Now final : public engine::Component {
public:
    explicit End_Match_Now(Status_Win_Lose status) : m_Status(status) {}
    void Update() override
    {
        Game_Controller* controller = Game_Controller::Instance();
        if (m_Is_Done || !controller || !controller->Check_Spawn_Character_Done()) return;
        m_Is_Done = true;
        controller->Show_UI_Win_Lose(m_Status);
    }

private:
    Status_Win_Lose m_Status;
    bool m_Is_Done = false;
};

} // namespace

const std::vector<std::string>& Screen_Scenes::Get_Names()
{
    static const std::vector<std::string> names = {"Home_Story_List", "Home_Challenge_List", "Home_Settings",
                                                   "Home_Waiting_Room", "Result_Win", "Result_Lose",
                                                   "Home_Privacy", "Consent_Dialog", "Ads_Card", "Ads_Banner", "Ads_Wait"};
    return names;
}

void Screen_Scenes::Register(engine::Scene_Manager& scenes, const Game_Content& content,
                             std::shared_ptr<Data_Character_Join_Game> record)
{
    const Game_Content* tables = &content;
    scenes.Register_Scene("Home_Story_List", [tables, record](engine::Scene& scene) {
        if (UI_Select_Level* list = Canvas_Home::Create(scene, *tables, record).Get_UI_Select_Level()) list->Open_UI();
    });
    scenes.Register_Scene("Home_Challenge_List", [tables, record](engine::Scene& scene) {
        if (auto* list = Canvas_Home::Create(scene, *tables, record).Get_UI_Select_Level_Challenge_Mode()) list->Open_UI();
    });
    scenes.Register_Scene("Home_Settings", [tables, record](engine::Scene& scene) {
        if (UI_Setting* setting = Canvas_Home::Create(scene, *tables, record).Get_UI_Setting()) setting->Open_UI();
    });
    scenes.Register_Scene("Home_Waiting_Room", [tables, record](engine::Scene& scene) {
        if (UI_Waiting_Room* room = Canvas_Home::Create(scene, *tables, record).Get_UI_Waiting_Room()) room->Open_UI();
    });
    scenes.Register_Scene("Home_Privacy", [tables, record](engine::Scene& scene) {
        if (UI_Setting* setting = Canvas_Home::Create(scene, *tables, record).Get_UI_Setting()) {
            setting->Open_UI();
            setting->_Btn_Privacy_OnClick();
        }
    });
    // The app-wide card screens over Home: the first start's dialog, a rewarded card with the first
    // tip, the short wait, the banner with the last. Nothing is stored: answers and ends go nowhere.
    scenes.Register_Scene("Consent_Dialog", [tables, record](engine::Scene& scene) {
        Canvas_Home::Create(scene, *tables, record);
        if (Ads_Screens* screens = Ads_Screens::Instance()) screens->Show_Consent([](bool) {});
    });
    scenes.Register_Scene("Ads_Card", [tables, record](engine::Scene& scene) {
        Canvas_Home::Create(scene, *tables, record);
        Ads_Screens* screens = Ads_Screens::Instance();
        if (!screens || tables->m_Data_Ads_Cards.m_Tips.empty()) return;
        Ads_Screens::Card_Request card;
        card.m_Format = Ad_Format::Rewarded;
        card.m_Has_Tip = true;
        card.m_Tip = tables->m_Data_Ads_Cards.m_Tips.front();
        card.m_Seconds = tables->m_Data_Ads_Cards.m_Seconds_Rewarded;
        screens->Show_Card(card, [](Ads_Screens::Card_End) {});
    });
    scenes.Register_Scene("Ads_Wait", [tables, record](engine::Scene& scene) {
        Canvas_Home::Create(scene, *tables, record);
        if (Ads_Screens* screens = Ads_Screens::Instance()) screens->Show_Wait([] {});
    });
    scenes.Register_Scene("Ads_Banner", [tables, record](engine::Scene& scene) {
        Canvas_Home::Create(scene, *tables, record);
        if (Ads_Screens* screens = Ads_Screens::Instance(); screens && !tables->m_Data_Ads_Cards.m_Tips.empty())
            screens->Show_Banner(tables->m_Data_Ads_Cards.m_Tips.back());
    });
    for (const auto& [name, status] : {std::pair{"Result_Win", Status_Win_Lose::Player_Mode_Win_Out_Of_Time},
                                       std::pair{"Result_Lose", Status_Win_Lose::Player_Mode_Lose}}) {
        const Status_Win_Lose ending = status;
        scenes.Register_Scene(name, [tables, record, ending](engine::Scene& scene) {
            Match_Setup::Build_For_Current_Level(*tables, engine::Engine::Get().Get_Random(), *record);
            In_Game_Scene::Build(scene, *tables, record, In_Game_Scene_Settings{});
            scene.Create_Object("End_Match_Now").Add_Component<End_Match_Now>(ending);
        });
    }
}
