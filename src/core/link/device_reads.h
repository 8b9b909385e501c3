// Reading a device's state into the parameter model: its live parameter memory and its registers.
#pragma once

#include "core/common/types.h"

namespace orvix {

class App;

// Fetches the device's running 432 bytes into DevImage.ParamImage through Link::ReadBlock. False
// (image unchanged) when the block was not read: demo mode, an ID outside 0..32, a guard of the
// link, or a port fault (LinkState.PortFault; a port that did not open again has been reported as
// Link::ReadBlock says). The image taken marks the device DevImageRead. While a control window
// shows the device the block is read but the image stays what the window holds.
bool ReadDeviceImage(App& app, DevSlot id);

// Reads flags, mutes, password, preset markers and names, current preset name into DevRec and the
// register mirror (demo defaults in demo mode). False when a request went unanswered: the read
// stopped there and the rest stayed as it was.
bool ReadDeviceSetup(App& app, DevSlot id);

// The register side of a demo device: flags byte 32, no mute, the demo password, every preset slot
// empty and named "  Preset Empty  ", current preset "Factory Preset". An ID outside 0..32 is ignored.
void SetDemoSetup(App& app, DevSlot id);

}  // namespace orvix
