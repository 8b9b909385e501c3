// The platform layer: the few services of the operating system and window toolkit that the core
// uses. Each has a Qt implementation in orvix_ui and a fake in tests/support.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvix {

// The serial port of the bus, 19200 baud, 8N1, raw bytes. Every operation that can fail reports it
// by its result; the exchange routines treat a failure as an error of the port component.
class SerialPort {
public:
    virtual ~SerialPort() = default;
    // Opens COM port `comPort` (1..32); false when the port cannot be opened or comPort is 0.
    virtual bool Open(int comPort) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Receive-buffer size and read length (13, or 432 around a block read); only while closed.
    virtual bool SetBufferSize(int bytes) = 0;
    virtual int BufferSize() const = 0;
    // Number of bytes waiting, -1 on a port error. When fewer than `wanted` are waiting the call may
    // sleep briefly in the port's own wait for more, so that a polling loop does not spin a core.
    virtual int BytesWaiting(int wanted) = 0;
    // Drops every byte waiting; false on a port error.
    virtual bool Discard() = 0;
    // Writes the bytes in one write; false on a port error.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    // Reads up to min(maxBytes, BufferSize()) waiting bytes into `out`; false on a port error.
    virtual bool Read(int maxBytes, std::vector<std::uint8_t>& out) = 0;
};

// Monotonic seconds; the exchange time-outs are measured on it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

enum class MsgIcon { None, Exclamation, Critical, Information };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

// A modal message box.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual MsgAnswer Show(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                           MsgAnswer defaultButton) = 0;
};

// Ends the program at once: no further close handler runs and nothing more is sent.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void EndNow() = 0;
    // True once EndNow was called and the program is still running (only a test fake returns).
    virtual bool Ended() const = 0;
};

// Lets pending window messages and timers run, but no user input: the wait of a probe, whose
// time-out is a timer tick.
class MessagePump {
public:
    virtual ~MessagePump() = default;
    virtual void PumpWithoutUserInput() = 0;
};

}  // namespace orvix
