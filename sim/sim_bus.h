// The simulated device: speaks the bus protocol from the device's side. One SimBus serves several
// device IDs on one line; a test or orvix-devsim feeds it the bytes the program writes and takes the
// bytes the devices answer, each with the delay after which it arrives. It does no I/O itself.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "core/link/protocol.h"

#include "sim/sim_device.h"

namespace orvix::sim {

// Bytes the bus sends back, arriving `delay` seconds after the request's write.
struct Answer {
    std::vector<std::uint8_t> bytes;
    double delay = 0;
};

// Byte 4 of a probe answer spoiled by WrongProbeByteNext.
inline constexpr std::uint8_t kWrongProbeByte = 0x00;

class SimBus {
public:
    // Adds (or returns) the device with this ID, its memory all zero.
    SimDevice& AddDevice(std::uint8_t id);
    SimDevice* Find(std::uint8_t id);
    const std::map<std::uint8_t, SimDevice>& Devices() const { return devices_; }

    // Takes bytes the program wrote (in any split). Each complete request frame (F0 C3, 13 bytes,
    // ending in F7) is logged, handled by the device with its ID, and its answer (if any) is
    // appended to the result. Bytes that do not begin such a frame are skipped up to the next F0 C3.
    std::vector<Answer> Receive(std::span<const std::uint8_t> bytes);

    // Every request frame seen on the line, in order, whatever its ID.
    const std::vector<RequestFrame>& FrameLog() const { return log_; }
    void ClearLog() { log_.clear(); }

    // Fault switches. Each counts down on the answers it applies to: a drop on any answer (and a
    // dropped answer suffers no other fault), short on 13-byte replies, a wrong byte on probe
    // replies, a short block on memory blocks, late on any answer that is sent.
    void DropNextAnswers(int n) { drop_ = n; }    // send nothing
    void ShortNextAnswers(int n) { short_ = n; }  // 12 bytes of a 13-byte reply
    void LateNextAnswers(int n, double seconds) {
        late_ = n;
        lateBy_ = seconds;
    }
    void WrongProbeByteNext(int n) { wrongProbe_ = n; }  // probe reply with byte 4 != 0xC3
    void ShortNextBlocks(int n, int bytes) {
        shortBlock_ = n;
        shortBlockBytes_ = bytes;
    }

    // Seconds a frame of n bytes takes on the line at 19200 baud, 10 bits a byte.
    static double TransferTime(int n) { return n * 10.0 / 19200.0; }

private:
    // The answer of the addressed device to one whole frame after the fault switches, if any.
    bool Handle(const RequestFrame& f, Answer& out);
    void ApplyFaults(const RequestFrame& f, std::vector<std::uint8_t>& bytes, double& delay);

    std::map<std::uint8_t, SimDevice> devices_;
    std::vector<RequestFrame> log_;
    std::vector<std::uint8_t> pending_;  // bytes of an incomplete frame
    int drop_ = 0, short_ = 0, late_ = 0, wrongProbe_ = 0, shortBlock_ = 0;
    double lateBy_ = 0;
    int shortBlockBytes_ = 0;
};

}  // namespace orvix::sim
