// Defence_Screens: what the rooms' items ask of the in-match screens (panels, notices, alerts, tutorial prompts).
#pragma once

#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "data/Table_Records_type.h"

#include <functional>
#include <vector>

class Base_Turret;

// The items decide when a panel opens and with what; the screens decide how it looks. The in-match
// screens install one component derived from this one in the scene. Without it nothing is shown: a tap
// opens nothing, and a door at 0 health cannot be offered a save, so it breaks. Every request is also
// recorded, so the match can be followed headless (and the alerts reach the log).
class Defence_Screens : public Singleton<Defence_Screens> {
public:
    // The upgrade panel for an owned item: its next-level record and its current level's table price.
    virtual void Open_UI_Upgrade(Base_Turret& item, Type_Player owner, const Model_Info_Turret& next,
                                 const Model_Price& current);
    // The build panel for a free tile.
    virtual void Open_UI_Build(Base_Turret& tile, Type_Player owner);
    virtual void Play_Anim_Max_Level();
    // The fix-door-now panel; `done` must be called once, with whether the player chose the fix. The
    // default declines at once.
    virtual void Open_UI_Fix_Door_Now(int saves_Left, std::function<void(bool is_Fixed)> done);
    virtual void Show_Alerts(Type_Alert type_Alert);
    virtual void Show_Tut_Fix_Door();
    virtual void Show_Tut_Use_Item_Door_Protect();
    virtual void Hide_Layout_Item_Support();

    const std::vector<Type_Alert>& Get_Alerts_Shown() const { return m_Alerts_Shown; }
    int Get_Count_Open_UI_Upgrade() const { return m_Count_Open_UI_Upgrade; }
    int Get_Count_Open_UI_Build() const { return m_Count_Open_UI_Build; }
    int Get_Count_Max_Level() const { return m_Count_Max_Level; }

private:
    std::vector<Type_Alert> m_Alerts_Shown;
    int m_Count_Open_UI_Upgrade = 0;
    int m_Count_Open_UI_Build = 0;
    int m_Count_Max_Level = 0;
};
