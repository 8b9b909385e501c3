// Whether an image holds only values the program may send: every byte that apply-all puts into a
// control and then on the wire must lie in the range of its request and of its control. A preset
// file is checked whole with it before anything of the file is stored or sent.
#pragma once

#include "core/params/param_image.h"

namespace orvix {

// True when routing, dynamics, crossovers, equaliser bands, shelving, phases, delays, gains and the
// master gain of `image` are all in range. The mutes and the name characters take any byte; the
// flags byte and the view settings are not sent as they stand.
bool SentValuesInRange(const DevImage& image);

}  // namespace orvix
