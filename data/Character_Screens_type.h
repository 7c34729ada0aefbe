// Data_Character_Screens: the set-up of the character screens — the strip's order, its monster tiles, looks and texts.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"

#include <vector>

// The words of the character strip, the info panel and the trial panel (content/texts.json,
// block "m_Texts_Character_Screens"); every one of them is required.
struct Data_Texts_Character_Screens {
    Model_Name m_Txt_Characters;
    Model_Name m_Txt_Monsters;
    Model_Name m_Txt_Skill_1;
    Model_Name m_Txt_Skill_2;
    Model_Name m_Txt_Daily_Gift;
    Model_Name m_Txt_Equip;
    Model_Name m_Txt_Equipped;
    Model_Name m_Txt_Skin_1;
    Model_Name m_Txt_Skin_2;
    Model_Name m_Txt_Try_Title;
    Model_Name m_Txt_Free;
    Model_Name m_Txt_Try;
    Model_Name m_Txt_Not_Enough_Gems;
    Model_Name m_Txt_Not_Enough_Money;
    Model_Name m_Txt_No_Video;
};

// content/character_screens.json. The defaults are the shipped file's.
struct Data_Character_Screens {
    // Orders the strip's character tiles and the info panel's paging (one tile per entry, no
    // duplicates, never None).
    std::vector<Type_Character> m_All_Type_Characters;
    // The strip's monster tiles, shown in monster play mode.
    std::vector<Type_Player> m_All_Type_Boss;
    // How many monster kinds the info panel pages through, from Boss_Dracula on.
    int m_Max_Item_Boss = 4;
    // Canvas units a large icon is drawn high; its width is the icon's factor times this.
    float m_Default_Height = 300.0f;
    // The second skill's label and texts, for a character the player owns and for one they do not.
    Colour_RGBA m_Color_Active_Skill_2{255, 214, 120, 255};
    Colour_RGBA m_Color_Inactive_Skill_2{120, 118, 140, 255};
    Data_Texts_Character_Screens m_Texts;
};
