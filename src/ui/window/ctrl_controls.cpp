/*
 * Gathers the five overlay checks of one output's tab, or five null pointers for an index that is
 * no output.
 */
#include "ui/window/ctrl_controls.h"

namespace orvix {

std::array<QCheckBox*, ctrl::kOverlayChecks> FrmCtrlControls::OverlayChecks(OutputIndex t) const {
    if (!IsOutputIndex(t)) return {};
    const auto i = static_cast<std::size_t>(t);
    return {Check4[i], Check5[i], Check6[i], Check7[i], Check8[i]};
}

}  // namespace orvix
