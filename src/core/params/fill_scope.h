// The fill flags of one fill of a control window. They choose the variant of the apply and what
// it does besides writing the controls (ApplyAllBusy keeps every request off the wire, NoRedraw
// keeps the graphs blank); they are raised only while the scope lives and lowered however it
// ends, and nothing else assigns them.
//   window load   ApplyAllBusy, NoRedraw (FillFromFile lowered)
//   device read   NoRedraw, ApplyAllBusy, FillFromFile, FillFromRead
//   file load     FillFromFile
#pragma once

#include "core/params/apply_values.h"

namespace orvix {

struct AppState;

class FillScope {
public:
    FillScope(AppState& state, apply::FillVariant variant);
    ~FillScope();
    FillScope(const FillScope&) = delete;
    FillScope& operator=(const FillScope&) = delete;

private:
    AppState& s_;
    const apply::FillVariant variant_;
};

}  // namespace orvix
