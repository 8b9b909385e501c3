/*
 * Raises a set of shared flags on construction and lowers them on destruction, so an early return
 * or an exception cannot leave them up. The variant is fixed for the scope's life, which makes
 * both switches take the same case. The flags are plain booleans with no earlier value saved, so
 * scopes on one state must not overlap.
 */
#include "core/params/fill_scope.h"

#include "core/startup/app_state.h"

namespace orvix {

using apply::FillVariant;

FillScope::FillScope(AppState& state, FillVariant variant) : s_(state), variant_(variant) {
    switch (variant_) {
    case FillVariant::WindowLoad:
        s_.link.ApplyAllBusy = true;
        s_.ctrl.NoRedraw = true;
        s_.ctrl.FillFromFile = false;
        break;
    case FillVariant::DeviceRead:
        s_.ctrl.NoRedraw = true;
        s_.link.ApplyAllBusy = true;
        s_.ctrl.FillFromFile = true;
        s_.startup.FillFromRead = true;
        break;
    case FillVariant::FileLoad: s_.ctrl.FillFromFile = true; break;
    }
}

FillScope::~FillScope() {
    switch (variant_) {
    case FillVariant::WindowLoad:
        s_.link.ApplyAllBusy = false;
        s_.ctrl.NoRedraw = false;
        break;
    case FillVariant::DeviceRead:
        s_.startup.FillFromRead = false;
        s_.ctrl.FillFromFile = false;
        s_.link.ApplyAllBusy = false;
        s_.ctrl.NoRedraw = false;
        break;
    case FillVariant::FileLoad: s_.ctrl.FillFromFile = false; break;
    }
}

}  // namespace orvix
