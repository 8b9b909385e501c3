// The response graphs of a real control window: what a band change draws, drawing held back while
// a window fills, the output views with an input added, the "View Out" overlays and their order,
// and that none of it reaches the device.
#include <algorithm>
#include <string>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "core/common/index.h"
#include "core/params/fill_scope.h"
#include "core/window/ctrl_texts.h"

#include "ui/common/qt_controls.h"
#include "ui/window/ctrl_handlers.h"
#include "ui/window/graph_picture.h"
#include "ui/window/graph_procedures.h"
#include "ui/window/up_down.h"

#include "ctrl_rig.h"

namespace orvix {
namespace {

constexpr DevSlot kDev = 4;

const QRgb kRed = qRgb(255, 0, 0);        // In A
const QRgb kMagenta = qRgb(255, 0, 255);  // Out 1
const QRgb kDarkRed = qRgb(192, 0, 0);    // Out 2
const QRgb kTeal = qRgb(0, 192, 192);     // Out 3
const QRgb kNothing = qRgba(0, 0, 0, 0);

// Pixel columns of 20 Hz, 200 Hz, 500 Hz, 1 kHz, 10 kHz and 20 kHz.
constexpr int kColumns[] = {0, 192, 268, 326, 517, 575};

class GraphTest : public test::CtrlRig {
protected:
    void SetUp() override {
        frm = Open(kDev);
        ASSERT_NE(frm, nullptr);
        // Known settings: every gain 0 dB and every stored curve flat. The load drew every graph,
        // so no recalculation waits to overwrite the flat rows.
        DevRec& r = Rec();
        r.MasterGain = 0;
        r.Gain = {};
        WindowCurves& c = Curves();
        ASSERT_TRUE(c.Pending == PendingCurves{});
        for (CurveRow& row : c.CurvePeq) row.fill(0);
        for (CurveRow& row : c.CurveShelf) row.fill(0);
        for (CurveRow& row : c.CurveCrossover) row.fill(0);
        for (CurveRow& row : c.CurveChannel) row.fill(0);
        c.Forget();  // the next recalculation of any block computes it
        app.state.ctrl.Graph.ViewOut = {};
        app.state.ctrl.Graph.ViewMode = {};
        bus.ClearLog();
    }

    DevRec& Rec() { return app.state.params.DevRec[kDev]; }
    DevImage& Image() { return app.state.params.DevImage[kDev]; }
    WindowCurves& Curves() { return *app.state.ctrl.Graph.Curves.Window(app.state.windows.CurrentWindow); }
    QImage Graph(ChannelIndex ch) const { return frm->Picture1[At(ch)]->Surface(); }
    QRgb Px(ChannelIndex ch, int x, int y) const { return Graph(ch).pixel(x, y); }
    bool Blank(ChannelIndex ch) const {
        const QImage& g = Graph(ch);
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                if (qAlpha(g.pixel(x, y)) != 0) return false;
        return true;
    }
    int Count(ChannelIndex ch, QRgb colour) const {
        const QImage& g = Graph(ch);
        int n = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x) n += g.pixel(x, y) == colour;
        return n;
    }
    // The curve of graph ch runs along row y in every checked column, in that colour.
    void ExpectRow(ChannelIndex ch, int y, QRgb colour) const {
        for (const int x : kColumns) EXPECT_EQ(Px(ch, x, y), colour) << "graph " << ch << " at " << x << ", " << y;
    }

    // Band b at +6 dB, 500 Hz, one octave, the way the user's slider move sets it.
    void SetBandTo6dB(BandIndex b) {
        app.state.ctrl.Loading = true;
        frm->Text4[At(b)]->setText("500");
        frm->UpDown3[At(b)]->SetValue(19);
        app.state.ctrl.Loading = false;
        SetSliderValue(*frm->Slider2[At(b)], 45);
        bus.ClearLog();
        Slider2_Scroll(app, *frm, b);
    }

