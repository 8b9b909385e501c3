// The link flags and exchange buffers that the whole program consults around traffic.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/link/protocol.h"

namespace orvix {

struct LinkState {
    bool LinkOpen = false;         // the port may be used
    bool PortOpenOk = false;       // the last OpenComPort opened the port
    bool DemoMode = false;         // no bus: every exchange routine returns at once
    bool ApplyAllBusy = false;     // a window is being filled without traffic
    bool ShowCommErrors = false;   // a final failure of SendCommand is reported
    bool LinkIdle = false;         // no SendCommand or CheckDevice exchange, nor a failure's box, is under way
    bool SkipDeviceCheck = false;  // CheckDevice is to do nothing; raised only by a FlagScope
    bool TimedOut = false;         // the probe's time limit has passed

    // An exchange routine is running, or a failure's message box is open. Timers and nested
    // handlers (a probe and a box let timers run) check it and send nothing meanwhile, so that two
    // exchanges never share the bus and no second failure opens a box over the first.
    bool ExchangeInProgress = false;
    // The last exchange routine took an answer to its own request: only then do the bytes in
    // RxBuffer belong to that request.
    bool Answered = false;
    // The last exchange routine stopped on an error of the port component.
    bool PortFault = false;

    double TxStart = 0;    // clock seconds when the request now waited for was written
    double TxElapsed = 0;  // seconds of the current wait
    RequestFrame TxFrame{};
    std::array<std::uint8_t, kBlockSize + 1> RxBuffer{};
    std::vector<std::uint8_t> CommInput;
    std::array<std::uint8_t, 31> NumBytes{};  // scratch bytes of PutLongBE
};

}  // namespace orvix
