#include "core/link/block_read.h"

#include "core/link/protocol.h"

namespace orvix {

bool ReadBlock(App& app, DevSlot id, std::uint8_t area) {
    const int commPort = app.state.select.InitCfg.CommPort;
    const bool reopened = app.link.SetPortBuffers(commPort, kBlockSize);
    bool read = false;
    if (reopened) {
        read = app.link.ReadMemoryBlock(id, CmdReadBlock, DataBytes{area, 0, 0, 0, 0, 0, 0, 0}) &&
               app.link.Answered();
        if (app.io.programEnd.Ended()) return false;  // the block timed out: nothing more happens
    }
    // The buffers come back to 13 bytes whatever happened above.
    const bool back = app.link.SetPortBuffers(commPort, kFrameSize);
    if (reopened && back) return read;
    // Left closed, the port would only fail the device's next request: it is dropped now.
    app.state.link.PortFault = true;
    app.link.FinalFailure(id);
    return false;
}

} // namespace orvix
