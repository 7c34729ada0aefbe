// The run's content identity: what a recording keeps to refuse a replay on other content.
#include "app/App_Runtime.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/Content_Fixtures.h"

namespace {

std::string Id_Of(const std::string& dir)
{
    App_Runtime runtime;
    std::ostringstream err;
    EXPECT_TRUE(runtime.Load_Content(dir, err)) << err.str();
    return runtime.Get_Content_Id();
}

// What is tested: the content identity of a scratch copy of the shipped content. Expected: sixteen hex
// digits, the same as the shipped folder's; the same again after a change to the pictures' index (no
// rule reads it); another after one number of one level changes.
TEST(App_Runtime, the_content_id_follows_the_rules_data_and_not_the_pictures)
{
    const std::string shipped = Id_Of(Content_Fixtures::Shipped_Dir());
    ASSERT_EQ(shipped.size(), 16u);
    EXPECT_EQ(shipped.find_first_not_of("0123456789abcdef"), std::string::npos) << shipped;

    Content_Fixtures copy;
    EXPECT_EQ(Id_Of(copy.Get_Dir().string()), shipped);
    copy.Edit_Json("art/sprites.json", [](nlohmann::ordered_json& art) { art["sprites"][0]["pivot"][1] = 0.45; });
    EXPECT_EQ(Id_Of(copy.Get_Dir().string()), shipped);
    copy.Edit_Json("levels/normal.json", [](nlohmann::ordered_json& levels) {
        levels["Items"][0]["Sum_Time"] = levels["Items"][0]["Sum_Time"].get<int>() + 10;
    });
    EXPECT_NE(Id_Of(copy.Get_Dir().string()), shipped);
}

} // namespace
