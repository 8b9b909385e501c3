/*
 * Turns a raw byte stream into answers. Receive() cuts whole frames out of the bytes gathered in
 * pending_, Handle() logs each one and passes it to its device, and ApplyFaults() spoils the reply
 * while a fault counter is above zero. The counters belong to the bus, so a fault hits the next
 * matching answer, whichever device gives it.
 */
#include "sim/sim_bus.h"

#include <algorithm>

namespace orvix::sim {

SimDevice& SimBus::AddDevice(std::uint8_t id) { return devices_[id]; }

SimDevice* SimBus::Find(std::uint8_t id) {
    const auto it = devices_.find(id);
    return it == devices_.end() ? nullptr : &it->second;
}

std::vector<Answer> SimBus::Receive(std::span<const std::uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    // A frame may begin at i when it holds F0 C3 there, or F0 as the last byte so far.
    const auto mayStartFrame = [this](std::size_t i) {
        return pending_[i] == kFrameStart && (i + 1 == pending_.size() || pending_[i + 1] == kFrameSync);
    };
    std::vector<Answer> answers;
    std::size_t start = 0;
    for (;;) {
        while (start < pending_.size() && !mayStartFrame(start)) ++start;
        // An incomplete frame waits for the next call: of 20 bytes holding one frame and the first
        // 7 bytes of another, 13 are erased and 7 stay in pending_.
        if (pending_.size() - start < static_cast<std::size_t>(kFrameSize)) break;
        // Only one byte is skipped, because a real frame may begin inside these 13.
        if (pending_[start + kFrameSize - 1] != kFrameEnd) {  // not a frame: look further on
            ++start;
            continue;
        }
        RequestFrame f{};
        std::copy_n(pending_.begin() + static_cast<std::ptrdiff_t>(start), kFrameSize, f.begin());
        start += kFrameSize;
        Answer a;
        if (Handle(f, a)) answers.push_back(std::move(a));
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(start));
    return answers;
}

bool SimBus::Handle(const RequestFrame& f, Answer& out) {
    log_.push_back(f);
    SimDevice* dev = Find(f[frame::kId]);
    if (dev == nullptr) return false;  // no device has this ID: the line stays silent
    dev->received.push_back(f);
    auto reply = HandleRequest(*dev, f);
    if (!reply) return false;
    // The device has already carried out the request, so a write whose answer is dropped still
    // takes effect.
    if (drop_ > 0) {
        --drop_;
        return false;
    }
    double late = 0;
    ApplyFaults(f, *reply, late);
    // Computed after the faults, so a shortened reply also takes less time. A 13-byte request and
    // a 13-byte reply give 6.77 + 6.77 = 13.54 ms.
    out.delay = TransferTime(kFrameSize) + TransferTime(static_cast<int>(reply->size())) + late;
    out.bytes = std::move(*reply);
    return true;
}

void SimBus::ApplyFaults(const RequestFrame& f, std::vector<std::uint8_t>& bytes, double& late) {
    const std::uint8_t cmd = f[frame::kCmd];
    if (cmd == CmdReadBlock) {
        if (shortBlock_ > 0) {
            --shortBlock_;
            bytes.resize(static_cast<std::size_t>(std::clamp(shortBlockBytes_, 0, kBlockSize)));
        }
    } else {
        if (cmd == CmdProbe && wrongProbe_ > 0) {
            --wrongProbe_;
            bytes.at(frame::kProbeResult) = kWrongProbeByte;
        }
        if (short_ > 0) {
            --short_;
            bytes.resize(kFrameSize - 1);
        }
    }
    if (late_ > 0) {
        --late_;
        late = lateBy_;
    }
}

}  // namespace orvix::sim
