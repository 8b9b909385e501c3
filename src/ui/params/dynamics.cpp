// Noise gate (inputs) and limiter (outputs): threshold, release and attack of each channel. The
// texts are painted before the request goes out, since the exchange holds the interface.
#include <QLineEdit>
#include <QSlider>

#include "core/common/tables.h"
#include "core/params/block_texts.h"
#include "core/params/conversions.h"
#include "core/params/dynamics_values.h"

#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"

namespace orvix {

using namespace blocks;

// Input and output channels share this path: an input takes the gate's range and texts, an output
// the limiter's. The label's tip is set before the request and no control is touched after it,
// because a failed request closes the window. The result is not looked at, so nothing done here is
// undone on failure.
void SetDynThreshold(App& app, FrmCtrl& frm, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || !IsChannelIndex(Index)) return;
    const ChannelIndex ch = Index;
    const bool gate = IsInputChannel(ch);
    // The maximum must suit the kind of channel, since the text, the stored value and the tip are
    // all made from b.
    const int b = DeviceValueFromSlider(gate ? kGateThresholdMax : kLimiterThresholdMax, frm.Slider4[At(ch)]->value());
    QLineEdit& text = *frm.Text9[At(ch)];
    SetTextBeforeRequest(app, text, gate ? std::string(GateThresholdText(b)) : LimiterThresholdText(b));
    ParamState& params = app.state.params;
    const DataBytes d = StoreDynThreshold(params.DevRec[At(dev)], params.DevImage[At(dev)], ch, b);
    // Reads the box back, so it has to follow the write of the text.
    SetTip(*frm.Label100[At(DynTipLabel[At(ch)])], DynThresholdTip(gate, b, TextOf(text)));
    app.link.SendCommand(dev, CmdDynamics, d);
}

// Gate and limiter share one release range and one set of texts, so the kind of channel makes no
// difference here.
void SetDynRelease(App& app, FrmCtrl& frm, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || !IsChannelIndex(Index)) return;
    const ChannelIndex ch = Index;
    // The slider is read once, so the text shown and the value stored come from the same position.
    const int i = DeviceValueFromSlider(kReleaseIndexMax, frm.Slider5[At(ch)]->value());
    SetTextBeforeRequest(app, *frm.Text10[At(ch)], std::string(ReleaseTextFor(i)));
    ParamState& params = app.state.params;
    const DataBytes d = StoreDynRelease(params.DevRec[At(dev)], params.DevImage[At(dev)], ch, i);
    app.link.SendCommand(dev, CmdDynamics, d);
}

void SetDynAttack(App& app, FrmCtrl& frm, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || !IsChannelIndex(Index)) return;
    const ChannelIndex ch = Index;
    // The attack has its own index range; taking the release's maximum here would pair the slider
    // with the wrong entries.
    const int i = DeviceValueFromSlider(kAttackIndexMax, frm.Slider6[At(ch)]->value());
    SetTextBeforeRequest(app, *frm.Text11[At(ch)], std::string(AttackTextFor(i)));
    ParamState& params = app.state.params;
    const DataBytes d = StoreDynAttack(params.DevRec[At(dev)], params.DevImage[At(dev)], ch, i);
    app.link.SendCommand(dev, CmdDynamics, d);
}

}  // namespace orvix
