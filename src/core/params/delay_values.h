// A channel's delay as typed, as up-down values and as shown: coarse whole ms and fine steps of
// 0.021 ms, shown as a time or as the distance sound travels in it.
#pragma once

#include <string>

#include "core/common/types.h"
#include "core/link/protocol.h"
#include "core/params/dev_rec.h"
#include "core/params/param_image.h"

namespace orvix {

struct DelaySteps {
    int Coarse = 0;  // whole ms, 0..2500
    int Fine = 0;    // steps of 0.021 ms, 0..47
    bool operator==(const DelaySteps&) const = default;
};

// The coarse and fine values of a typed delay v (ms, or metres when `metres`): the whole ms rounded
// down and the rest in fine steps rounded half to even, each kept within its range. A rest that
// rounds to a whole 48 steps carries into the next millisecond (below 2500 ms), so 4.998 ms gives
// 5 ms and not 4.987 ms; at 2500 ms the fine part stays 47. Any finite v gives a value in range.
DelaySteps DelayEntryToSteps(double v, bool metres);

// True when the whole ms of a typed delay does not fit a 16-bit integer (or v is not finite):
// such an entry is refused as an incorrect value instead of being clamped.
bool DelayEntryOverflows(double v, bool metres);

// The number a delay box shows for coarse ms and fine steps, in ms or in metres (shortest form,
// all decimals: 2500 + 47 steps is "2500.987", in metres "850.33558"), and with the unit (" ms"/" m").
std::string DelayNumberText(int coarse, int fine, bool metres);
std::string DelayText(int coarse, int fine, bool metres);

// DevRec.DelayCoarse(ch), DevRec.DelayFine(ch) and DelayRec := coarse ms (big-endian) and fine
// steps; returns the CmdDelay data bytes: d1 channel, d6 d7 d8 the record, taken from the image.
DataBytes StoreDelay(DevRec& rec, DevImage& image, ChannelIndex ch, int coarse, int fine);

// DevRec.DelayUnits := metres, and bit 6 of the image's flags byte with it; returns the
// CmdWriteRegister data bytes that write the whole flags byte to RegFlags.
DataBytes StoreDelayUnits(DevRec& rec, DevImage& image, bool metres);

}  // namespace orvix
