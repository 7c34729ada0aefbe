// Screen_Scenes: the home scene with a panel open, and a match that ends at once.
#include "app/Screen_Scenes.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "match/Game_Controller.h"
#include "match/In_Game_Scene.h"
#include "match/Match_Setup.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/UI_Select_Level.h"
#include "ui/home/UI_Select_Level_Challenge_Mode.h"
#include "ui/home/UI_Refill_Energy.h"
#include "ui/home/UI_Setting.h"
#include "ui/match/UI_Waiting_Room.h"

#include <functional>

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
    static const std::vector<std::string> names = {"Home_Story_List", "Home_Challenge_List", "Home_Settings", "Home_Waiting_Room",
                                                   "Home_Shop", "Home_Shop_Gems", "Home_Shop_Backpack", "Home_Not_Enough_Gem",
                                                   "Home_Daily_Gift", "Home_Spin", "Home_Refill_Energy", "Result_Win", "Result_Lose"};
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
    // The shop's and the gifts' panels open as a player would open them, over the home panel.
    struct Home_Panel {
        const char* m_Name;
        std::function<void(Canvas_Home&)> m_Open;
    };
    const Home_Panel panels[] = {
        {"Home_Shop", [](Canvas_Home& home) { home.m_UI_Shop->Open_UI(From_UI::UI_Home); }},
        {"Home_Shop_Gems", [](Canvas_Home& home) { home.m_UI_Shop->Open_UI(From_UI::None, From_UI::UI_Home, Type_Tab_Shop::Coin, Type_Money::Money); }},
        {"Home_Shop_Backpack", [](Canvas_Home& home) { home.m_UI_Shop->Open_UI(From_UI::None, From_UI::UI_Home, Type_Tab_Shop::Turret, Type_Money::Coin); }},
        {"Home_Not_Enough_Gem", [](Canvas_Home& home) {
             home.m_UI_Shop->Open_UI(From_UI::UI_Home);
             home.m_UI_Not_Enough_Gem->Open_UI(From_UI::UI_Home, From_UI::UI_Shop, Type_Money::Coin);
         }},
        {"Home_Daily_Gift", [](Canvas_Home& home) { home.m_UI_Daily_Gift->Open_UI(); }},
        {"Home_Spin", [](Canvas_Home& home) { home.m_UI_Spin->Open_UI(); }},
        {"Home_Refill_Energy", [](Canvas_Home& home) { home.Get_UI_Refill_Energy()->Open_UI(Action{}); }},
    };
    for (const Home_Panel& panel : panels) {
        std::function<void(Canvas_Home&)> open = panel.m_Open;
        scenes.Register_Scene(panel.m_Name, [tables, record, open](engine::Scene& scene) { open(Canvas_Home::Create(scene, *tables, record)); });
    }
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
