// What the noise gate (inputs) and the limiter (outputs) store and send. Each setting stores its
// own byte, and every request carries the channel's whole dynamics record as it then stands.
#pragma once

#include "core/common/types.h"
#include "core/link/protocol.h"
#include "core/params/dev_rec.h"
#include "core/params/param_image.h"

namespace orvix {

// Each stores its value and returns the channel's CmdDynamics data bytes, taken from the image:
// d1 channel, d5 attack, d6 release, d8 threshold.

// DevRec.DynThreshold(ch) and DynRec [3] := the threshold byte (gate 0..10, limiter 0..60).
DataBytes StoreDynThreshold(DevRec& rec, DevImage& image, ChannelIndex ch, int thresholdByte);
// DevRec.DynRelease(ch) and DynRec [1] := the release index 0..18.
DataBytes StoreDynRelease(DevRec& rec, DevImage& image, ChannelIndex ch, int releaseIndex);
// DevRec.DynAttack(ch) and DynRec [0] := the attack index 0..29.
DataBytes StoreDynAttack(DevRec& rec, DevImage& image, ChannelIndex ch, int attackIndex);

}  // namespace orvix
