// Input source (analog or SPDIF) of the device, and the source of each output.
#include <QComboBox>

#include "core/common/tables.h"
#include "core/params/block_texts.h"
#include "core/params/conversions.h"
#include "core/params/source_values.h"

#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"
#include "ui/window/line_shape.h"

namespace orvix {

using namespace blocks;

void SetInputSource(App& app, FrmCtrl& frm) {
    const int dev = CurrentDev(app);
    const int source = frm.Combo4->currentIndex();
    // A combo box without a selection reports -1. Unchecked, it would pass the test source != 0
    // below and be stored as source 1.
    if (dev < 0 || source < 0 || source > kInputSourceMax) return;
    DevRec& rec = app.state.params.DevRec[At(dev)];

    const DataBytes d = StoreInputSource(rec, app.state.params.DevImage[At(dev)], source != 0);
    // Taken from the record and not from the combo box, so it has to come after the store. The two
    // labels below read the same field and so agree with it.
    app.state.SavedSource[At(dev)] = rec.InputSource ? 1 : 0;
    for (int i = 0; i < 2; ++i) frm.Label400[At(i)]->setText(Q(ctrl::InputLabelText(i, rec.InputSource)));
    // Painted now: the request below holds the interface until the reply.
    for (int i = 0; i < 2; ++i) PaintBeforeRequest(app, *frm.Label400[At(i)]);
    app.link.SendCommand(dev, CmdInputSource, d);
}

// Index is an output, counted from 0, not a channel. The lines and the tip are brought up to date
// before the request, since a failed one closes the window.
void SetRouting(App& app, FrmCtrl& frm, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || !IsOutputIndex(Index)) return;
    const int o = Index;
    QComboBox& combo = *frm.Combo3[At(o)];
    const int src = combo.currentIndex();
    if (src < 0 || src > kRoutingMax) return;

    ParamState& params = app.state.params;
    const DataBytes d = StoreRouting(params.DevRec[At(dev)], params.DevImage[At(dev)], o, src);
    // FromA and FromB are separate flags, and each switches two lines of the output, one from the
    // Line1000 or Line1100 set and one from Line1 or Line2, so both drawings show the same route.
    const RoutingLines lines = LinesOfRouting(src);
    frm.Line1000[At(o)]->setVisible(lines.FromA);
    frm.Line1100[At(o)]->setVisible(lines.FromB);
    frm.Line1[At(o)]->setVisible(lines.FromA);
    frm.Line2[At(o)]->setVisible(lines.FromB);
    SetTip(*frm.Label200[At(o)], ListText(combo, src));
    app.link.SendCommand(dev, CmdRouting, d);
}

}  // namespace orvix
