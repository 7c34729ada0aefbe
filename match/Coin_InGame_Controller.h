// Coin_InGame_Controller: the human's in-match coins display, redrawn on the roster's display pulse.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "engine/Component.h"

#include <memory>
#include <string>

// The text is kept as a string until the canvas draws it; the display is hidden in monster mode.
class Coin_InGame_Controller final : public engine::Component {
public:
    // The roster's display signal (Player_Manager), wired when the scene is built.
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Coin_In_Game;

    // Subscribes and redraws once at once.
    void Add_Listener();
    void Remove_Listener();
    // The energy display's refresh carries the same name as the coin display's.
    void Update_UI_Coin();

    const std::string& Get_Text() const { return coinText; }
    bool Get_Is_Shown() const { return m_Is_Shown; }

private:
    std::string coinText;
    bool m_Is_Shown = true;
};
