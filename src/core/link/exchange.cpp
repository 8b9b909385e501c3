#include "core/link/exchange.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace orvix {

namespace {

// Marks an exchange as running for as long as the routine runs, whichever way it leaves. What it
// found comes back after it, so that a failure's box shown inside an exchange leaves it running.
class ExchangeScope {
public:
    explicit ExchangeScope(LinkState& s) : s_(s), outer_(s.ExchangeInProgress) { s_.ExchangeInProgress = true; }
    ~ExchangeScope() { s_.ExchangeInProgress = outer_; }
    ExchangeScope(const ExchangeScope&) = delete;
    ExchangeScope& operator=(const ExchangeScope&) = delete;

private:
    LinkState& s_;
    bool outer_;
};

// The probe and the presence check send only d1..d6.
DataBytes ProbeData(const DataBytes& d) { return DataBytes{d[0], d[1], d[2], d[3], d[4], d[5], 0, 0}; }

}  // namespace

void Link::OpenComPort(int commPort) {
    commPort_ = commPort;
    if (io_.port.IsOpen()) io_.port.Close();
    const bool opened = commPort >= 1 && commPort <= kMaxCommPort && io_.port.Open(commPort);
    s_.PortOpenOk = opened;
    s_.LinkOpen = opened;
}

bool Link::SetPortBuffers(int bytes) {
    if (io_.port.IsOpen()) io_.port.Close();
    if (!io_.port.SetBufferSize(bytes)) return false;
    return commPort_ >= 1 && commPort_ <= kMaxCommPort && io_.port.Open(commPort_);
}

// Bytes of an earlier late or incomplete answer must not count towards this request's answer, so
// whatever is waiting goes before every write, retries included.
bool Link::WriteRequest() {
    if (!io_.port.Discard()) return false;
    return io_.port.Write(s_.TxFrame);
}

// Each pass tests the time first, then the bytes waiting: an answer completed in the pass in which
// the time runs out is not taken.
Link::Wait Link::AwaitBytes(int wanted, double timeout) {
    s_.TxStart = io_.clock.Now();
    for (bool firstLook = true;; firstLook = false) {
        s_.TxElapsed = io_.clock.Now() - s_.TxStart;
        if (s_.TxElapsed > timeout) return Wait::TimeOut;
        const int waiting = io_.port.BytesWaiting(wanted);
        if (waiting < 0) return Wait::PortError;
        // The request is on its way once the port has been looked at (the look lets the system
        // pass the written bytes on before any work here holds the processor). The hook runs
        // now, under the reply's line time, and still before the reply is taken;
        // ExchangeInProgress keeps anything it might start from sending.
        if (firstLook && hook_) hook_->RunInWait();
        if (waiting >= wanted) return Wait::Answer;
    }
}

bool Link::TakeAnswer(int bytes) {
    s_.CommInput.clear();
    if (!io_.port.Read(bytes, s_.CommInput)) return false;
    const std::size_t n = std::min<std::size_t>(s_.CommInput.size(), static_cast<std::size_t>(bytes));
    if (n < static_cast<std::size_t>(bytes)) return false;  // the port gave less than it counted
    std::copy_n(s_.CommInput.begin(), n, s_.RxBuffer.begin());
    if (!io_.port.Discard()) return false;
    s_.Answered = true;
    return true;
}

// A message box lets timers and queued events run while it is open. A failure's box is shown as
// part of an exchange, whichever routine found the failure and whether or not its exchange is
// still running: every exchange routine's guard, the meter poll and the name pass then send
// nothing, and no second box opens over it. The flags and results it found come back after it.
void Link::ShowFailureBox(const std::string& text, const std::string& title) {
    const ExchangeScope exchange(s_);
    const bool idle = s_.LinkIdle;
    const bool answered = s_.Answered;
    const bool portFault = s_.PortFault;
    s_.LinkIdle = false;
    io_.prompter.Show(text, title, MsgIcon::Exclamation, MsgButtons::Ok, MsgAnswer::Ok);
    s_.LinkIdle = idle;
    s_.Answered = answered;
    s_.PortFault = portFault;
}

void Link::ReportFinalFailure(int id) {
    ShowFailureBox(kCommFailureText, kCommFailureTitle);
    // The failed request's own device is marked unconnected, never the device of another window.
    if (!IsDevSlot(id)) return;
    if (sink_) sink_->ShowDeviceUnconnected(id);
    devices_.DevOffline.at(static_cast<std::size_t>(id)) = true;
    if (sink_) sink_->CloseWindowOfDevice(id);
}

