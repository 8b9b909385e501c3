// Dragging an equaliser marker on a real window: what the band's texts, slider, DevRec and the
// marker show at each place, in both directions and past the graph's edges; that nothing reaches
// the wire before the release and exactly one band request after it; a click that sends nothing.
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>

#include "core/common/tables.h"

#include "ui/common/qt_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/band_marker.h"
#include "ui/window/ctrl_handlers.h"
#include "ui/window/up_down.h"

#include "ctrl_rig.h"

namespace orvix {
namespace {

constexpr DevSlot kDev = 6;
constexpr int kBand = 13;  // In B, band 4
constexpr std::size_t B = kBand;

// Where a marker stands for a gain and a frequency (its top and left edge in twips).
double TopOf(double db) { return 1447.5 - 48 * (db + 0.1) + 60; }
double LeftOf(double hz) { return XScale() * std::log10(hz / 20) - 60; }

class MarkerDragTest : public test::CtrlRig {
protected:
    void SetUp() override {
        frm = Open(kDev);
        ASSERT_NE(frm, nullptr);
        // The band at 0 dB, 1000 Hz, 1 octave, its marker placed by the band's own procedure.
        app.state.ctrl.Loading = true;
        frm->UpDown3[B]->SetValue(19);
        app.state.ctrl.Loading = false;
        SetSliderValue(*frm->Slider2[B], 75);
        frm->Text4[B]->setText("1000");
        SetPeqBand(app, *frm, kBand);
        marker = frm->Label5[B];
        bus.ClearLog();
        before = Image();
    }

    void Down(int button = 1) { Label5_MouseDown(app, *frm, kBand, button, 0, 60, 60); }
    // The mouse goes to where the marker's centre stands for (left, top).
    void MoveTo(double left, double top) {
        Label5_MouseMove(app, *frm, kBand, 1, 0, left - marker->LeftTwips() + 60, top - marker->TopTwips() + 60);
    }
    void Up() { Label5_MouseUp(app, *frm, kBand, 1, 0, 60, 60); }

    DevImage& Image() { return app.state.params.DevImage[kDev]; }
    DevRec& Rec() { return app.state.params.DevRec[kDev]; }
    // Parameter bytes that differ from the image before the drag.
    std::vector<int> ChangedBytes() {
        std::vector<int> at;
        for (int i = 0; i < DevImage::kSize; ++i)
            if (Image().Bytes[static_cast<std::size_t>(i)] != before.Bytes[static_cast<std::size_t>(i)])
                at.push_back(i);
        return at;
    }

