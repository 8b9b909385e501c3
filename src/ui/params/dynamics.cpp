// Noise gate (inputs) and limiter (outputs): threshold, release and attack of each channel. Every
// request carries the channel's whole dynamics record as it stands in the image; the texts are
// painted before it goes out, since the exchange holds the interface.
#include <QLineEdit>
#include <QSlider>

#include "core/common/tables.h"
#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "core/params/block_texts.h"
#include "core/params/conversions.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"

namespace orvix {

using namespace blocks;

namespace {

void SendDynamics(App& app, int dev, ChannelIndex ch) {
    const DevImage& image = app.state.params.DevImage[At(dev)];
    const int rec = AddrDyn[At(ch)];
    DataBytes d{};
    d[0] = Byte(ch);
    d[4] = image.ParamImage(rec + DynRec::Attack);
    d[5] = image.ParamImage(rec + DynRec::Release);
    d[7] = image.ParamImage(rec + DynRec::Threshold);
    app.link.SendCommand(dev, CmdDynamics, d);
}

} // namespace

void SetDynThreshold(App& app, FrmCtrl& frm, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || !IsChannelIndex(Index)) return;
    const ChannelIndex ch = Index;
    const bool gate = IsInputChannel(ch);
    const int b = DeviceValueFromSlider(gate ? kGateThresholdMax : kLimiterThresholdMax,
                                        frm.Slider4[At(ch)]->value());
    QLineEdit& text = *frm.Text9[At(ch)];
    SetTextBeforeRequest(app, text, gate ? std::string(GateThresholdText(b)) : LimiterThresholdText(b));
    app.state.params.DevRec[At(dev)].DynThreshold[At(ch)] = b;
    app.state.params.DevImage[At(dev)].ParamImage(AddrDyn[At(ch)] + DynRec::Threshold) = Byte(b);
    SetTip(*frm.Label100[At(DynTipLabel[At(ch)])], DynThresholdTip(gate, b, TextOf(text)));
    SendDynamics(app, dev, ch);
}

void SetDynRelease(App& app, FrmCtrl& frm, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || !IsChannelIndex(Index)) return;
    const ChannelIndex ch = Index;
    const int i = DeviceValueFromSlider(kReleaseIndexMax, frm.Slider5[At(ch)]->value());
    SetTextBeforeRequest(app, *frm.Text10[At(ch)], std::string(ReleaseTextFor(i)));
    app.state.params.DevRec[At(dev)].DynRelease[At(ch)] = i;
    app.state.params.DevImage[At(dev)].ParamImage(AddrDyn[At(ch)] + DynRec::Release) = Byte(i);
    SendDynamics(app, dev, ch);
}

void SetDynAttack(App& app, FrmCtrl& frm, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || !IsChannelIndex(Index)) return;
    const ChannelIndex ch = Index;
    const int i = DeviceValueFromSlider(kAttackIndexMax, frm.Slider6[At(ch)]->value());
    SetTextBeforeRequest(app, *frm.Text11[At(ch)], std::string(AttackTextFor(i)));
    app.state.params.DevRec[At(dev)].DynAttack[At(ch)] = i;
    app.state.params.DevImage[At(dev)].ParamImage(AddrDyn[At(ch)] + DynRec::Attack) = Byte(i);
    SendDynamics(app, dev, ch);
}

} // namespace orvix
