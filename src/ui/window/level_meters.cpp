#include "ui/window/level_meters.h"

#include <cstdint>

#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>
#include <QTimer>

#include "core/common/index.h"
#include "core/startup/app.h"
#include "core/window/meter_math.h"

#include "ui/common/qt_color.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/lamp_shape.h"

namespace orvix {

namespace {

QColor ToQColor(meter::Colour c, const QWidget& w) {
    if (c == meter::kButtonFace) return w.palette().color(QPalette::Button);
    return ColorOf(c);
}

// The six lamps of channel ch at `level`; a level outside 0..6 leaves them.
void ShowMeter(FrmCtrl& frm, ChannelIndex ch, double level) {
    const auto colours = meter::LampColours(level);
    if (!colours) return;
    for (int k = meter::kLamps - 1; k >= 0; --k) {
        LampShape* lamp = frm.Shape1[At(ctrl::Lamp(ch, k))];
        lamp->SetFillColor(ToQColor((*colours)[At(k)], *lamp));
    }
}

void ShowLimit(QLineEdit& box, std::uint8_t flag) {
    QPalette p = box.palette();
    p.setColor(QPalette::Base, ToQColor(meter::ThresholdColour(flag), box));
    box.setPalette(p);
}

}  // namespace

void PollMeters(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    AppState& s = app.state;
    const WindowTable& t = s.windows;
    // The current window's own tick is the only one that polls; it paints its own meters.
    const bool current = WindowTable::IsSlot(t.CurrentWindow) && t.WinHwnd[At(t.CurrentWindow)] == frm.Handle();
    const int dev = t.CurrentDevSlot();
    meter::TickState state;
    state.LinkIdle = s.link.LinkIdle;
    state.ExchangeInProgress = s.link.ExchangeInProgress;
    state.DevOffline = IsDevSlot(dev) && s.devices.DevOffline[At(dev)];
    state.SlotInUse = WindowTable::IsSlot(t.CurrentWindow) && t.WinTab[At(t.CurrentWindow)].InUse && IsDevSlot(dev);
    state.GainsTabShown = frm.SSTab1->currentIndex() == ctrl::kTabGains;
    state.TickedIsCurrent = current;

    switch (meter::DecideTick(state)) {
    case meter::Tick::Stop: return;
    case meter::Tick::Skip: break;
    case meter::Tick::Poll:
        // A reported failure has closed the current window; the tick ends there.
        if (app.link.SendCommand(dev, CmdReadMeters, {})) return;
        // Only this request's own answer is shown: a request not sent leaves old bytes behind.
        if (app.link.Answered() && !frm.IsClosed()) {
            const DevRec& rec = s.params.DevRec[At(dev)];
            const meter::Changes c = meter::TakeReply(s.ctrl, dev, s.link.RxBuffer, rec.Mute);
            const auto& level = s.ctrl.MeterLevel[At(dev)];
            for (ChannelIndex ch = 0; ch < kChannelCount; ++ch)
                if (c.Meter[At(ch)]) ShowMeter(frm, ch, level[At(ch)]);
            for (ChannelIndex ch = 0; ch < kChannelCount; ++ch)
                if (c.Limit[At(ch)]) ShowLimit(*frm.Text9[At(ch)], s.ctrl.LimitFlag[At(dev)][At(ch)]);
        }
        break;
    }
    if (!frm.IsClosed() && frm.Timer1->interval() != meter::kPollIntervalMs)
        frm.Timer1->setInterval(meter::kPollIntervalMs);
}

}  // namespace orvix
