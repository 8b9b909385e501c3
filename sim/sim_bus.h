// The simulated device: speaks the bus protocol from the device's side. One SimBus serves several
// device IDs on one line; a test or orvix-devsim feeds it the bytes the program writes and takes the
// bytes the devices answer, each with the delay after which it arrives.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "link/protocol.h"

namespace orvix::sim {

// One device: its running parameter memory, its registers and its eight preset areas, all in one
// byte-addressed memory of the program's map (registers 0x00..0xFF, presets 0x0280..0x0FFF).
struct SimDevice {
    std::array<std::uint8_t, kBlockSize> running{};     // the settings the device runs
    std::array<std::uint8_t, 0x1000> memory{};          // registers and preset areas
    std::array<std::uint8_t, 8> meters{};               // level of channel 0..7, set by a test
    std::vector<RequestFrame> received;                 // every frame addressed to this device
};

// Bytes the bus sends back, arriving `delay` seconds after the request's write.
struct Answer {
    std::vector<std::uint8_t> bytes;
    double delay = 0;
};

class SimBus {
public:
    // Adds (or returns) the device with this ID, its memory all zero.
    SimDevice& AddDevice(std::uint8_t id);
    SimDevice* Find(std::uint8_t id);
    const std::map<std::uint8_t, SimDevice>& Devices() const { return devices_; }

    // Takes bytes the program wrote (in any split). Each complete 13-byte request frame is logged,
    // handled by the device with its ID, and its answer (if any) is appended to the result.
    std::vector<Answer> Receive(std::span<const std::uint8_t> bytes);

    // Every request frame seen on the line, in order, whatever its ID.
    const std::vector<RequestFrame>& FrameLog() const { return log_; }
    void ClearLog() { log_.clear(); }

    // Fault switches; each counts down on the answers that would have been sent.
    void DropNextAnswers(int n) { drop_ = n; }               // send nothing
    void ShortNextAnswers(int n) { short_ = n; }             // 12 bytes of a 13-byte reply
    void LateNextAnswers(int n, double seconds) { late_ = n; lateBy_ = seconds; }
    void WrongProbeByteNext(int n) { wrongProbe_ = n; }      // probe reply with byte 4 != 0xC3
    void ShortNextBlocks(int n, int bytes) { shortBlock_ = n; shortBlockBytes_ = bytes; }

    // Seconds a frame of n bytes takes on the line at 19200 baud, 10 bits a byte.
    static double TransferTime(int n) { return n * 10.0 / 19200.0; }

private:
    std::map<std::uint8_t, SimDevice> devices_;
    std::vector<RequestFrame> log_;
    std::vector<std::uint8_t> pending_;  // bytes of an incomplete frame
    int drop_ = 0, short_ = 0, late_ = 0, wrongProbe_ = 0, shortBlock_ = 0;
    double lateBy_ = 0;
    int shortBlockBytes_ = 0;
};

} // namespace orvix::sim
