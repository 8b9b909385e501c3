/*
 * Carries out one request frame on one device and builds its reply. HandleRequest() chooses by the
 * command byte: setting changes go through RecordOf(), which finds the record's offset, and
 * ApplyBlockWrite(), which stores the data bytes there. Two stores are involved: dev.running holds
 * the settings in use, dev.memory the registers and presets. Writes are answered with an echo of
 * the request, reads with a fresh frame or a whole block, and an empty optional means that the
 * device stays silent.
 */
#include "sim/sim_device.h"

#include <algorithm>

namespace orvix::sim {
namespace {

// The parameter memory: two 72-byte input blocks, then six 48-byte output blocks.
constexpr int kInputBlockSize = 72;
constexpr int kOutputBlockSize = 48;
// The two input blocks end here (2 * 72), and six output blocks of 48 bytes bring the total to
// 432.
constexpr int kFirstOutputBlock = 144;
// This and the master gain are the last bytes of the two input blocks, behind every record that
// RecordOf() can return.
constexpr int kMuteCopy = 71;     // In A's block keeps a copy of the mute mask
constexpr int kMasterGain = 143;  // In B's block holds the master gain
constexpr int kPeqBandsIn = 10, kPeqBandsOut = 4;
constexpr std::uint8_t kInputSourceBit = 0x10;

bool IsInput(int ch) { return ch == 0 || ch == 1; }
bool IsOutput(int ch) { return ch >= 2 && ch <= 7; }
bool IsChannel(int ch) { return IsInput(ch) || IsOutput(ch); }
// Valid only for channels 0 to 7, so callers check IsChannel() first. Channel 3 gives 144 + 48 * 1
// = 192.
int BlockBase(int ch) { return IsInput(ch) ? kInputBlockSize * ch : kFirstOutputBlock + kOutputBlockSize * (ch - 2); }

std::uint8_t D(const RequestFrame& f, int n) { return f[frame::kD1 + n - 1]; }  // d1..d8

// The parameter-memory offset of the record a block request addresses, or -1 when its channel or
// position within the channel does not exist.
int RecordOf(const RequestFrame& f) {
    const int ch = D(f, 1);
    const int pos = D(f, 2);
    if (!IsChannel(ch)) return -1;
    const int base = BlockBase(ch);
    const bool in = IsInput(ch);
    // The same record lies at different offsets in input and output blocks. Position counts only
    // for PEQ, shelf and crossover; the other commands ignore it.
    switch (f[frame::kCmd]) {
    case CmdGain: return base + (in ? 0 : 39);
    case CmdDelay: return base + (in ? 2 : 31);
    case CmdPhase: return base + (in ? 65 : 38);
    case CmdDynamics: return base + (in ? 66 : 34);
    case CmdPeq:
        if (pos >= (in ? kPeqBandsIn : kPeqBandsOut)) return -1;
        // Each band takes 5 bytes. Output channel 3, position 2 gives 192 + 6 + 10 = 208.
        return base + (in ? 5 : 6) + 5 * pos;
    case CmdShelf:
        if (in) return pos <= 1 ? base + 55 + 5 * pos : -1;
        return pos == 0 ? base + 26 : -1;
    case CmdCrossover: return (!in && pos <= 1) ? base + 3 * pos : -1;
    case CmdRouting: return in ? -1 : base + 41;
    case CmdChannelName: return in ? -1 : base + 42;
    default: return -1;
    }
}

// Stores the bytes of a block request where they land in the running memory.
void ApplyBlockWrite(SimDevice& dev, const RequestFrame& f) {
    // Record bytes that a case does not name keep their old values: a PEQ write at record 208
    // changes 209, 210 and 212, but not 208 or 211.
    auto& m = dev.running;
    const int r = RecordOf(f);
    if (r < 0) return;
    switch (f[frame::kCmd]) {
    case CmdGain: m.at(r + 1) = D(f, 8); break;
    case CmdPhase:
    case CmdRouting: m.at(r) = D(f, 8); break;
    case CmdDelay:
        m.at(r) = D(f, 6);
        m.at(r + 1) = D(f, 7);
        m.at(r + 2) = D(f, 8);
        break;
    case CmdCrossover:
        m.at(r + 1) = D(f, 7);
        m.at(r + 2) = D(f, 8);
        break;
    case CmdPeq:
    case CmdShelf:
        m.at(r + 1) = D(f, 5);
        m.at(r + 2) = D(f, 6);
        m.at(r + 4) = D(f, 8);
        break;
    case CmdDynamics:
        m.at(r) = D(f, 5);
        m.at(r + 1) = D(f, 6);
        m.at(r + 3) = D(f, 8);
        break;
    case CmdChannelName:
        // Six characters from d3 to d8 fill the end of the output block; for channel 3 that is 234
        // to 239, just before channel 4 begins at 240.
        for (int i = 0; i < 6; ++i) m.at(r + i) = D(f, 3 + i);
        break;
    default: break;
    }
}

void SetBit(std::uint8_t& byte, std::uint8_t bit, bool on) {
    byte = static_cast<std::uint8_t>(on ? (byte | bit) : (byte & ~bit));
}

std::vector<std::uint8_t> Reply(const RequestFrame& f) { return {f.begin(), f.end()}; }

// For replies that carry data: only the ID and command come from the request, and bytes the caller
// does not fill stay zero.
std::vector<std::uint8_t> EmptyReply(const RequestFrame& f) {
    std::vector<std::uint8_t> r(kFrameSize, 0);
    r[0] = kFrameStart;
    r[1] = kFrameSync;
    r[frame::kId] = f[frame::kId];
    r[frame::kCmd] = f[frame::kCmd];
    r[kFrameSize - 1] = kFrameEnd;
    return r;
}

// High byte first: d1 = 0x01 and d2 = 0x2C give 300. The result is never negative, so callers
// check only the upper limit.
int AddressOf(const RequestFrame& f) { return D(f, 1) << 8 | D(f, 2); }

}  // namespace

std::optional<std::vector<std::uint8_t>> HandleRequest(SimDevice& dev, const RequestFrame& f) {
    switch (f[frame::kCmd]) {
    case CmdProbe: {
        auto r = EmptyReply(f);
        r[frame::kProbeResult] = kProbePresent;
        return r;
    }
    case CmdGain:
    case CmdDelay:
    case CmdPhase:
    case CmdCrossover:
    case CmdPeq:
    case CmdShelf:
    case CmdDynamics:
    case CmdRouting:
    // The echo is sent even when the channel or position does not exist and nothing was stored.
    case CmdChannelName: ApplyBlockWrite(dev, f); return Reply(f);
    case CmdMute:
        // The check also keeps the shift below within 0 to 7. Muting channel 3 with mask 0x01 sets
        // bit 0x08 and gives 0x09 in both the register and its copy.
        if (IsChannel(D(f, 1))) {
            const auto bit = static_cast<std::uint8_t>(1u << D(f, 1));
            SetBit(dev.memory[reg::RegMuteMask], bit, D(f, 8) != 0);
            dev.running[kMuteCopy] = dev.memory[reg::RegMuteMask];
        }
        return Reply(f);
    case CmdMasterGain: dev.running[kMasterGain] = D(f, 8); return Reply(f);
    case CmdInputSource: SetBit(dev.memory[reg::RegFlags], kInputSourceBit, D(f, 8) != 0); return Reply(f);
    case CmdLoadBracket: return Reply(f);
    case CmdReadRegister: {
        const int a = AddressOf(f);
        auto r = EmptyReply(f);
        r[frame::kD1] = D(f, 1);
        r[frame::kD1 + 1] = D(f, 2);
        // An address past the end of the memory is still answered, with the value 0.
        r[frame::kRegisterValue] = a < kMemorySize ? dev.memory[a] : 0;
        return r;
    }
    case CmdWriteRegister: {
        const int a = AddressOf(f);
        if (a < kMemorySize) dev.memory[a] = D(f, 5);
        return Reply(f);
    }
    case CmdReadMeters: {
        auto r = EmptyReply(f);
        std::copy(dev.meters.begin(), dev.meters.end(), r.begin() + frame::kFirstMeter);
        return r;
    }
    case CmdReadBlock: {
        const int slot = D(f, 1);
        // Tested before the slot range, or this number would be taken for a preset slot or met
        // with silence.
        if (slot == kRunningSettings) return std::vector<std::uint8_t>(dev.running.begin(), dev.running.end());
        if (slot >= 8) return std::nullopt;
        const auto first = dev.memory.begin() + reg::PresetArea(slot, 0);
        return std::vector<std::uint8_t>(first, first + kBlockSize);
    }
    default:  // CmdUnconnect, CmdExit and commands the device does not know
        return std::nullopt;
    }
}

}  // namespace orvix::sim
