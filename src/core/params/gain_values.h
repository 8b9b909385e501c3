// What a channel gain and the master gain store and send.
#pragma once

#include "core/common/types.h"
#include "core/link/protocol.h"
#include "core/params/dev_rec.h"
#include "core/params/param_image.h"

namespace orvix {

// DevRec.Gain(ch) := db (the number its box shows) and GainRec [1] := gainByte 0..120; returns the
// data bytes of the CmdGain request: d1 channel, d8 the stored byte.
DataBytes StoreGain(DevRec& rec, DevImage& image, ChannelIndex ch, double db, int gainByte);
// DevRec.MasterGain := db and MasterRec := gainByte; CmdMasterGain carries the byte in d8.
DataBytes StoreMasterGain(DevRec& rec, DevImage& image, double db, int gainByte);

}  // namespace orvix
