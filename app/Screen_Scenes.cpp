// Screen_Scenes: the home scene with a panel open, a match that ends at once, a fight at the human's door, and the game's own cards.
#include "app/Screen_Scenes.h"

#include "defence/Room_Controller.h"
#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "core/Base_UI.h"
#include "core/Enum_Names.h"
#include "engine/Scene_Manager.h"
#include "match/Game_Controller.h"
#include "match/In_Game_Scene.h"
#include "ui/match/Canvas_In_Game.h"
#include "match/Level_Controller.h"
#include "match/Match_Setup.h"
#include "save/DataSaved.h"
#include "monsters/Boss_Manager.h"
#include "services/Ads_Screens.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Layout_Shop_Character.h"
#include "ui/home/UI_Info_Skin.h"
#include "ui/home/UI_Select_Level.h"
#include "ui/home/UI_Select_Level_Challenge_Mode.h"
#include "ui/home/Item_Skill_Tree.h"
#include "ui/home/UI_Refill_Energy.h"
#include "ui/home/UI_Setting.h"
#include "ui/home/UI_Try_Skin.h"
#include "ui/home/UI_Skill_Tree.h"
#include "ui/match/UI_Waiting_Room.h"

#include <functional>

namespace {

// Ends the match with its result as soon as the controller has set the match up.
class End_Match_Now final : public engine::Component {
public:
    // `status` is kept until the match is ready, then handed unchanged to the result screen;
    // Register passes the out-of-time win or the loss.
    explicit End_Match_Now(Status_Win_Lose status) : m_Status(status) {}
    void Update() override
    {
        // The controller is looked up anew each frame, and until it exists and reports its
        // characters spawned the update simply returns and tries again on the next one. The done
        // flag is needed because the component stays on its object after the result is shown;
        // without it the result would be asked for again every frame.
        Game_Controller* controller = Game_Controller::Instance();
        if (m_Is_Done || !controller || !controller->Check_Spawn_Character_Done()) return;
        m_Is_Done = true;
        controller->Show_UI_Win_Lose(m_Status);
    }

private:
    Status_Win_Lose m_Status;
    bool m_Is_Done = false;
};

// Opens the waiting room's trial once the room has made its offer (it does so when it wakes).
class Open_Trial_Now final : public engine::Component {
public:
    void Update() override
    {
        // Either lookup may give null; nothing is marked done then, so the next frame tries again.
        Canvas_Home* home = Canvas_Home::Instance();
        UI_Waiting_Room* room = home ? home->Get_UI_Waiting_Room() : nullptr;
        if (m_Is_Done || !room || !room->isUIOpening) return;
        // Set before the offer is looked at, so a room that opened without an offer is left as it
        // is and not asked again.
        m_Is_Done = true;
        // Goes through the button's own click handler, so the trial opens the same way as for a
        // player's press.
        if (room->Get_Is_Try_Skin_Shown()) room->_Btn_Try_Skin_On_Click();
    }

private:
    bool m_Is_Done = false;
};

// Opens the detail of the tree's first perk that is neither owned nor locked, once the tree is laid out.
class Open_Perk_Detail_Now final : public engine::Component {
public:
    void Update() override
    {
        const Canvas_Home* canvas = Canvas_Home::Instance();
        // The canvas holds the tree as a plain Base_UI, while the tiles and the detail need the
        // derived class. The cast gives null both for a missing panel and for one of another type,
        // and the component then keeps waiting.
        auto* tree = canvas ? dynamic_cast<UI_Skill_Tree*>(canvas->m_UI_Skill_Tree.Get()) : nullptr;
        if (m_Is_Done || !tree || !tree->isStart) return;
        // The search below runs once: if no perk qualifies, the tree stays open without a detail
        // and later frames do not search again.
        m_Is_Done = true;
        // "First" means first in the enum's order, not by place on the screen. An open perk that
        // has no item is passed over: with perk 0 owned, perk 1 open but without an item and perk
        // 2 open with one, the detail shown is that of perk 2.
        for (Type_Skill_Tree perk : Enum_Values<Type_Skill_Tree>())
            if (tree->Get_Tree().Get_Tile(perk).m_State == Data_Skill_Tree_Manager::Tile_State::Open)
                if (Item_Skill_Tree* item = tree->Get_Item(perk)) {
                    tree->Open_Detail(*item);
                    return;
                }
    }

private:
    bool m_Is_Done = false;
};

// Brings the fight to the camera: once the human lies in its room, the room gets three turrets, and
// every monster on the map goes for it.
class Fight_At_Human_Door final : public engine::Component {
public:
    // With `is_Pause_Menu` the pause menu opens a second of game time after the monsters are sent.
    explicit Fight_At_Human_Door(bool is_Pause_Menu = false) : m_Is_Pause_Menu(is_Pause_Menu) {}

