// Screen_Scenes: scenes that open one home screen or the result at once, for pictures and checks.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene_Manager;
}
class Data_Character_Join_Game;
class Game_Content;

// "Home_Story_List", "Home_Challenge_List", "Home_Settings", "Home_Waiting_Room", "Home_Perks",
// "Home_Quests", "Home_Shop" (its item tab), "Home_Shop_Gems" (the gem tab opened for Money),
// "Home_Shop_Backpack", "Home_Daily_Gift", "Home_Spin" and "Home_Refill_Energy" are the home scene with
// that panel open ("Home_Characters": the character strip, "Home_Character_Info": the info panel on the
// equipped entry over it, "Home_Try_Skin": the waiting room with its trial, "Home_Perk_Detail": the tree
// with the detail of its first open perk, "Home_Not_Enough_Gem": the not-enough panel over the shop);
// "Result_Win" and "Result_Lose" are the saved current level's match, ended at once by a time-out win or
// by the human's loss, with its result screen; "Match_Fight" is that match with three turrets given to
// the human's room and every monster sent at its door. They use the
// player's save as the game does (the result writes its reward), so pictures are best taken with a
// --data-dir of their own.
class Screen_Scenes {
public:
    Screen_Scenes() = delete;

    static const std::vector<std::string>& Get_Names();
    static void Register(engine::Scene_Manager& scenes, const Game_Content& content,
                         std::shared_ptr<Data_Character_Join_Game> record);
};
