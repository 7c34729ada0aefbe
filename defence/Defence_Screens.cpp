// Defence_Screens: the recording defaults of the screen requests.
#include "defence/Defence_Screens.h"

#include "core/Enum_Names.h"
#include "engine/Log.h"

// Stands in for the real screens. The arguments are dropped and only a counter rises, so a match
// can be followed without drawing anything. An override that does not call this default leaves the
// counter as it was.
void Defence_Screens::Open_UI_Upgrade(Base_Turret& item, Type_Player owner, const Model_Info_Turret& next,
                                      const Model_Price& current)
{
    (void)item;
    (void)owner;
    (void)next;
    (void)current;
    ++m_Count_Open_UI_Upgrade;
}

void Defence_Screens::Open_UI_Build(Base_Turret& tile, Type_Player owner)
{
    (void)tile;
    (void)owner;
    ++m_Count_Open_UI_Build;
}

void Defence_Screens::Play_Anim_Max_Level() { ++m_Count_Max_Level; }

void Defence_Screens::Open_UI_Fix_Door_Now(int saves_Left, std::function<void(bool is_Fixed)> done)
{
    (void)saves_Left;
    // Answers before returning, so the caller's callback runs inside this very call. An empty
    // function is skipped, because calling one throws.
    if (done) done(false);
}

void Defence_Screens::Show_Alerts(Type_Alert type_Alert)
{
    m_Alerts_Shown.push_back(type_Alert);
    engine::Log::Info("Alert: ", Enum_Name(type_Alert));
}

void Defence_Screens::Show_Tut_Fix_Door() {}
void Defence_Screens::Show_Tut_Use_Item_Door_Protect() {}
void Defence_Screens::Hide_Layout_Item_Support() {}