    void SelectTab(int tab) {
        frm->SSTab1->setCurrentIndex(tab);
        QApplication::processEvents();
    }

    FrmCtrl* frm = nullptr;
};

TEST_F(GraphTest, BandChangeRedrawsItsChannel) {
    RedrawChannel(app, *frm, 0);
    ExpectRow(0, 95, kRed);  // flat at 0 dB

    SetBandTo6dB(3);
    ASSERT_EQ(bus.FrameLog().size(), 1u);  // the band's own request; the graph sends nothing
    EXPECT_EQ(BandCurve(Curves(), 3).At(500), 6.0);
    EXPECT_EQ(ChannelCurve(Curves(), 0).At(500), 6.0);
    // The peak of 6 dB at 500 Hz, the old flat line gone, the far ends still near 0 dB.
    EXPECT_EQ(Px(0, 268, 76), kRed);
    EXPECT_EQ(Px(0, 268, 95), kNothing);
    EXPECT_EQ(Px(0, 0, 95), kRed);
    EXPECT_EQ(Px(0, 575, 95), kRed);
    EXPECT_EQ(Count(1, kRed), 0);  // In B's graph is not In A's

    // The channel and master gains raise the redrawn curve without recalculating: +6 +3 -1 dB.
    Rec().Gain[0] = 3;
    Rec().MasterGain = -1;
    bus.ClearLog();
    RedrawChannel(app, *frm, 0);
    EXPECT_EQ(Px(0, 268, 70), kRed);  // 95.4 - 8 x 191 / 60 = 69.93
    EXPECT_EQ(Px(0, 0, 89), kRed);
    EXPECT_TRUE(bus.FrameLog().empty());
}

TEST_F(GraphTest, NoRedrawClearsAndComputesButDrawsNothing) {
    RedrawChannel(app, *frm, 0);
    {
        const FillScope quiet(app.state, apply::FillVariant::WindowLoad);
        SetBandTo6dB(3);
        EXPECT_EQ(ChannelCurve(Curves(), 0).At(500), 6.0);
        EXPECT_TRUE(Blank(0));

        RedrawChannel(app, *frm, 2);
        EXPECT_TRUE(Blank(2));
    }
    RedrawChannel(app, *frm, 0);
    EXPECT_EQ(Px(0, 268, 76), kRed);
}

TEST_F(GraphTest, OutputViewAddsTheInputsGainAndCurve) {
    Rec().Gain[0] = 3;
    Rec().Gain[2] = -2;
    SelectOption(*frm->Option2[1]);  // Out 1: "Out + InputA"
    EXPECT_EQ(ViewMode(app, 0), 1);
    EXPECT_EQ(Image().ViewBlock(40), 1);
    ExpectRow(2, 92, kMagenta);  // +1 dB
    EXPECT_EQ(Px(2, 326, 95), kNothing);

    // In A's curve is part of it too; In B's is not.
    Curves().CurveChannel[0].fill(-3);
    Curves().CurveChannel[1].fill(9);
    RedrawChannel(app, *frm, 2);
    ExpectRow(2, 102, kMagenta);     // +3 - 3 - 2 dB: 95.4 + 6.37
    SelectOption(*frm->Option2[2]);  // "Out + InputB": -2 + 0 + 9
    ExpectRow(2, 73, kMagenta);
    SelectOption(*frm->Option2[0]);  // "Out only"
    ExpectRow(2, 102, kMagenta);     // -2 dB alone
    EXPECT_EQ(Image().ViewBlock(40), 0);
    EXPECT_TRUE(bus.FrameLog().empty());
}

TEST_F(GraphTest, ViewModeRenamesTheBoxesThatShowTheOutput) {
    app.state.ChanName[kDev][4] = "Out3";
    const QString untouched = frm->Check4[0]->text();
    SelectOption(*frm->Option2[8]);  // Out 3: "Out + InputB"
    EXPECT_EQ(ViewMode(app, 2), 2);
    EXPECT_EQ(Image().ViewBlock(42), 2);
    for (QCheckBox* box : {frm->Check5[0], frm->Check5[1], frm->Check6[3], frm->Check6[4], frm->Check6[5]})
        EXPECT_EQ(box->text(), "Out3+InB");
    EXPECT_EQ(frm->Check4[0]->text(), untouched);

    SelectOption(*frm->Option2[6]);  // "Out only" again
    for (QCheckBox* box : {frm->Check5[0], frm->Check5[1], frm->Check6[3], frm->Check6[4], frm->Check6[5]})
        EXPECT_EQ(box->text(), "Out3");
    EXPECT_EQ(Image().ViewBlock(42), 0);
    EXPECT_TRUE(bus.FrameLog().empty());
}

TEST_F(GraphTest, ViewOutBoxesSetTheOverlayAndTheViewBlock) {
    // clang-format off
    const struct { QCheckBox* box; ChannelIndex graph, shown; int element; } cases[] = {
        {frm->Check4[0], 2, 3, 0},   // Out 1 tab, first box: Out 2
        {frm->Check4[1], 3, 2, 1},   // Out 2 tab, first box: Out 1
        {frm->Check8[5], 7, 6, 29},  // Out 6 tab, last box: Out 5
        {frm->Check6[2], 4, 5, 14},  // Out 3 tab, third box: Out 4
    };
    // clang-format on
    for (const auto& c : cases) {
        SetCheckValue(*c.box, true);
        EXPECT_EQ(app.state.ctrl.Graph.ViewOut[At(c.graph)][At(c.shown)], 1) << c.element;
        EXPECT_EQ(Image().ViewBlock(c.element), 1) << c.element;
        SetCheckValue(*c.box, false);
        EXPECT_EQ(app.state.ctrl.Graph.ViewOut[At(c.graph)][At(c.shown)], 0) << c.element;
        EXPECT_EQ(Image().ViewBlock(c.element), 0) << c.element;
    }
    EXPECT_TRUE(bus.FrameLog().empty());
}

TEST_F(GraphTest, OverlaysGoUnderTheOwnCurveInAscendingOrder) {
    Rec().Gain[3] = 10;  // Out 2 and Out 3 at +10 dB, Out 1 at 0 dB
    Rec().Gain[4] = 10;
    SetCheckValue(*frm->Check4[0], true);  // Out 2 into Out 1's graph
    SetCheckValue(*frm->Check5[0], true);  // Out 3 into Out 1's graph
    Rec().PeqGain[20] = 0;
    Rec().PeqFreq[20] = 1000;
    RecalcPeqBand(app, *frm, 20);
    ExpectRow(2, 64, kTeal);  // Out 3 drawn over Out 2
    EXPECT_EQ(Count(2, kDarkRed), 0);
    ExpectRow(2, 95, kMagenta);

    SetCheckValue(*frm->Check5[0], false);
    EXPECT_EQ(Image().ViewBlock(6), 0);
    ExpectRow(2, 64, kDarkRed);
    EXPECT_EQ(Count(2, kTeal), 0);
    EXPECT_TRUE(bus.FrameLog().empty());
}

TEST_F(GraphTest, AnOverlayKeepsItsOwnColourAndView) {
    Rec().Gain[1] = 6;
    SelectOption(*frm->Option2[2]);        // Out 1 shown with In B
    SetCheckValue(*frm->Check4[2], true);  // Out 1 into Out 3's graph
    ExpectRow(4, 76, kMagenta);            // In B's +6 dB carried along
    ExpectRow(4, 95, kTeal);               // Out 3 itself
}

// Boxes ticked while redraws are held: no graph changes until the hold ends, then each output's
// graph shows what a redraw after the last box shows; an input's graph is left as it was.
TEST_F(GraphTest, HeldRedrawsDrawEachGraphOnceAfterTheBatch) {
    for (ChannelIndex ch = 2; ch < kChannelCount; ++ch) Rec().Gain[At(ch)] = 2.0 * (ch - 4);
    std::array<QImage, kChannelCount> before;
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) before[At(ch)] = Graph(ch);
    {
        const HoldRedraws hold(app, *frm);
        for (int w = 0; w < 5; ++w)
            for (OutputIndex t = 0; t < kOutputCount; ++t) {
                QCheckBox* box = frm->OverlayChecks(t)[At(w)];
                SetCheckValue(*box, (w + t) % 2 == 0);
                ShowOverlay(app, *frm, t, w);
            }
        for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) EXPECT_EQ(Graph(ch), before[At(ch)]) << ch;
    }
    for (ChannelIndex ch = 2; ch < kChannelCount; ++ch) {
        const QImage held = Graph(ch);
        EXPECT_NE(held, before[At(ch)]) << ch;
        RedrawChannel(app, *frm, ch);
        EXPECT_EQ(held, Graph(ch)) << ch;
    }
    for (const ChannelIndex ch : {0, 1}) EXPECT_EQ(Graph(ch), before[At(ch)]) << ch;
    EXPECT_FALSE(frm->RedrawsHeld);
}

