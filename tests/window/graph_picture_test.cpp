// A graph on a tab that is hidden and shown again: whatever was drawn, on screen or while hidden,
// and whatever was cleared, it shows the same pixels as a graph that stayed on screen throughout.
#include <functional>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "ui/window/graph_picture.h"

namespace orvix {
namespace {

// What a paint of the graph shows, the background included.
QImage Painted(GraphPicture& g) { return g.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Two curves in two colours, each starting with a move, running partly outside the picture.
void DrawCurves(GraphPicture& g) {
    g.MoveToEx(-10, 0);
    g.SetForeColor(QColor(255, 0, 0));
    for (int x = -1; x <= 575; x += 7) g.LineTo(x, 95 + (x % 60) - 30);
    g.MoveToEx(-10, 0);
    g.SetForeColor(QColor(0, 192, 192));
    for (int x = 0; x <= 575; x += 5) g.LineTo(x, x % 2 ? 300 : 20);
    g.LineTo(575, 1 << 20);
}

void DrawFlatLine(GraphPicture& g) {
    g.MoveToEx(-10, 0);
    g.SetForeColor(QColor(255, 0, 255));
    g.LineTo(0, 92);
    g.LineTo(575, 92);
}

// The graph on the first of two tabs, and one that stays on screen to compare with.
class GraphPictureTest : public ::testing::Test {
public:
    GraphPictureTest() {
        graph = new GraphPicture;
        tabs.addTab(graph, "graph");
        tabs.addTab(new QLabel("other"), "other");
        tabs.show();
        onScreen.show();
    }

    void Hide() {
        tabs.setCurrentIndex(1);
        ASSERT_FALSE(graph->isVisible());
    }
    void ShowAgain() {
        tabs.setCurrentIndex(0);
        ASSERT_TRUE(graph->isVisible());
    }
    // Both graphs get the same drawing.
    void Draw(const std::function<void(GraphPicture&)>& draw) {
        draw(*graph);
        draw(onScreen);
    }
    void Clear() {
        graph->Clear();
        onScreen.Clear();
    }
    void ExpectSamePicture() {
        EXPECT_EQ(graph->Surface(), onScreen.Surface());
        EXPECT_EQ(Painted(*graph), Painted(onScreen));
    }

protected:
    QTabWidget tabs;
    GraphPicture* graph = nullptr;  // owned by tabs
    GraphPicture onScreen;
};

TEST_F(GraphPictureTest, ADrawingMadeOnScreenIsShownAgainWhenItsTabComesBack) {
    Draw(DrawCurves);
    const QImage before = Painted(*graph);
    Hide();
    EXPECT_EQ(graph->Surface(), onScreen.Surface());  // read while hidden
    ShowAgain();
    ExpectSamePicture();
    EXPECT_EQ(Painted(*graph), before);
    const GraphPicture blank;
    EXPECT_NE(graph->Surface(), blank.Surface());  // the drawing is there
}

TEST_F(GraphPictureTest, WhatIsDrawnOrClearedWhileHiddenIsShownWhenTheTabComesBack) {
    struct Case {
        const char* name;
        std::function<void(GraphPictureTest&)> whileHidden;
    };
    const Case cases[] = {
        {"drawn", [](GraphPictureTest& t) { t.Draw(DrawCurves); }},
        {"added to", [](GraphPictureTest& t) { t.Draw(DrawFlatLine); }},
        {"cleared", [](GraphPictureTest& t) { t.Clear(); }},
        {"cleared and drawn", [](GraphPictureTest& t) { t.Clear(), t.Draw(DrawFlatLine); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Draw(DrawCurves);
        ShowAgain();
        (void)graph->grab();  // painted once with the first drawing
        Hide();
        c.whileHidden(*this);
        ShowAgain();
        ExpectSamePicture();
        // Drawing goes on on screen after the tab came back.
        Draw(DrawFlatLine);
        ExpectSamePicture();
    }
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// Lines drawn on screen reach the screen: after each paint the next line asks for a paint again,
// also after the tab was away, and each batch of lines is painted by one paint.
TEST_F(GraphPictureTest, EachBatchOfLinesDrawnOnScreenGetsAPaint) {
    PaintCounter counter;
    graph->installEventFilter(&counter);
    QCoreApplication::processEvents();
    const struct {
        const char* what;
        std::function<void(GraphPictureTest&)> before;
        std::function<void(GraphPicture&)> draw;
    } cases[] = {
        {"lines", nullptr, DrawCurves},
        {"more lines", nullptr, DrawFlatLine},
        {"a clear", nullptr, [](GraphPicture& g) { g.Clear(); }},
        {"lines after the tab came back", [](GraphPictureTest& t) { t.Hide(), t.ShowAgain(); }, DrawCurves},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) c.before(*this);
        QCoreApplication::processEvents();
        const int before = counter.paints;
        c.draw(*graph);
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints, before + 1);
    }
}

}  // namespace
}  // namespace orvix
