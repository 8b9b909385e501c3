// Raises a program-wide flag for as long as the scope lives and then puts back the value it found,
// however the scope ends. A raise nested inside another therefore never lowers the flag while the
// outer one still holds it. Used for Loading and SkipDeviceCheck.
#pragma once

namespace orvix {

class FlagScope {
public:
    // With `raise` false the scope leaves the flag alone, at its start and at its end.
    explicit FlagScope(bool& flag, bool raise = true) : flag_(raise ? &flag : nullptr), saved_(flag) {
        if (flag_) *flag_ = true;
    }
    ~FlagScope() {
        if (flag_) *flag_ = saved_;
    }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool* const flag_;
    const bool saved_;
};

}  // namespace orvix
