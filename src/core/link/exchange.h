// The exchange routines: every request goes through them. One request is outstanding at a time;
// each routine writes a RequestFrame and polls for its answer with its own time-out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/common/platform.h"
#include "core/common/types.h"
#include "core/link/device_list_state.h"
#include "core/link/link_state.h"
#include "core/link/protocol.h"

namespace orvix {

// Time-outs in seconds on the monotonic clock; a wait ends when more than this has passed.
inline constexpr double kSendCommandTimeout = 9.504;
inline constexpr double kReadBlockTimeout = 18.144;
inline constexpr double kCheckDeviceTimeout = 4.752;
inline constexpr double kProbeTimeout = 0.2;
inline constexpr int kSendCommandRetries = 4;  // written at most 5 times
inline constexpr int kReadBlockRetries = 5;    // written at most 6 times
inline constexpr int kCheckDeviceRetries = 1;  // written at most twice

// What a reported final failure does to the windows: the device list and the control windows,
// which implement it, act on the device of the failed request.
class LinkFailureSink {
public:
    virtual ~LinkFailureSink() = default;
    // The device's row of the device list, when it has one, shows it unconnected (UnconnectedRowText).
    virtual void ShowDeviceUnconnected(DevSlot id) = 0;
    // The loaded control window that shows the device, if any, closes through its own close path
    // without its question.
    virtual void CloseWindowOfDevice(DevSlot id) = 0;
};

// What runs inside a wait for a reply: once per wait, at the port's first look (the request is
// on its way then), before the reply is taken. It must stay well under a reply's line time, so
// that the reply is taken as soon as it would be without it; it sends nothing and runs no user
// input. Registered for a stretch of requests by an AwaitHookScope.
class AwaitHook {
public:
    virtual ~AwaitHook() = default;
    virtual void RunInWait() = 0;
};

struct LinkServices {
    SerialPort& port;
    Clock& clock;
    Prompter& prompter;
    ProgramEnd& programEnd;
    MessagePump& pump;
};

inline constexpr const char* kCommFailureText = " The system will be close the communication with this device";
inline constexpr const char* kCommFailureTitle = "Communication problem";

class Link {
public:
    Link(LinkState& state, DeviceListState& devices, LinkServices services)
        : s_(state), devices_(devices), io_(services) {}

    void SetFailureSink(LinkFailureSink* sink) { sink_ = sink; }
    LinkState& State() { return s_; }

    // Opens InitCfg.CommPort (0 = none); outcome in PortOpenOk and LinkOpen. Every later reopen
    // of the run opens this same port.
    void OpenComPort(int commPort);
    // Close, set the receive-buffer size and read length, open again (port number unchanged).
    // False on a port error.
    bool SetPortBuffers(int bytes);
    // The reconnection's reopen: the port closed if open, opened and closed once, then opened with
    // 13-byte buffers. LinkOpen and PortOpenOk keep their values. False on a port error.
    bool ReopenPort();

    // True: the failure was reported. False: an answer was taken, or nothing was awaited, or a guard
    // stopped it, or it failed silently; Answered() tells whether RxBuffer holds this request's answer.
    bool SendCommand(int id, std::uint8_t cmd, const DataBytes& d = {});
    // True when 432 bytes were received into RxBuffer; a device that stays silent ends the program.
    // The port must have 432-byte buffers: ReadBlock switches them.
    bool ReadMemoryBlock(int id, std::uint8_t cmd, const DataBytes& d = {});
    // True when an answer arrived whose byte 4 is 0xC3. Only d1..d6 travel; d7 and d8 are sent as 0.
    bool ProbeDevice(int id, std::uint8_t cmd, const DataBytes& d = {});
    bool CheckDevice(int id, std::uint8_t cmd, const DataBytes& d = {});
    // Ends the probe's wait: ProbeDevice calls it once kProbeTimeout has passed on the clock.
    void SerialTimer_Timer() { s_.TimedOut = true; }

    // Register `address` of device `id` (CmdReadRegister): its value, or nothing when the request
    // went unanswered, reported or silent (RxBuffer then holds no value of this register).
    std::optional<std::uint8_t> ReadRegister(int id, int address);
    // Block `area` of device `id` (a preset slot 0..7, or kRunningSettings) into RxBuffer 0..431,
    // with the port reopened at 432-byte buffers for the one read and at 13-byte buffers after it,
    // whatever happened. True when the 432 bytes arrived. False when they did not (a guard, a port
    // error of the read, the time-out that ended the program), or when the port did not open again
    // before or after the read: the device is then out of reach, and that is reported at once as a
    // request's final failure, with LinkState.PortFault set.
    bool ReadBlock(int id, std::uint8_t area);

    bool Answered() const { return s_.Answered; }
    // False while a guard keeps every request off the wire (demo mode, the link closed, a fill
    // without traffic).
    bool SendsRequests() const { return !s_.DemoMode && s_.LinkOpen && !s_.ApplyAllBusy; }

private:
    bool WriteRequest();
    enum class Wait { Answer, TimeOut, PortError };
    Wait AwaitBytes(int wanted, double timeout);
    bool TakeAnswer(int bytes);
    // Every failure's message box of the link goes through here.
    void ShowFailureBox(const std::string& text, const std::string& title);
    void ReportFinalFailure(int id);
    // A request's final failure: reported (message, device dropped) while ShowCommErrors is set.
    // True when it was reported.
    bool FinalFailure(int id);

    LinkState& s_;
    DeviceListState& devices_;
    LinkServices io_;
    int commPort_ = 0;  // the COM port of OpenComPort
    LinkFailureSink* sink_ = nullptr;
    friend class AwaitHookScope;
    AwaitHook* hook_ = nullptr;  // what the waits run, set only by an AwaitHookScope
};

// Every wait of the link runs `hook` while the scope lives (none: nothing runs); the hook it
// replaced comes back after it.
class AwaitHookScope {
public:
    AwaitHookScope(Link& link, AwaitHook* hook) : link_(link), outer_(link.hook_) { link_.hook_ = hook; }
    ~AwaitHookScope() { link_.hook_ = outer_; }
    AwaitHookScope(const AwaitHookScope&) = delete;
    AwaitHookScope& operator=(const AwaitHookScope&) = delete;

private:
    Link& link_;
    AwaitHook* outer_;
};

// Writes the whole number nearest to x (a half to even) as four bytes, most significant first,
// into NumBytes[k..k+3]; k outside 0..27 writes nothing.
void PutLongBE(std::array<std::uint8_t, 31>& NumBytes, double x, int k);

}  // namespace orvix
