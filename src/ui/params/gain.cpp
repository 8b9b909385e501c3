// Channel gain, shown and set on both of its control sets, and the master gain.
#include <QLineEdit>
#include <QSlider>

#include "core/common/number_text.h"
#include "core/common/tables.h"
#include "core/params/block_texts.h"
#include "core/params/conversions.h"
#include "core/params/gain_values.h"

#include "ui/common/qt_controls.h"
#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"

namespace orvix {

using namespace blocks;

void SetGain(App& app, FrmCtrl& frm, int Index) {
    const auto sets = ChannelSetsOf(app, Index);
    if (!sets) return;
    const auto& [dev, k, ch, m, rec, image] = *sets;
    QSlider& slider = *frm.Slider1[At(k)];
    QLineEdit& text = *frm.Text1[At(k)];
    // Both texts are painted now: the request below holds the interface until the reply.
    SetTextBeforeRequest(app, text, GainText(DeviceValueFromSlider(kGainByteMax, slider.value())));

    // A slider raises its event for the user's moves only, so the other copy is written without
    // Loading and starts no second request.
    frm.Text1[At(m)]->setText(text.text());
    PaintBeforeRequest(app, *frm.Text1[At(m)]);
    SetSliderValue(*frm.Slider1[At(m)], slider.value());

    const DataBytes d = StoreGain(rec, image, ch, ParseNumber(TextOf(text)).value_or(0),
                                  DeviceValueFromSlider(kGainByteMax, slider.value()));
    SetTip(*frm.Label100[At(GainTipLabel[At(ch)])], GainTip(TextOf(text)));
    app.link.SendCommand(dev, CmdGain, d);
}

void SetMasterGain(App& app, FrmCtrl& frm) {
    const int dev = CurrentDev(app);
    if (dev < 0) return;
    QSlider& slider = *frm.Slider100;
    QLineEdit& text = *frm.Text100;
    SetTextBeforeRequest(app, text, GainText(DeviceValueFromSlider(kGainByteMax, slider.value())));
    ParamState& params = app.state.params;
    const DataBytes d =
        StoreMasterGain(params.DevRec[At(dev)], params.DevImage[At(dev)], ParseNumber(TextOf(text)).value_or(0),
                        DeviceValueFromSlider(kGainByteMax, slider.value()));
    for (const int label : MasterTipLabels) SetTip(*frm.Label100[At(label)], GainTip(TextOf(text)));
    app.link.SendCommand(dev, CmdMasterGain, d);
}

}  // namespace orvix
