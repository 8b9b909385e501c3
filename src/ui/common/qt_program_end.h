// Ends the program at once, as a failed block read requires: no close handler, nothing sent.
#pragma once

#include <cstdlib>

#include "core/common/platform.h"

namespace orvix {

class ExitProgramEnd final : public ProgramEnd {
public:
    void EndNow() override { std::exit(0); }
    bool Ended() const override { return false; }  // never observed: EndNow does not return
};

}  // namespace orvix
