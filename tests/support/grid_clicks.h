// A user's double click on a row of a list grid: press and release, then the second press that the
// system reports as a double click, and its release, at the middle of the row's first cell.
#pragma once

#include <QPoint>
#include <QTableWidget>
#include <QTest>

namespace orvix::test {

inline void DoubleClickRow(QTableWidget& grid, int row) {
    const QPoint at = grid.visualItemRect(grid.item(row, 0)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace orvix::test
