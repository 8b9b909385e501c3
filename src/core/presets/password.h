// The device password and the lock bit as the password dialog handles them. The password is
// checked on the PC against the six characters read from the device; it is a secret, so nothing
// here logs it or turns it into a shown text.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/link/protocol.h"
#include "core/params/dev_rec.h"

namespace orvix {

using PasswordBytes6 = std::array<std::uint8_t, reg::kPasswordLength>;

// Six bytes from Windows-1252 text of at most six characters: byte i is character i + 1, and
// every position past the end of the text holds a blank (32). Characters past the sixth are
// dropped.
PasswordBytes6 PasswordBytes(std::string_view cp1252);

// True when all six bytes agree. Every byte is compared, so the time taken says nothing about
// where the first difference lies.
bool SamePassword(const PasswordBytes6& a, const PasswordBytes6& b);

enum class NewPasswordCheck { Ok, TooShort, Mismatch };

// The new password and its repetition, Windows-1252: both must hold six characters and agree.
NewPasswordCheck CheckNewPassword(std::string_view entry, std::string_view repetition);

// The flags byte the dialog sends: bits 2..7 from the device's records, bits 0 and 1 clear.
std::uint8_t LockFlagsByte(const DevRec& rec);

// The window's editing controls are enabled unless the device's settings are locked.
inline bool EditingEnabled(const DevRec& rec) { return !rec.SystemLock; }

// Messages of the password dialog (information icon, OK button).
namespace pwd {
inline constexpr const char* kIncorrect = "Password incorrect";
inline constexpr const char* kIncorrectTitle = "Insert Password";
inline constexpr const char* kInsertSix = "Insert 6 character";
inline constexpr const char* kInsertSixTitle = "Password incorrect";
inline constexpr const char* kNoMatch = "Passwords don't match ";
inline constexpr const char* kNoMatchTitle = "New Password";
inline constexpr const char* kLocked = "System Lock";
inline constexpr const char* kUnlocked = "System Unlock";
}  // namespace pwd

}  // namespace orvix
