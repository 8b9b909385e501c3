// What a crossover filter of an output stores and sends.
#pragma once

#include "core/link/protocol.h"
#include "core/params/dev_rec.h"
#include "core/params/param_image.h"
#include "core/params/param_indexes.h"

namespace orvix {

// DevRec.CrossoverFreq(x) := hz (the snapped frequency its box shows), DevRec.CrossoverSlope(x)
// and CrossoverRec [2] := the slope code 0..10, CrossoverRec [1] := the frequency code of hz.
// Returns the CmdCrossover data bytes: d1 channel, d2 0 high-pass / 1 low-pass, d7 frequency code,
// d8 slope code, taken from the image.
DataBytes StoreCrossover(DevRec& rec, DevImage& image, CrossoverIndex x, double hz, int slope);

}  // namespace orvix