bool Link::SendCommand(int id, std::uint8_t cmd, const DataBytes& d) {
    s_.Answered = false;
    s_.PortFault = false;
    if (s_.DemoMode || !s_.LinkOpen || s_.ApplyAllBusy) return false;
    if (s_.ExchangeInProgress) return false;  // a nested request would take the other's answer
    ExchangeScope scope(s_);

    s_.LinkIdle = false;
    s_.TxFrame = BuildFrame(id, cmd, d);
    for (int attempt = 0;; ++attempt) {
        if (!WriteRequest()) {
            s_.PortFault = true;
            break;
        }
        if (AwaitsNoAnswer(cmd)) {
            s_.LinkIdle = true;
            return false;
        }
        const Wait wait = AwaitBytes(kFrameSize, kSendCommandTimeout);
        if (wait == Wait::Answer) {
            if (!TakeAnswer(kFrameSize)) {
                s_.PortFault = true;
                break;
            }
            s_.LinkIdle = true;
            return false;
        }
        if (wait == Wait::PortError) {
            s_.PortFault = true;
            break;
        }
        if (attempt >= kSendCommandRetries) break;
    }

    // The box holds the link busy while it is open; LinkIdle comes back once the device is dropped.
    const bool reported = FinalFailure(id);
    s_.LinkIdle = true;
    return reported;
}

bool Link::FinalFailure(int id) {
    if (!s_.ShowCommErrors) return false;
    ReportFinalFailure(id);
    return true;
}

bool Link::ReadMemoryBlock(int id, std::uint8_t cmd, const DataBytes& d) {
    s_.Answered = false;
    s_.PortFault = false;
    if (s_.DemoMode || s_.ApplyAllBusy || !s_.LinkOpen) return false;
    if (s_.ExchangeInProgress) return false;
    ExchangeScope scope(s_);

    s_.TxFrame = BuildFrame(id, cmd, d);
    for (int attempt = 0;; ++attempt) {
        if (!WriteRequest()) {
            s_.PortFault = true;
            return false;
        }
        const Wait wait = AwaitBytes(kBlockSize, kReadBlockTimeout);
        if (wait == Wait::Answer) {
            if (TakeAnswer(kBlockSize)) return true;
            s_.PortFault = true;
            return false;
        }
        if (wait == Wait::PortError) {
            s_.PortFault = true;
            return false;
        }
        if (attempt >= kReadBlockRetries) {
            ShowFailureBox("Time out", kAppTitle);
            io_.programEnd.EndNow();
            return false;
        }
    }
}

bool Link::ProbeDevice(int id, std::uint8_t cmd, const DataBytes& d) {
    s_.Answered = false;
    s_.PortFault = false;
    if (s_.DemoMode || s_.ApplyAllBusy || !s_.LinkOpen) return false;
    if (s_.ExchangeInProgress) return false;
    ExchangeScope scope(s_);

    s_.TxFrame = BuildFrame(id, cmd, ProbeData(d));
    if (!WriteRequest()) {
        s_.PortFault = true;
        return false;
    }
    s_.TimedOut = false;
    const double probeStart = io_.clock.Now();
    for (;;) {
        // Timers may run meanwhile; they see ExchangeInProgress and send nothing.
        io_.pump.PumpWithoutUserInput();
        if (io_.clock.Now() - probeStart >= kProbeTimeout) SerialTimer_Timer();
        if (s_.TimedOut) return false;
        const int waiting = io_.port.BytesWaiting(kFrameSize);
        if (waiting < 0) {
            s_.PortFault = true;
            return false;
        }
        if (waiting >= kFrameSize) {
            if (!TakeAnswer(kFrameSize)) {
                s_.PortFault = true;
                return false;
            }
            return s_.RxBuffer[frame::kProbeResult] == kProbePresent;
        }
    }
}

bool Link::CheckDevice(int id, std::uint8_t cmd, const DataBytes& d) {
    s_.Answered = false;
    s_.PortFault = false;
    if (s_.DemoMode || !s_.LinkOpen || s_.ApplyAllBusy) return false;
    if (!IsDevSlot(id) || !devices_.DevChecked.at(static_cast<std::size_t>(id))) return false;
    if (s_.SkipDeviceCheck) return false;
    if (s_.ExchangeInProgress) return false;
    ExchangeScope scope(s_);

    s_.LinkIdle = false;
    s_.TxFrame = BuildFrame(id, cmd, ProbeData(d));
    bool result = false;
    for (int attempt = 0;; ++attempt) {
        if (!WriteRequest()) {
            s_.PortFault = true;
            break;
        }
        const Wait wait = AwaitBytes(kFrameSize, kCheckDeviceTimeout);
        if (wait == Wait::Answer) {
            if (TakeAnswer(kFrameSize))
                result = s_.RxBuffer[frame::kProbeResult] == kProbePresent;
            else
                s_.PortFault = true;
            break;
        }
        if (wait == Wait::PortError) {
            s_.PortFault = true;
            break;
        }
        if (attempt >= kCheckDeviceRetries) {
            ShowFailureBox("Time-Out: Communication problem with device ID:" + std::to_string(id), kAppTitle);
            devices_.DevChecked.at(static_cast<std::size_t>(id)) = false;
            break;
        }
    }
    s_.LinkIdle = true;
    return result;
}

void PutLongBE(std::array<std::uint8_t, 31>& NumBytes, double x, int k) {
    if (k < 0 || k > static_cast<int>(NumBytes.size()) - 4) return;
    double v = std::nearbyint(x) / 16777216.0;  // the default rounding mode takes a half to even
    for (int i = k; i < k + 4; ++i) {
        const double whole = std::floor(v);
        NumBytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::int64_t>(whole) & 255);
        v = (v - whole) * 256.0;
    }
}

}  // namespace orvix
