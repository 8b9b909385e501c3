// Input source (analog or SPDIF) of the device, and the source of each output.
#include <QComboBox>

#include "core/common/tables.h"
#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "core/params/block_texts.h"
#include "core/params/conversions.h"
#include "core/params/dev_flags.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"
#include "ui/window/line_shape.h"

namespace orvix {

using namespace blocks;

void SetInputSource(App& app, FrmCtrl& frm) {
    const int dev = CurrentDev(app);
    const int source = frm.Combo4->currentIndex();
    if (dev < 0 || source < 0 || source > kInputSourceMax) return;
    DevRec& rec = app.state.params.DevRec[At(dev)];
    DevImage& image = app.state.params.DevImage[At(dev)];

    rec.InputSource = source != 0;
    app.state.SavedSource[At(dev)] = rec.InputSource ? 1 : 0;
    // Only the image's copy of the flags byte changes; the device learns the source from the
    // request below, not through its flags register.
    std::uint8_t& flags = image.RegMirror(reg::RegFlags);
    flags = WithBit(flags, flagbit::InputSource, rec.InputSource);
    for (int i = 0; i < 2; ++i) frm.Label400[At(i)]->setText(Q(ctrl::InputLabelText(i, rec.InputSource)));
    // Painted now: the request below holds the interface until the reply.
    for (int i = 0; i < 2; ++i) PaintBeforeRequest(app, *frm.Label400[At(i)]);

    DataBytes d{};
    d[7] = Byte(rec.InputSource ? 1 : 0);
    app.link.SendCommand(dev, CmdInputSource, d);
}

void SetRouting(App& app, FrmCtrl& frm, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || !IsOutputIndex(Index)) return;
    const int o = Index;
    QComboBox& combo = *frm.Combo3[At(o)];
    const int src = combo.currentIndex();
    if (src < 0 || src > kRoutingMax) return;

    app.state.params.DevRec[At(dev)].Routing[At(o)] = src;
    DevImage& image = app.state.params.DevImage[At(dev)];
    image.ParamImage(AddrRouting[At(o)]) = Byte(src);
    const RoutingLines lines = LinesOfRouting(src);
    frm.Line1000[At(o)]->setVisible(lines.FromA);
    frm.Line1100[At(o)]->setVisible(lines.FromB);
    frm.Line1[At(o)]->setVisible(lines.FromA);
    frm.Line2[At(o)]->setVisible(lines.FromB);
    SetTip(*frm.Label200[At(o)], ListText(combo, src));

    DataBytes d{};
    d[0] = Byte(OutputChannel(o));
    d[7] = image.ParamImage(AddrRouting[At(o)]);
    app.link.SendCommand(dev, CmdRouting, d);
}

} // namespace orvix
