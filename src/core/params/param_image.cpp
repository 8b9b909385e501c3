#include "core/params/param_image.h"

#include <cstddef>

#include "core/common/tables.h"
#include "core/params/param_indexes.h"

namespace orvix {

std::string OutputName(const DevImage& image, OutputIndex o) {
    // AddrName entries 0 and 1 point into the inputs' gate records; inputs have no name.
    if (!IsOutputIndex(o)) throw std::out_of_range("OutputName: not an output");
    const int base = AddrName.at(static_cast<std::size_t>(OutputChannel(o)));
    std::string name;
    for (int i = 0; i < NameRec::Size; ++i) name += static_cast<char>(image.ParamImage(base + i));
    return name;
}

}  // namespace orvix
