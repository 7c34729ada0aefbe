// UI_Notice_InGame: the in-match notices, here the start countdown.
#pragma once

#include "core/Base_UI.h"
#include "core/Singleton.h"
#include "engine/Handle.h"

class UI_Notice_Count_Down_Start_Game;

class UI_Notice_InGame final : public Singleton<UI_Notice_InGame> {
public:
    engine::Handle<UI_Notice_Count_Down_Start_Game> m_UI_Notice_Count_Down_Start_Game;

    // Opens the countdown with the match controller's start delay; without a countdown panel the
    // action runs at once, so a missing panel never holds the match.
    void Start_Count_Down_Start_Game(Action m_Action_Done);
};