    // Works in two stages, each with its own flag: the turrets come as soon as the human has a
    // room, the monsters are sent once there are some. The stages may fall in the same frame or
    // many frames apart.
    void Update() override
    {
        Level_Controller* registry = Level_Controller::Instance();
        Room_Controller* room = registry ? registry->Get_Room_Curr_Player() : nullptr;
        Boss_Manager* roster = Boss_Manager::Instance();
        if (!room || !roster) return;
        // Without this flag the room would be given three more turrets on every frame spent
        // waiting for a monster.
        if (!m_Is_Armed) {
            m_Is_Armed = true;
            for (int i = 0; i < 3; ++i) room->Build_Turret_From_Gift(Type_Turret::Turret, 1, false);
        }
        // The order is given only once, so it must not be spent while the count is 0. If the
        // turrets are built in frame 100 and the first monster appears in frame 400, frames 100 to
        // 399 return here and frame 400 sends it. Monsters that arrive later get no order from
        // this component.
        if (m_Is_Sent || roster->Get_Count_Boss_In_Game() == 0) return;
        m_Is_Sent = true;
        roster->Force_All_Boss_Attack_Player();
        // The callback captures nothing and looks the canvas up when it fires, so a canvas that is
        // gone by then is skipped.
        if (m_Is_Pause_Menu) Invoke("Open_Pause_Menu", 1.0, [] {
            if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Open_UI_Pause();
        });
    }

private:
    bool m_Is_Pause_Menu = false;
    bool m_Is_Armed = false;
    bool m_Is_Sent = false;
};

} // namespace

// Kept by hand beside Register, and neither is derived from the other: a scene added there needs
// its name here as well. The order of the two need not match.
const std::vector<std::string>& Screen_Scenes::Get_Names()
{
    static const std::vector<std::string> names = {"Home_Story_List", "Home_Challenge_List", "Home_Settings",
                                                   "Home_Waiting_Room", "Home_Characters", "Home_Character_Info",
                                                   "Home_Try_Skin", "Home_Perks", "Home_Perk_Detail", "Home_Quests",
                                                   "Home_Shop", "Home_Shop_Gems", "Home_Shop_Backpack",
                                                   "Home_Not_Enough_Gem", "Home_Daily_Gift", "Home_Spin",
                                                   "Home_Refill_Energy", "Result_Win", "Result_Lose", "Match_Fight",
                                                   "Match_Pause_Menu", "Home_Privacy", "Consent_Dialog", "Ads_Card", "Ads_Banner", "Ads_Wait"};
    return names;
}

