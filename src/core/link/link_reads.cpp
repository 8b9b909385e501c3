// The link's reads, a register and a 432-byte block, and the reopen of a reconnection: the reads
// of the device list, the device reads and the preset read all come here.
#include <cstdint>
#include <optional>

#include "core/link/exchange.h"
#include "core/link/protocol.h"

namespace orvix {

std::optional<std::uint8_t> Link::ReadRegister(int id, int address) {
    // A reported failure has taken no answer either.
    SendCommand(id, CmdReadRegister, ReadRegisterData(address));
    if (!s_.Answered) return std::nullopt;
    return s_.RxBuffer[frame::kRegisterValue];
}

bool Link::ReadBlock(int id, std::uint8_t area) {
    const bool reopened = SetPortBuffers(kBlockSize);
    bool read = false;
    if (reopened) {
        read = ReadMemoryBlock(id, CmdReadBlock, DataBytes{area, 0, 0, 0, 0, 0, 0, 0}) && s_.Answered;
        if (io_.programEnd.Ended()) return false;  // the block timed out: nothing more happens
    }
    // The buffers come back to 13 bytes whatever happened above.
    const bool back = SetPortBuffers(kFrameSize);
    if (reopened && back) return read;
    // Left closed, the port would only fail the device's next request: it is dropped now.
    s_.PortFault = true;
    FinalFailure(id);
    return false;
}

// OpenComPort would change LinkOpen and PortOpenOk; the reconnection leaves them alone.
bool Link::ReopenPort() {
    SerialPort& port = io_.port;
    if (port.IsOpen()) port.Close();
    if (!port.Open(commPort_)) return false;
    port.Close();
    if (!port.SetBufferSize(kFrameSize)) return false;
    return port.Open(commPort_);
}

}  // namespace orvix
