// Small helpers the block procedures share to read and write the controls of a control window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "core/common/index.h"
#include "core/common/types.h"
#include "core/params/param_indexes.h"
#include "core/startup/app.h"

#include "ui/common/qt_text.h"
#include "ui/window/ctrl_controls.h"

namespace orvix::blocks {

// The device the current control window shows, or -1 when the window table names none.
inline int CurrentDev(const App& app) {
    const int dev = app.state.windows.CurrentDevSlot();
    return IsDevSlot(dev) ? dev : -1;
}

// A channel block reached through either of its two control sets: set k (0..15) shows channel ch,
// and the procedure keeps the other set m equal to it; dev is the current window's device.
struct ChannelSets {
    int dev;
    int k;
    ChannelIndex ch;
    int m;
    DevRec& rec;
    DevImage& image;
};
// Nothing when the window table names no device or Index lies outside 0..15.
inline std::optional<ChannelSets> ChannelSetsOf(App& app, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || Index < 0 || Index >= kDoubled) return std::nullopt;
    return ChannelSets{dev,
                       Index,
                       Index % kChannelCount,
                       MirrorControl(Index),
                       app.state.params.DevRec[At(dev)],
                       app.state.params.DevImage[At(dev)]};
}

inline std::string TextOf(const QLineEdit& box) { return box.text().toStdString(); }
inline std::string ListText(const QComboBox& combo, int position) { return combo.itemText(position).toStdString(); }

inline void SetText(QLineEdit& box, std::string_view text) { box.setText(Q(text)); }
inline void SetTip(QWidget& label, std::string_view text) { label.setToolTip(Q(text)); }
// The text painted at once, for a marker drag that holds the interface meanwhile.
inline void SetTextNow(QLineEdit& box, const std::string& text) {
    box.setText(QString::fromStdString(text));
    box.repaint();
}
// What a procedure wrote before its request is painted at once when requests go out, since each
// holds the interface until its reply; when none will (a fill that sends nothing, demo mode), the
// event loop paints it after the procedure, and painting it meanwhile would only slow the fill.
inline void PaintBeforeRequest(const App& app, QWidget& w) {
    if (app.link.SendsRequests())
        w.repaint();
    else
        w.update();
}
inline void SetTextBeforeRequest(const App& app, QLineEdit& box, const std::string& text) {
    box.setText(QString::fromStdString(text));
    PaintBeforeRequest(app, box);
}

// A device value already known to lie in 0..255.
inline std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v); }

}  // namespace orvix::blocks