TEST_F(GraphTest, InputGraphsShowNoOverlays) {
    Rec().Gain[3] = 10;
    app.state.ctrl.Graph.ViewOut[0] = {0, 0, 1, 1, 1, 1, 1, 1};
    app.state.ctrl.Graph.ViewOut[1] = {0, 0, 1, 1, 1, 1, 1, 1};
    for (const ChannelIndex ch : {0, 1}) {
        RedrawChannel(app, *frm, ch);
        EXPECT_EQ(Count(ch, kDarkRed), 0) << ch;
        EXPECT_EQ(Count(ch, kMagenta), 0) << ch;
        EXPECT_GT(Count(ch, ch == 0 ? kRed : qRgb(0, 0, 255)), 575) << ch;
    }
}

// A graph off screen keeps no pixels of its own: what it shows again is its last drawing.
TEST_F(GraphTest, AGraphShowsItsLastDrawingWhenItComesBackOnScreen) {
    SelectTab(0);
    SetBandTo6dB(3);
    bus.ClearLog();
    GraphPicture& graph = *frm->Picture1[0];
    const QImage drawn = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage surface = Graph(0);
    ASSERT_EQ(surface.pixel(268, 76), kRed);

    // The window minimized and restored: nothing redraws the graph.
    frm->SubWindow()->showMinimized();
    ASSERT_FALSE(graph.isVisible());
    EXPECT_EQ(Graph(0), surface);
    frm->SubWindow()->showNormal();
    ASSERT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.grab().toImage().convertToFormat(QImage::Format_RGB32), drawn);

    // Another tab and back: the tab's click redraws from the stored totals, to the same picture.
    SelectTab(ctrl::kTabOverview);
    SelectTab(0);
    EXPECT_EQ(graph.grab().toImage().convertToFormat(QImage::Format_RGB32), drawn);
    EXPECT_TRUE(bus.FrameLog().empty());
}

TEST_F(GraphTest, AClosedWindowIsLeftAlone) {
    Rec().PeqGain[3] = 6;
    Rec().PeqFreq[3] = 500;
    frm->UnloadWithoutQuestion();
    ASSERT_TRUE(frm->IsClosed());
    RecalcPeqBand(app, *frm, 3);
    RecalcShelving(app, *frm, 0);
    RecalcCrossover(app, *frm, 0);
    EXPECT_EQ(BandCurve(Curves(), 3).At(500), 0.0);
    EXPECT_EQ(ChannelCurve(Curves(), 0).At(500), 0.0);
}

}  // namespace
}  // namespace orvix
