// What the input source of the device and the source of each output store and send.
#pragma once

#include "core/common/types.h"
#include "core/link/protocol.h"
#include "core/params/dev_rec.h"
#include "core/params/param_image.h"

namespace orvix {

// DevRec.InputSource := digital, and the bit of the image's copy of the flags byte with it (the
// device's flags register is not written: the device learns the source from the request). Returns
// the CmdInputSource data bytes: d8 0 analog, 1 digital.
DataBytes StoreInputSource(DevRec& rec, DevImage& image, bool digital);

// DevRec.Routing(o) and RoutingRec := src (0 In A, 1 In B, 2 In A+B); returns the CmdRouting data
// bytes: d1 the output's channel, d8 the stored source.
DataBytes StoreRouting(DevRec& rec, DevImage& image, OutputIndex o, int src);

}  // namespace orvix