    FrmCtrl* frm = nullptr;
    BandMarker* marker = nullptr;
    DevImage before;
};

TEST_F(MarkerDragTest, TheBandFollowsTheMarkerAndIsSentOnceOnRelease) {
    ASSERT_FLOAT_EQ(marker->TopTwips(), 1502.7f);
    ASSERT_NEAR(marker->LeftTwips(), 4841.5, 0.1);
    struct Step {
        double left, top;
        std::string gain;
        int slider;
        std::string freq;
    };
    const std::vector<Step> steps = {
        {LeftOf(1020), TopOf(3.27), "3.2", 59, "1000"},    // a tenth down from 3.27
        {LeftOf(130), TopOf(10.05), "10", 25, "134"},      // left and up
        {LeftOf(4400), TopOf(-0.05), "-0.1", 76, "4500"},  // right and down: -0.5 rounds down to -1
        {LeftOf(50), TopOf(0.05), "0", 75, "50"},
        {-5000, -5000, "15", 0, "20"},               // past the top left corner
        {LeftOf(20), TopOf(15) - 1, "15", 0, "20"},  // just above the +15 dB line
        {20000, 20000, "-15", 150, "20000"},         // past the bottom right corner
        {LeftOf(20000), TopOf(-15) + 1, "-15", 150, "20000"},
        {LeftOf(1050), TopOf(-3.27), "-3.3", 92, "1062"},  // 75 + 16.5 goes to the even 92
    };
    Down();
    for (const Step& s : steps) {
        MoveTo(s.left, s.top);
        const std::string at = s.gain + " dB, " + s.freq + " Hz";
        EXPECT_EQ(frm->Text3[B]->text().toStdString(), s.gain) << at;
        EXPECT_EQ(frm->Slider2[B]->value(), s.slider) << at;
        EXPECT_EQ(frm->Text4[B]->text().toStdString(), s.freq) << at;
        EXPECT_EQ(Rec().PeqGain[B], std::stod(s.gain)) << at;
        EXPECT_EQ(Rec().PeqFreq[B], std::stod(s.freq)) << at;
        EXPECT_EQ(frm->Text5[B]->text(), "1") << at;
        EXPECT_EQ(frm->UpDown3[B]->Value(), 19) << at;
    }
    EXPECT_TRUE(bus.FrameLog().empty()) << "nothing is sent while dragging";
    EXPECT_TRUE(ChangedBytes().empty());

    Up();

    const int at = AddrPeq[B];
    EXPECT_EQ(bus.FrameLog(), std::vector<RequestFrame>{BuildFrame(kDev, CmdPeq, {1, 3, 0, 0, 69, 19, 0, 58})});
    EXPECT_EQ(ChangedBytes(), (std::vector<int>{at + 1, at + 4}));
    // The band as its slider holds it: the marker on the gain step and the frequency step.
    EXPECT_EQ(frm->Text3[B]->text(), "-3.4");
    EXPECT_EQ(Rec().PeqGain[B], -3.4);
    EXPECT_NEAR(marker->TopTwips(), 1665.9, 0.01);
    EXPECT_NEAR(marker->LeftTwips(), LeftOf(1062), 0.01);

    Up();  // a second release without a press
    EXPECT_EQ(bus.FrameLog().size(), 1u);
}

TEST_F(MarkerDragTest, TheMarkerStopsAtTheGraphsEdgesAndAtTheGainLimits) {
    Down();
    MoveTo(-1000, -1000);
    EXPECT_FLOAT_EQ(marker->LeftTwips(), -60);
    EXPECT_NEAR(marker->TopTwips(), 782.7, 0.01);
    EXPECT_EQ(marker->pos(), QPoint(-4, 52));
    MoveTo(9000, 3000);
    EXPECT_FLOAT_EQ(marker->LeftTwips(), 8595);
    EXPECT_NEAR(marker->TopTwips(), 2222.7, 0.01);
    EXPECT_EQ(marker->pos(), QPoint(573, 148));
}

TEST_F(MarkerDragTest, AClickOrAMoveWithoutAPressSendsNothing) {
    MoveTo(LeftOf(200), TopOf(6));  // not pressed
    Down(2);                        // any button
    Up();
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_EQ(frm->Text3[B]->text(), "0");
    EXPECT_EQ(frm->Text4[B]->text(), "1000");
    EXPECT_FLOAT_EQ(marker->TopTwips(), 1502.7f);
    EXPECT_TRUE(ChangedBytes().empty());

    // The right button drags as well.
    Down(2);
    MoveTo(LeftOf(200), TopOf(6.02));
    EXPECT_EQ(frm->Text3[B]->text(), "6");
    Up();
    EXPECT_EQ(bus.FrameLog(), std::vector<RequestFrame>{BuildFrame(kDev, CmdPeq, {1, 3, 0, 0, 40, 19, 0, 105})});
}

TEST_F(MarkerDragTest, TheMouseOnTheMarkerDragsIt) {
    // Out 6's last band, through the marker's own mouse events: 15 twips to a pixel.
    constexpr std::size_t kOut = 43;
    app.state.ctrl.Loading = true;
    frm->UpDown3[kOut]->SetValue(0);
    app.state.ctrl.Loading = false;
    SetSliderValue(*frm->Slider2[kOut], 75);
    frm->Text4[kOut]->setText("1000");
    SetPeqBand(app, *frm, 43);
    bus.ClearLog();
    BandMarker* m = frm->Label5[kOut];
    const float left = m->LeftTwips();
    const auto send = [m](QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(pos), QPointF(m->mapToGlobal(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m, &e);
    };
    send(QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton);
    send(QEvent::MouseMove, {4 + 20, 4 - 16}, Qt::LeftButton);  // 300 twips right, 240 up: 5 dB
    EXPECT_FLOAT_EQ(m->LeftTwips(), left + 300);
    EXPECT_NEAR(m->TopTwips(), 1502.7 - 240, 0.01);
    EXPECT_EQ(frm->Text3[kOut]->text(), "5");
    EXPECT_EQ(frm->Text4[kOut]->text(), "1250");
    send(QEvent::MouseButtonRelease, {4, 4}, Qt::NoButton);
    EXPECT_EQ(bus.FrameLog(), std::vector<RequestFrame>{BuildFrame(kDev, CmdPeq, {7, 3, 0, 0, 72, 0, 0, 100})});
}

TEST_F(MarkerDragTest, AFailedSendOnReleaseLeavesTheClosedWindowAlone) {
    QPointer<FrmCtrl> window = frm;
    Down();
    MoveTo(LeftOf(500), TopOf(1.05));
    bus.DropNextAnswers(5);
    Up();
    const RequestFrame band = BuildFrame(kDev, CmdPeq, {1, 3, 0, 0, 56, 19, 0, 80});
    EXPECT_EQ(bus.FrameLog(), std::vector<RequestFrame>(5, band));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsClosed());
    Flush();
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace orvix
