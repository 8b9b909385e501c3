/*
 * Simulates a serial line in memory. Write hands the bytes to the bus at once and queues each
 * answer by its due time; Deliver then moves the answers whose time has come into the receive
 * buffer, where BytesWaiting counts them and Read takes them. BytesWaiting also moves the clock,
 * so a caller that polls in a loop gets ahead.
 */
#include "support/fake_serial_port.h"

#include <algorithm>

namespace orvix::test {

bool FakeSerialPort::Take(bool& fail) {
    const bool was = fail;
    fail = false;
    return was;
}

void FakeSerialPort::Deliver() {
    const double now = clock_.Now();
    auto it = onTheWay_.begin();
    for (; it != onTheWay_.end() && it->due <= now; ++it)
        if (open_) received_.insert(received_.end(), it->bytes.begin(), it->bytes.end());
    onTheWay_.erase(onTheWay_.begin(), it);
}

bool FakeSerialPort::Open(int comPort) {
    Deliver();  // what arrived while closed is gone
    // Take stands last, so an open refused for another reason leaves failNextOpen set.
    if (failOpen || open_ || comPort < kFirstPort || comPort > kLastPort || Take(failNextOpen)) return false;
    open_ = true;
    openedPort_ = comPort;
    ++openCount_;
    return true;
}

void FakeSerialPort::Close() {
    Deliver();
    open_ = false;
    received_.clear();
}

bool FakeSerialPort::SetBufferSize(int bytes) {
    if (open_ || bytes < 1) return false;
    bufferSize_ = bytes;
    return true;
}

int FakeSerialPort::BytesWaiting(int wanted) {
    if (Take(failNextBytesWaiting) || !open_) return -1;
    Deliver();
    if (static_cast<int>(received_.size()) < wanted) {
        // With 3 of 8 wanted bytes there, an answer due within the next 0.001 s still counts in
        // this poll.
        clock_.Advance(kPollWait);
        Deliver();
    }
    const int waiting = static_cast<int>(received_.size());
    clock_.Advance(timeAfterPoll);
    return waiting;
}

bool FakeSerialPort::Discard() {
    if (Take(failNextDiscard) || !open_) return false;
    Deliver();
    received_.clear();
    return true;
}

bool FakeSerialPort::Write(std::span<const std::uint8_t> bytes) {
    // Set to 3, it counts down to 2, 1 and 0, and the third write fails; 0 then switches it off.
    if (failAtWrite > 0 && --failAtWrite == 0) return false;
    if (Take(failNextWrite) || !open_) return false;
    Deliver();
    writes_.emplace_back(bytes.begin(), bytes.end());
    const double now = clock_.Now();
    for (auto& a : bus_.Receive(bytes)) {
        const double due = now + a.delay;
        const auto at = std::upper_bound(onTheWay_.begin(), onTheWay_.end(), due,
                                         [](double d, const OnTheWay& w) { return d < w.due; });
        onTheWay_.insert(at, OnTheWay{due, std::move(a.bytes)});
    }
    return true;
}

bool FakeSerialPort::Read(int maxBytes, std::vector<std::uint8_t>& out) {
    if (Take(failNextRead) || !open_) return false;
    Deliver();
    // A negative maxBytes reads nothing; one above the buffer size is cut to it.
    const auto n =
        static_cast<std::ptrdiff_t>(std::clamp(std::min(maxBytes, bufferSize_), 0, static_cast<int>(received_.size())));
    out.assign(received_.begin(), received_.begin() + n);
    received_.erase(received_.begin(), received_.begin() + n);
    return true;
}

}  // namespace orvix::test
