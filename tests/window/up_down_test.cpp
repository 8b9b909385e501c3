// The arrows without an edit box: which events a user's click and a program write raise.
#include <functional>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "ui/window/up_down.h"

namespace orvix {
namespace {

// A click at either end of the range still raises its click event but no Change: at 47, up leaves
// the value at 47 with counts 0, 1, 0.
TEST(UpDownTest, ClicksMoveWithinTheRangeAndWritesRaiseOnlyChange) {
    struct Case {
        const char* what;
        int start;
        std::function<void(UpDown&)> act;
        int value;
        int changes, ups, downs;
    };
    const auto up = [](UpDown& u) { QTest::mouseClick(u.UpButton(), Qt::LeftButton); };
    const auto down = [](UpDown& u) { QTest::mouseClick(u.DownButton(), Qt::LeftButton); };
    // The inner lambda keeps its own copy of v, since it runs long after this call has returned.
    const auto write = [](int v) { return [v](UpDown& u) { u.SetValue(v); }; };
    const Case cases[] = {
        {"up", 5, up, 6, 1, 1, 0},
        {"down", 5, down, 4, 1, 0, 1},
        {"up at the top", 47, up, 47, 0, 1, 0},
        {"down at the bottom", 0, down, 0, 0, 0, 1},
        {"write a new value", 5, write(9), 9, 1, 0, 0},
        {"write the same value", 5, write(5), 5, 0, 0, 0},
        {"write above the range", 5, write(60), 47, 1, 0, 0},
        {"write below the range", 5, write(-3), 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        UpDown u(47);
        // The start value is set before the spies attach, so a Change it raises is not counted.
        u.SetValue(c.start);
        u.show();
        QSignalSpy changes(&u, &UpDown::Change), ups(&u, &UpDown::UpClick), downs(&u, &UpDown::DownClick);
        // No value in 0..47 equals -1, so it shows that no Change arrived.
        int valueAtChange = -1;
        // Runs inside the emission, so a Change raised before the value is stored would record 5
        // instead of 6 for "up".
        QObject::connect(&u, &UpDown::Change, [&] { valueAtChange = u.Value(); });
        c.act(u);
        EXPECT_EQ(u.Value(), c.value) << c.what;
        EXPECT_EQ(changes.count(), c.changes) << c.what;
        EXPECT_EQ(ups.count(), c.ups) << c.what;
        EXPECT_EQ(downs.count(), c.downs) << c.what;
        if (c.changes) {
            EXPECT_EQ(valueAtChange, c.value) << c.what << ": Change comes after the move";
        }
    }
}

}  // namespace
}  // namespace orvix
