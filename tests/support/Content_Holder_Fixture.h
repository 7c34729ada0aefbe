// Content_Holder_Fixture: the match's content holder over the shipped content and a fresh save, without a match.
#pragma once

#include "tests/support/Save_Fixture.h"

namespace test_support {

// What is tested with it: the words, names and tables the panels read, as the shipped game has them.
class Content_Holder_Fixture : public Save_Fixture {
protected:
    Content_Holder_Fixture();
    ~Content_Holder_Fixture() override;
};

} // namespace test_support
