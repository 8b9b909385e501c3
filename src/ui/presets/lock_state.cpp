#include "ui/presets/lock_state.h"

#include <array>
#include <optional>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/presets/password.h"
#include "core/startup/app.h"

#include "ui/presets/FrmEditLabel.h"
#include "ui/window/FrmCtrl.h"

namespace orvix {

namespace {

// Whether the current window's device may be edited; none when the window table names no device.
std::optional<bool> Enabled(const App& app) {
    const int dev = app.state.windows.CurrentDevSlot();
    if (!IsDevSlot(dev)) return std::nullopt;
    return EditingEnabled(app.state.params.DevRec[static_cast<std::size_t>(dev)]);
}

void Enable(QWidget* w, bool e) {
    if (w) w->setEnabled(e);
}

template <typename T, std::size_t N>
void EnableAll(const std::array<T*, N>& controls, std::size_t count, bool e) {
    for (std::size_t i = 0; i < count && i < N; ++i) Enable(controls[i], e);
}

// Toolbar: the preset buttons 0..3 and Edit Names, Copy Input, Copy Output 7..9.
constexpr std::array<std::size_t, 7> kLockedToolbarButtons = {0, 1, 2, 3, 7, 8, 9};
// Frame1 0..16: the channel, "Gain" and "Master" frames; 17, the overview, stays usable.
constexpr std::size_t kLockedGainFrames = 17;

}  // namespace

void ApplyLockState(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    const auto enabled = Enabled(app);
    if (!enabled) return;
    const bool e = *enabled;
    for (std::size_t i = 0; i < kChannelCount; ++i) {
        Enable(frm.Frame5[i], e);
        Enable(frm.Frame10[i], e);
        Enable(frm.Command1[i], e);
    }
    EnableAll(frm.Frame6, kShelfCount, e);
    EnableAll(frm.Frame1, kLockedGainFrames, e);
    EnableAll(frm.Frame3, kDelayControlCount, e);
    EnableAll(frm.Frame7, kCrossoverCount, e);
    EnableAll(frm.Frame8, kChannelCount, e);
    EnableAll(frm.Frame9, kOutputCount, e);
    Enable(frm.Combo4, e);
    for (const std::size_t b : kLockedToolbarButtons) Enable(frm.Command2[b], e);
}

void ApplyLockStateToNames(App& app, FrmEditLabel& dialog) {
    const auto enabled = Enabled(app);
    if (!enabled) return;
    for (QLineEdit* box : dialog.Text1) Enable(box, *enabled);
    Enable(dialog.Command1[0], *enabled);
}

}  // namespace orvix
