/*
 * Centres output names in six bytes, stores them in the parameter image and builds the bytes that
 * send them. StoreOutputName pads a copy through PadChannelName and reads the record back, so the
 * message carries what was stored.
 */
#include "core/params/channel_name_text.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "core/common/tables.h"
#include "core/params/param_indexes.h"

namespace orvix {

std::string CentreChannelName(std::string_view name) {
    const std::size_t width = NameRec::Size;
    if (name.size() >= width) return std::string(name);
    const std::size_t blanks = width - name.size();
    // Adding 1 before halving gives the odd blank to the left: "X" leaves 5 blanks, split 3 and 2.
    const std::size_t left = (blanks + 1) / 2;
    return std::string(left, ' ') + std::string(name) + std::string(blanks - left, ' ');
}

void PadChannelName(std::string& Name, ChannelIndex Ch, DevImage& image) {
    Name = CentreChannelName(Name);
    // By now Name is centred even for an input; only the storing is skipped.
    if (Ch < 2 || Ch >= kChannelCount) return;
    const int base = AddrName.at(static_cast<std::size_t>(Ch));
    // Centring guarantees at least six characters, so j stays inside Name.
    for (int j = 0; j < NameRec::Size; ++j)
        image.ParamImage(base + j) = static_cast<std::uint8_t>(Name[static_cast<std::size_t>(j)]);
}

DataBytes StoreOutputName(DevImage& image, OutputIndex o, std::string_view name) {
    // Refused here because PadChannelName would skip the storing without any sign.
    if (!IsOutputIndex(o)) throw std::out_of_range("StoreOutputName: not an output");
    const ChannelIndex ch = OutputChannel(o);
    std::string padded(name);
    PadChannelName(padded, ch, image);
    DataBytes d{};
    d[0] = static_cast<std::uint8_t>(ch);
    const int base = AddrName.at(static_cast<std::size_t>(ch));
    for (int j = 0; j < NameRec::Size; ++j) d.at(static_cast<std::size_t>(2 + j)) = image.ParamImage(base + j);
    return d;
}

std::string ViewOutName(std::string_view name, int viewMode) {
    std::string caption(name);
    if (viewMode >= 0 && viewMode < static_cast<int>(RouteSuffix.size()))
        caption += RouteSuffix[static_cast<std::size_t>(viewMode)];
    return caption;
}

}  // namespace orvix