// Gives the manager one builder per name. Each builder shares ownership of `record` but holds the
// content only by pointer, so `content` must outlive every later load of these scenes.
void Screen_Scenes::Register(engine::Scene_Manager& scenes, const Game_Content& content,
                             std::shared_ptr<Data_Character_Join_Game> record)
{
    // Capturing the reference by value would copy the whole content into each lambda; a pointer
    // keeps the captures small and all of them on the same tables.
    const Game_Content* tables = &content;
    scenes.Register_Scene("Home_Story_List", [tables, record](engine::Scene& scene) {
        // Create runs first and the panel is opened on the canvas it returns. Where a getter gives
        // null, the scene is still the home scene, only without its panel.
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
    scenes.Register_Scene("Home_Characters", [tables, record](engine::Scene& scene) {
        if (auto* strip = Canvas_Home::Create(scene, *tables, record).Get_Layout_Shop_Character()) strip->Open_UI();
    });
    // The info panel on the equipped character (or, in monster mode, the equipped monster).
    scenes.Register_Scene("Home_Character_Info", [tables, record](engine::Scene& scene) {
        // The canvas is kept in a variable because two panels are opened on the same one, the
        // strip before the info panel that belongs over it.
        Canvas_Home& home = Canvas_Home::Create(scene, *tables, record);
        if (auto* strip = home.Get_Layout_Shop_Character()) strip->Open_UI();
        // The mode and both equipped skins are read when the scene is built, not when it is
        // registered, so the panel follows the save as it stands at that moment.
        if (UI_Info_Skin* info = home.Get_UI_Info_Skin())
            info->Open_UI(DataSaved::Is_Player_Mode(), DataSaved::Get_Skin_Boss_Equipped(), DataSaved::Get_Skin_Character_Equipped());
    });
    // The waiting room with the trial of the character it offers (none offered: the room alone).
    scenes.Register_Scene("Home_Try_Skin", [tables, record](engine::Scene& scene) {
        if (UI_Waiting_Room* room = Canvas_Home::Create(scene, *tables, record).Get_UI_Waiting_Room()) room->Open_UI();
        // The trial cannot be pressed from the builder, as the offer is not made yet; the
        // component watches for it from its updates.
        scene.Create_Object("Open_Trial_Now").Add_Component<Open_Trial_Now>();
    });
    scenes.Register_Scene("Home_Perks", [tables, record](engine::Scene& scene) {
        if (Base_UI* tree = Canvas_Home::Create(scene, *tables, record).m_UI_Skill_Tree.Get()) tree->Open_UI();
    });
    scenes.Register_Scene("Home_Perk_Detail", [tables, record](engine::Scene& scene) {
        if (Base_UI* tree = Canvas_Home::Create(scene, *tables, record).m_UI_Skill_Tree.Get()) tree->Open_UI();
        scene.Create_Object("Open_Perk_Detail_Now").Add_Component<Open_Perk_Detail_Now>();
    });
    scenes.Register_Scene("Home_Quests", [tables, record](engine::Scene& scene) {
        if (Base_UI* quests = Canvas_Home::Create(scene, *tables, record).m_UI_Daily_Quest.Get()) quests->Open_UI();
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
             // The shop has to be opened before the second panel, which is meant to lie over it.
             home.m_UI_Shop->Open_UI(From_UI::UI_Home);
             home.m_UI_Not_Enough_Gem->Open_UI(From_UI::UI_Home, From_UI::UI_Shop, Type_Money::Coin);
         }},
        {"Home_Daily_Gift", [](Canvas_Home& home) { home.m_UI_Daily_Gift->Open_UI(); }},
        {"Home_Spin", [](Canvas_Home& home) { home.m_UI_Spin->Open_UI(); }},
        {"Home_Refill_Energy", [](Canvas_Home& home) { home.Get_UI_Refill_Energy()->Open_UI(Action{}); }},
    };
    for (const Home_Panel& panel : panels) {
        // `panels` is a local array and is gone when Register returns, while the scene may be
        // built much later. The lambda therefore captures its own copy of the function; a
        // reference to `panel` would dangle.
        std::function<void(Canvas_Home&)> open = panel.m_Open;
        scenes.Register_Scene(panel.m_Name, [tables, record, open](engine::Scene& scene) { open(Canvas_Home::Create(scene, *tables, record)); });
    }
    scenes.Register_Scene("Home_Privacy", [tables, record](engine::Scene& scene) {
        if (UI_Setting* setting = Canvas_Home::Create(scene, *tables, record).Get_UI_Setting()) {
            setting->Open_UI();
            // Needs the settings panel opened just before, since it presses that panel's own
            // privacy button.
            setting->_Btn_Privacy_OnClick();
        }
    });
    // The app-wide card screens over Home: the first start's dialog, a rewarded card with the first
    // tip, the short wait, the banner with the last. Nothing is stored: answers and ends go nowhere.
    scenes.Register_Scene("Consent_Dialog", [tables, record](engine::Scene& scene) {
        Canvas_Home::Create(scene, *tables, record);
        // Without an Ads_Screens instance the scene remains the plain home scene.
        if (Ads_Screens* screens = Ads_Screens::Instance()) screens->Show_Consent([](bool) {});
    });
    scenes.Register_Scene("Ads_Card", [tables, record](engine::Scene& scene) {
        Canvas_Home::Create(scene, *tables, record);
        Ads_Screens* screens = Ads_Screens::Instance();
        // Checked before front(), which is undefined on an empty list. Home is already built here,
        // so returning early still leaves a usable scene.
        if (!screens || tables->m_Data_Ads_Cards.m_Tips.empty()) return;
        Ads_Screens::Card_Request card;
        card.m_Format = Ad_Format::Rewarded;
        card.m_Has_Tip = true;
        card.m_Tip = tables->m_Data_Ads_Cards.m_Tips.front();
        // The length comes from the content's rewarded setting, so the card lasts as long as that
        // table says.
        card.m_Seconds = tables->m_Data_Ads_Cards.m_Seconds_Rewarded;
        screens->Show_Card(card, [](Ads_Screens::Card_End) {});
    });
    scenes.Register_Scene("Ads_Wait", [tables, record](engine::Scene& scene) {
        Canvas_Home::Create(scene, *tables, record);
        if (Ads_Screens* screens = Ads_Screens::Instance()) screens->Show_Wait([] {});
    });
    scenes.Register_Scene("Ads_Banner", [tables, record](engine::Scene& scene) {
        Canvas_Home::Create(scene, *tables, record);
        // The same guard for back(). With a single tip in the table, this banner and the card of
        // "Ads_Card" show the same one.
        if (Ads_Screens* screens = Ads_Screens::Instance(); screens && !tables->m_Data_Ads_Cards.m_Tips.empty())
            screens->Show_Banner(tables->m_Data_Ads_Cards.m_Tips.back());
    });
    for (const auto& [name, status] : {std::pair{"Result_Win", Status_Win_Lose::Player_Mode_Win_Out_Of_Time},
                                       std::pair{"Result_Lose", Status_Win_Lose::Player_Mode_Lose}}) {
        // A plain copy for the lambda to capture, because structured bindings cannot be captured
        // before C++20.
        const Status_Win_Lose ending = status;
        scenes.Register_Scene(name, [tables, record, ending](engine::Scene& scene) {
            // Setup fills the record that the scene build is handed next, so the order of these
            // two calls matters. The engine's random source is fetched inside the lambda, so it
            // belongs to the engine running when the scene loads.
            Match_Setup::Build_For_Current_Level(*tables, engine::Engine::Get().Get_Random(), *record);
            In_Game_Scene::Build(scene, *tables, record, In_Game_Scene_Settings{});
            scene.Create_Object("End_Match_Now").Add_Component<End_Match_Now>(ending);
        });
    }
    scenes.Register_Scene("Match_Fight", [tables, record](engine::Scene& scene) {
        Match_Setup::Build_For_Current_Level(*tables, engine::Engine::Get().Get_Random(), *record);
        In_Game_Scene::Build(scene, *tables, record, In_Game_Scene_Settings{});
        // Built with the default argument, so the fight goes on without the pause menu.
        scene.Create_Object("Fight_At_Human_Door").Add_Component<Fight_At_Human_Door>();
    });
    scenes.Register_Scene("Match_Pause_Menu", [tables, record](engine::Scene& scene) {
        Match_Setup::Build_For_Current_Level(*tables, engine::Engine::Get().Get_Random(), *record);
        In_Game_Scene::Build(scene, *tables, record, In_Game_Scene_Settings{});
        // The same fight as "Match_Fight"; `true` adds the delayed pause menu.
        scene.Create_Object("Fight_At_Human_Door").Add_Component<Fight_At_Human_Door>(true);
    });
}
