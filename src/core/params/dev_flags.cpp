/*
 * Packs booleans into a byte and unpacks them, for the six device flags and the channel mutes.
 * Flags pass between DevRec and the byte through DevFlags: FlagsOf then ComposeDevFlags one way,
 * SplitDevFlags then StoreFlags the other. That round trip clears bits 0 and 1 (35 comes back as
 * 32), whereas WithBit keeps them.
 */
#include "core/params/dev_flags.h"

#include <cstddef>

#include "core/common/tables.h"

namespace orvix {

namespace {

std::uint8_t BitValue(int bit, bool set) {
    return set ? static_cast<std::uint8_t>(BitMask.at(static_cast<std::size_t>(bit))) : 0;
}

bool BitSet(std::uint8_t byte, int bit) { return BitOf(bit, byte) == 1; }

}  // namespace

std::uint8_t ComposeDevFlags(const DevFlags& f) {
    // Adding works like OR here because each bit number occurs once; a repeated one would carry
    // into the next bit.
    return static_cast<std::uint8_t>(
        BitValue(flagbit::StatusBit2, f.StatusBit2) + BitValue(flagbit::StatusBit3, f.StatusBit3) +
        BitValue(flagbit::InputSource, f.InputSource) + BitValue(flagbit::StatusBit5, f.StatusBit5) +
        BitValue(flagbit::DelayUnits, f.DelayUnits) + BitValue(flagbit::SystemLock, f.SystemLock));
}

DevFlags SplitDevFlags(std::uint8_t byte) {
    return DevFlags{
        .StatusBit2 = BitSet(byte, flagbit::StatusBit2),
        .StatusBit3 = BitSet(byte, flagbit::StatusBit3),
        .InputSource = BitSet(byte, flagbit::InputSource),
        .StatusBit5 = BitSet(byte, flagbit::StatusBit5),
        .DelayUnits = BitSet(byte, flagbit::DelayUnits),
        .SystemLock = BitSet(byte, flagbit::SystemLock),
    };
}

DevFlags FlagsOf(const DevRec& rec) {
    // Filled by position, so this order must match the members of DevFlags; all are bool, and a
    // swap would still compile.
    return DevFlags{rec.StatusBit2, rec.StatusBit3, rec.InputSource, rec.StatusBit5, rec.DelayUnits, rec.SystemLock};
}

void StoreFlags(DevRec& rec, const DevFlags& f) {
    rec.StatusBit2 = f.StatusBit2;
    rec.StatusBit3 = f.StatusBit3;
    rec.InputSource = f.InputSource;
    rec.StatusBit5 = f.StatusBit5;
    rec.DelayUnits = f.DelayUnits;
    rec.SystemLock = f.SystemLock;
}

std::uint8_t WithBit(std::uint8_t byte, int bit, bool set) {
    // Returning early keeps a bad bit number from reaching the table lookup, which would throw.
    if (bit < 0 || bit >= static_cast<int>(BitMask.size())) return byte;
    // Add the bit only when it is clear and take it off only when it is set.
    const bool isSet = BitSet(byte, bit);
    const int mask = BitMask.at(static_cast<std::size_t>(bit));
    // Adding 32 to a byte of 32 would give 64, clearing bit 5 and setting bit 6.
    if (set && !isSet) return static_cast<std::uint8_t>(byte + mask);
    if (!set && isSet) return static_cast<std::uint8_t>(byte - mask);
    return byte;
}

MuteMask ComposeMuteMask(const std::array<bool, kChannelCount>& mute) {
    MuteMask mask = 0;
    // Channels 1 and 3 muted give 2 + 8 = 10.
    for (int ch = 0; ch < kChannelCount; ++ch)
        mask = static_cast<MuteMask>(mask + BitValue(ch, mute.at(static_cast<std::size_t>(ch))));
    return mask;
}

std::array<bool, kChannelCount> SplitMuteMask(MuteMask mask) {
    std::array<bool, kChannelCount> mute{};
    for (int ch = 0; ch < kChannelCount; ++ch) mute.at(static_cast<std::size_t>(ch)) = BitSet(mask, ch);
    return mute;
}

}  // namespace orvix
