// The shelving filters of the current window's device: gain, frequency and type of one filter.
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include "core/common/number_text.h"
#include "core/common/tables.h"
#include "core/params/conversions.h"
#include "core/params/peq_values.h"
#include "core/startup/app.h"

#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"

namespace orvix {

// The request that follows holds the interface, so the new texts are painted now (SetTextBeforeRequest).
using blocks::SetTextBeforeRequest;

void SetShelving(App& app, FrmCtrl& frm, int Index) {
    const ShelfIndex s = Index;
    const DevSlot dev = app.state.windows.CurrentDevSlot();
    if (!IsShelfIndex(s) || !IsDevSlot(dev) || frm.IsClosed()) return;
    // The callers leave a number in the frequency box and a type chosen (the window's fill
    // chooses one); should they not, nothing changes.
    const int type = frm.Combo1[At(s)]->currentIndex();
    const auto typed = ParseNumber(frm.Text7[At(s)]->text().toStdString());
    if (type < 0 || !typed) return;

    const peq::Shown gain = peq::ShelfGain(frm.Slider3[At(s)]->value());
    SetTextBeforeRequest(app, *frm.Text6[At(s)], gain.Text);
    const peq::Shown freq = peq::SnappedFreq(*typed);
    SetTextBeforeRequest(app, *frm.Text7[At(s)], freq.Text);

    DevRec& rec = app.state.params.DevRec[At(dev)];
    rec.ShelfType[At(s)] = type;
    rec.ShelfFreq[At(s)] = freq.Value;
    rec.ShelfGain[At(s)] = gain.Value;

    const DataBytes d = peq::StoreShelf(app.state.params.DevImage[At(dev)], s,
                                        DeviceValueFromSlider(kShelfGainByteMax, frm.Slider3[At(s)]->value()),
                                        NearestFreqIndex(rec.ShelfFreq[At(s)]), type);
    app.link.SendCommand(dev, CmdShelf, d);
}

}  // namespace orvix
