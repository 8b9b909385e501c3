// Channel names: the eight names of a device's channels as shown (UTF-8), and the six single-byte
// characters an output's name takes in its NameRec and on the wire.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/common/types.h"
#include "core/link/protocol.h"
#include "core/params/param_image.h"

namespace orvix {

// Names of channels 0..7 (In A, In B, Out 1..Out 6), as typed.
using ChannelNames = std::array<std::string, kChannelCount>;

// A name centred in six characters: 6 - L blanks, the odd one on the left ("X" -> "   X  ",
// "ABC" -> "  ABC "); six or more characters stay as they are. `name` is single-byte text.
std::string CentreChannelName(std::string_view name);

// Name := its centred form; for an output (Ch 2..7) the first six characters go into the
// channel's NameRec of `image`, one byte each. Inputs have no name bytes: nothing is stored.
void PadChannelName(std::string& Name, ChannelIndex Ch, DevImage& image);

// Output o's name (single-byte text) centred into its NameRec; returns the CmdChannelName data
// bytes: d1 the output's channel, d3..d8 the six NameRec bytes.
DataBytes StoreOutputName(DevImage& image, OutputIndex o, std::string_view name);

// The caption of a "View Out" box: the overlaid output's name and the suffix of its graph view
// (0 "", 1 "+InA", 2 "+InB"); a view outside 0..2 adds nothing.
std::string ViewOutName(std::string_view name, int viewMode);

}  // namespace orvix
