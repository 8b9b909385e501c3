// A flag raised by a scope comes back to the value the scope found, however the scope ends, so a
// raise nested in another (a mirror write inside a fill) never lowers the flag early.
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/common/flag_scope.h"

namespace orvix {
namespace {

TEST(FlagScope, PutsBackTheValueItFound) {
    struct Case {
        const char* what;
        bool before;
        bool raise;
        bool during;
    };
    const Case cases[] = {
        {"a lowered flag is raised, then lowered", false, true, true},
        {"a flag already raised stays raised after the scope", true, true, true},
        {"a scope told not to raise leaves a lowered flag alone", false, false, false},
        {"a scope told not to raise leaves a raised flag alone", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool flag = c.before;
        {
            const FlagScope scope(flag, c.raise);
            EXPECT_EQ(flag, c.during);
        }
        EXPECT_EQ(flag, c.before);
    }
}

TEST(FlagScope, ANestedScopeKeepsTheOuterRaiseAndAThrowStillLowersIt) {
    bool flag = false;
    try {
        const FlagScope outer(flag);
        { const FlagScope inner(flag); }
        EXPECT_TRUE(flag);  // the inner scope's end does not lower what the outer one raised
        throw std::runtime_error("a failure inside the writes");
    } catch (const std::runtime_error&) {
        EXPECT_FALSE(flag);
    }
}

}  // namespace
}  // namespace orvix
