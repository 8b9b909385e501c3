#include "core/presets/password.h"

#include "core/params/dev_flags.h"

namespace orvix {

PasswordBytes6 PasswordBytes(std::string_view cp1252) {
    PasswordBytes6 bytes{};
    bytes.fill(' ');
    for (std::size_t i = 0; i < bytes.size() && i < cp1252.size(); ++i) bytes[i] = static_cast<std::uint8_t>(cp1252[i]);
    return bytes;
}

bool SamePassword(const PasswordBytes6& a, const PasswordBytes6& b) {
    unsigned difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned>(a[i] ^ b[i]);
    return difference == 0;
}

NewPasswordCheck CheckNewPassword(std::string_view entry, std::string_view repetition) {
    if (entry.size() < reg::kPasswordLength || repetition.size() < reg::kPasswordLength)
        return NewPasswordCheck::TooShort;
    return SamePassword(PasswordBytes(entry), PasswordBytes(repetition)) ? NewPasswordCheck::Ok
                                                                         : NewPasswordCheck::Mismatch;
}

std::uint8_t LockFlagsByte(const DevRec& rec) { return ComposeDevFlags(FlagsOf(rec)); }

}  // namespace orvix
