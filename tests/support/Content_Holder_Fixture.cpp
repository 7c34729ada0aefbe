// Content_Holder_Fixture: the save store and the content holder in the test's scene.
#include "tests/support/Content_Holder_Fixture.h"

#include "engine/Localization.h"
#include "match/Data_In_Game.h"
#include "tests/support/Content_Fixtures.h"

namespace test_support {

Content_Holder_Fixture::Content_Holder_Fixture()
{
    Make_Data_Saved();
    Make_Object("Data_In_Game").Add_Component<Data_In_Game>(Content_Fixtures::Shipped_Content());
}

Content_Holder_Fixture::~Content_Holder_Fixture() { engine::Localization::Reset(); }

} // namespace test_support
