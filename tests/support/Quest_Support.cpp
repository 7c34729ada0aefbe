// Quest_Support: making the manager and storing a day's quests.
#include "tests/support/Quest_Support.h"

#include "engine/Scene.h"
#include "save/Daily_Quest_Manager.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "tests/support/Content_Fixtures.h"

namespace test_support {

// The content is set right after the component is added, before a frame can run, so the first day
// check already finds the catalogue.
Daily_Quest_Manager& Make_Daily_Quest_Manager(engine::Scene& scene)
{
    Daily_Quest_Manager& manager = scene.Create_Object("Daily_Quest_Manager").Add_Component<Daily_Quest_Manager>();
    manager.Set_Content(&Content_Fixtures::Shipped_Content());
    return manager;
}

void Set_Quest_Day(const std::array<Type_Quest_Daily, 3>& kinds)
{
    constexpr Type_Mission_Daily slots[] = {Type_Mission_Daily::Mission_1, Type_Mission_Daily::Mission_2,
                                            Type_Mission_Daily::Mission_3};
    // Groups all the setters below, so the store receives the quest day as one write and not as a
    // half-set day.
    Save_Batch batch;
    // kinds[0] goes to Mission_1, kinds[2] to Mission_3. Progress and both flags are reset too, so
    // nothing from an earlier quest stays in the slot.
    for (int i = 0; i < 3; ++i) {
        DataSaved::Set_Type_Quest_Mission_Daily(slots[i], kinds[static_cast<std::size_t>(i)]);
        DataSaved::Set_Progress_Mission_Daily(slots[i], 0);
        DataSaved::Set_Is_Complete_Mission_Daily(slots[i], false);
        DataSaved::Set_Is_Claimed_Mission_Daily(slots[i], false);
    }
    DataSaved::Set_Is_New_Day(false);
    DataSaved::Set_Last_Date_Played(DataSaved::Get_TimeStamp_Today());
    // Each call counts one more day: from 4, two calls in a test give 6.
    DataSaved::Set_Sum_Day_Played(DataSaved::Get_Sum_Day_Played() + 1);
    batch.Commit();
}

} // namespace test_support
