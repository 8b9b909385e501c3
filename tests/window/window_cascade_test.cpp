// Where the next control window goes: a title bar down and right from the last one, back at the
// first position once its title bar or tab row would leave the workspace in sight.
#include "core/window/window_cascade.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvix {
namespace {

// A 1002 x 560 workspace, a 24-pixel title bar, a window 728 wide whose tab row ends 90 below its top.
constexpr CascadeMetrics kOwnSize{1002, 560, 24, 728, 90};
constexpr WindowPoint kFirst{151, 0};

TEST(WindowCascade, EachWindowGoesDownAndRightUntilItsHeadWouldLeaveTheWorkspace) {
    struct Case {
        const char* what;
        CascadeMetrics metrics;
        std::optional<WindowPoint> last;
        WindowPoint expected;
    };
    const Case cases[] = {
        {"the first window", kOwnSize, std::nullopt, kFirst},
        {"the second", kOwnSize, kFirst, {175, 24}},
        {"the title bar's right end on the edge", kOwnSize, WindowPoint{250, 99}, {274, 123}},
        {"the title bar one pixel beyond", kOwnSize, WindowPoint{251, 99}, kFirst},
        {"the tab row on the bottom edge", {1002, 560, 24, 300, 90}, WindowPoint{151, 446}, {175, 470}},
        {"the tab row one pixel beyond", {1002, 560, 24, 300, 90}, WindowPoint{151, 447}, kFirst},
        {"a last one the workspace has scrolled off to the left and top", kOwnSize, WindowPoint{-100, -50}, kFirst},
        {"the first one even where it does not fit", {600, 300, 24, 728, 90}, std::nullopt, kFirst},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextCascadePosition(c.metrics, kFirst, c.last), c.expected) << c.what;
}

} // namespace
} // namespace orvix
