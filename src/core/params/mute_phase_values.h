// What a channel's mute and phase store and send. A mute goes out twice: the channel's own request,
// then the device's whole mute mask written to its register.
#pragma once

#include "core/common/types.h"
#include "core/link/protocol.h"
#include "core/params/dev_rec.h"
#include "core/params/param_image.h"

namespace orvix {

// DevRec.Mute(ch) := muted; returns the CmdMute data bytes: d1 channel, d8 1 muted, 0 not.
DataBytes StoreMute(DevRec& rec, ChannelIndex ch, bool muted);
// The mask of DevRec.Mute into the register mirror of RegMuteMask and the image's mute copy;
// returns the CmdWriteRegister data bytes that write the mirror's byte to RegMuteMask.
DataBytes StoreMuteMask(DevImage& image, const DevRec& rec);

// DevRec.Phase(ch) and PhaseRec := inverted (1 = 180 degrees); returns the CmdPhase data bytes:
// d1 channel, d8 the phase byte.
DataBytes StorePhase(DevRec& rec, DevImage& image, ChannelIndex ch, bool inverted);

}  // namespace orvix
