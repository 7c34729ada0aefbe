// The match report's checksum: it names the state the rules left, and nothing only the picture moved.
#include "match/Match_Report.h"

#include <gtest/gtest.h>

#include "tests/support/Engine_Fixture.h"

namespace {

class Match_Report_Test : public test_support::Engine_Fixture {};

// What is tested: a body drawn by a pose (presentation only, with a sprite child) beside an object the
// rules move. Expected: moving the drawn body or its child leaves the checksum as it was, since a run
// that draws nothing never moves them; moving the other object changes it.
TEST_F(Match_Report_Test, the_checksum_ignores_what_only_the_picture_moves)
{
    engine::Scene_Object& monster = Make_Object("Monster");
    engine::Scene_Object& body = Make_Object("Body", &monster);
    engine::Scene_Object& sprite = Make_Object("Sprite", &body);
    body.Set_Presentation_Only(true);
    const std::uint64_t before = Match_Report::Collect().m_Checksum;

    body.Set_Local_Position(engine::Vec3{0.3f, 0.1f, 0.0f});
    sprite.Set_Local_Position(engine::Vec3{0.0f, 0.5f, 0.0f});
    body.Set_Active(false);
    EXPECT_EQ(Match_Report::Collect().m_Checksum, before);

    monster.Set_Position(engine::Vec3{1.0f, 0.0f, 0.0f});
    EXPECT_NE(Match_Report::Collect().m_Checksum, before);
}

} // namespace
