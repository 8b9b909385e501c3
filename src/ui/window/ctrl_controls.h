// Every control of a control window, under its own name and at its own index, so that a procedure
// reaches a control as Slider1[k]. The tab builders create the controls and fill these arrays; the
// window owns them through Qt's parent chain. Index meanings:
//   ch   channel 0 In A, 1 In B, 2..7 Out 1..Out 6 (also the tab of the channel)
//   k    doubled controls 0..15: ch on the "Gains"/"Delays" tab, ch + 8 on the channel's own tab
//   b    equaliser band 0..43, s shelving filter 0..9, x crossover filter 0..11, o output 0..5
#pragma once

#include <array>

#include "core/common/types.h"
#include "core/params/param_indexes.h"
#include "core/window/ctrl_texts.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTimer;
class QToolBar;

namespace orvix {

class BandMarker;
class ClickLabel;
class GraphPicture;
class LampShape;
class LineShape;
class UpDown;

inline constexpr int kDoubled = 2 * kChannelCount;  // 16

struct FrmCtrlControls {
    QTabWidget* SSTab1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    std::array<QPushButton*, ctrl::kToolbarButtons> Command2{};  // element 6 stays empty
    QTimer* Timer1 = nullptr;

    // Dynamics of channel ch: noise gate (inputs) or limiter (outputs).
    std::array<QGroupBox*, kChannelCount> Frame8{};
    std::array<QLineEdit*, kChannelCount> Text9{}, Text10{}, Text11{};  // threshold, release, attack
    std::array<QSlider*, kChannelCount> Slider4{}, Slider5{}, Slider6{};
    std::array<QLabel*, ctrl::kLabel1Count> Label1{};  // see ctrl::DynLabel, ctrl::CrossoverLabel

    // Equaliser of channel ch and its bands b.
    std::array<QGroupBox*, kChannelCount> Frame5{};
    std::array<QPushButton*, kChannelCount> Command1{};  // "Flat Eq" / "Flat PEQ"
    std::array<QSlider*, kBandCount> Slider2{};
    std::array<QLineEdit*, kBandCount> Text3{}, Text4{}, Text5{};  // gain, frequency, bandwidth
    std::array<UpDown*, kBandCount> UpDown3{};

    // Shelving filter s.
    std::array<QGroupBox*, kShelfCount> Frame6{};
    std::array<QSlider*, kShelfCount> Slider3{};
    std::array<QLineEdit*, kShelfCount> Text6{}, Text7{};  // gain, frequency
    std::array<QComboBox*, kShelfCount> Combo1{};

    // Crossover filter x and routing of output o.
    std::array<QGroupBox*, kCrossoverCount> Frame7{};
    std::array<QLineEdit*, kCrossoverCount> Text8{};
    std::array<QComboBox*, kCrossoverCount> Combo2{};
    std::array<QGroupBox*, kOutputCount> Frame9{};
    std::array<QComboBox*, kOutputCount> Combo3{};

    // Gain, mute and phase, doubled (k); Frame1 16 "Master", 17 the overview diagram.
    std::array<QGroupBox*, 18> Frame1{};
    std::array<QSlider*, kDoubled> Slider1{};
    std::array<QLineEdit*, kDoubled> Text1{};
    std::array<QPushButton*, kDoubled> Check1{};  // mute: a check box shown as a button
    std::array<QGroupBox*, kDoubled> Frame2{};
    std::array<QCheckBox*, kDoubled> Check2{};
    QSlider* Slider100 = nullptr;
    QLineEdit* Text100 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* Combo4 = nullptr;  // input source

    // Level meter of channel ch: lamp k at Shape1[6ch + k], captions at Label4[64 + 6ch + k].
    std::array<QGroupBox*, kChannelCount> Frame11{};
    std::array<LampShape*, ctrl::kLampCount> Shape1{};
    std::array<QLabel*, ctrl::kLabel4Count> Label4{};  // also the dB scales of the graphs

    // Delay, doubled (k).
    std::array<QGroupBox*, kDoubled> Frame3{};
    std::array<QLineEdit*, kDoubled> Text2{};
    std::array<UpDown*, kDoubled> UpDown2{};           // coarse, ms
    std::array<UpDown*, kDoubled> UpDown1{};           // fine, steps of 0.021 ms
    std::array<QLabel*, kDoubled> Label3{};            // "Fine"
    std::array<QLabel*, ctrl::kLabel2Count> Label2{};  // unit captions, see ctrl::Label2Text
    QGroupBox* Frame4 = nullptr;
    std::array<QRadioButton*, 2> Option1{};  // "Time", "Meter"
    // The "Delays" tab's diagram: from In A (Line1) and In B (Line2) to output o, the stubs from the
    // two inputs (Line3, Line4) and into each output (Line5).
    std::array<LineShape*, kOutputCount> Line1{}, Line2{}, Line5{};
    LineShape* Line3 = nullptr;
    LineShape* Line4 = nullptr;

    // Graph of channel ch with its band markers Label5[b] and view options.
    std::array<QGroupBox*, kChannelCount> Frame10{};
    std::array<GraphPicture*, kChannelCount> Picture1{};
    std::array<BandMarker*, kBandCount> Label5{};
    std::array<QCheckBox*, kChannelCount> Check3{};               // "Show cursor"
    std::array<QRadioButton*, ctrl::kViewOptionCount> Option2{};  // 3o + m
    // "View Out" overlays on the tab of output t: Check4[t] .. Check8[t] (w = 0..4).
    std::array<QCheckBox*, kOutputCount> Check4{}, Check5{}, Check6{}, Check7{}, Check8{};

    // The overview diagram.
    std::array<ClickLabel*, ctrl::kLabel100Count> Label100{};
    std::array<ClickLabel*, kOutputCount> Label200{};             // "+" of output o
    std::array<ClickLabel*, kChannelCount> Label300{};            // channel names
    std::array<ClickLabel*, 2> Label400{};                        // input labels of the In A and In B rows
    std::array<LineShape*, kChannelCount> Line6{}, Line7{};       // the strokes of the mute cross
    std::array<LineShape*, kOutputCount> Line1000{}, Line1100{};  // from In A, from In B to output o
    // Connecting strokes without behaviour: along the input rows (7 each) and the two input buses
    // (Line100 0..15, 16, 17), along the output rows (6 each, Line300 6o..6o + 5).
    std::array<LineShape*, 18> Line100{};
    std::array<LineShape*, 6 * kOutputCount> Line300{};

    // The overlay checks of tab t as one array, w = 0..4.
    std::array<QCheckBox*, ctrl::kOverlayChecks> OverlayChecks(OutputIndex t) const;
};

}  // namespace orvix
