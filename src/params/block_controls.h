// Small helpers the block procedures of input source, routing, dynamics, crossover and gain share
// to read and write the controls of a control window.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/types.h"
#include "startup/app.h"

namespace orvix::blocks {

inline std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The device the current control window shows, or -1 when the window table names none.
inline int CurrentDev(const App& app) {
    const int dev = app.state.windows.CurrentDevSlot();
    return IsDevSlot(dev) ? dev : -1;
}

// Texts of these blocks are plain ASCII (numbers, units, the fixed list texts).
inline QString Q(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
inline std::string TextOf(const QLineEdit& box) { return box.text().toStdString(); }
inline std::string ListText(const QComboBox& combo, int position) {
    return combo.itemText(position).toStdString();
}

inline void SetText(QLineEdit& box, std::string_view text) { box.setText(Q(text)); }
inline void SetTip(QWidget& label, std::string_view text) { label.setToolTip(Q(text)); }

// A device value already known to lie in 0..255.
inline std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v); }

} // namespace orvix::blocks
