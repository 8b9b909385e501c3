// Where the next control window goes: a title bar lower and a step right from the last one, back
// in the first column once its whole width would leave the workspace on the right, back at the
// first position once its head (title bar, toolbar, tab row) would leave it at the bottom.
#include <optional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "core/window/window_cascade.h"

namespace orvix {

void PrintTo(const WindowPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

// The main window at its own size: a 1002 x 560 workspace in sight, a 24-pixel title bar, a window
// 728 wide whose tab row ends 90 below its top.
constexpr CascadeMetrics kOwnSize{1002, 560, 24, 728, 90};
constexpr WindowPoint kFirst{151, 0};
// A window 300 wide, so that only the bottom edge is met.
constexpr CascadeMetrics kNarrow{1002, 560, 24, 300, 90};

TEST(WindowCascade, EachWindowGoesATitleBarLowerUntilItsHeadWouldLeaveTheWorkspace) {
    struct Case {
        const char* what;
        CascadeMetrics metrics;
        std::optional<WindowPoint> last;
        WindowPoint expected;
    };
    const Case cases[] = {
        {"the first window", kOwnSize, std::nullopt, kFirst},
        {"the second", kOwnSize, kFirst, {175, 24}},
        {"the right edge met by the whole width", kOwnSize, WindowPoint{250, 99}, {274, 123}},
        {"the width one pixel beyond: first column, a row lower", kOwnSize, WindowPoint{251, 99}, {151, 123}},
        {"the seventh at the own size goes below the first", kOwnSize, WindowPoint{271, 120}, {151, 144}},
        {"the tab row on the bottom edge", kNarrow, WindowPoint{151, 446}, {175, 470}},
        {"the tab row one pixel beyond", kNarrow, WindowPoint{151, 447}, kFirst},
        {"both edges one pixel beyond", kOwnSize, WindowPoint{251, 447}, kFirst},
        {"a last one scrolled off to the left", kOwnSize, WindowPoint{-100, 50}, {151, 74}},
        {"a last one scrolled off to the top", kOwnSize, WindowPoint{200, -50}, kFirst},
        {"a last one scrolled off to the left and top", kOwnSize, WindowPoint{-100, -50}, kFirst},
        {"a window wider than the workspace stays in the first column", {600, 300, 24, 728, 90}, kFirst, {151, 24}},
        {"the first one even where it does not fit", {600, 300, 24, 728, 90}, std::nullopt, kFirst},
    };
    for (const Case& c : cases) EXPECT_EQ(NextCascadePosition(c.metrics, kFirst, c.last), c.expected) << c.what;
}

TEST(WindowCascade, ElevenWindowsAtTheOwnSizeEachGoATitleBarLower) {
    const std::vector<WindowPoint> expected = {
        {151, 0},   {175, 24},  {199, 48},  {223, 72},  {247, 96},  {271, 120},
        {151, 144}, {175, 168}, {199, 192}, {223, 216}, {247, 240},
    };
    std::vector<WindowPoint> placed;
    std::optional<WindowPoint> last;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        last = NextCascadePosition(kOwnSize, kFirst, last);
        placed.push_back(*last);
    }
    EXPECT_EQ(placed, expected);
}

}  // namespace
}  // namespace orvix
