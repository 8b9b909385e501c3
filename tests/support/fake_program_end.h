// Records that the program would have ended; the code under test checks Ended() and stops.
#pragma once

#include "core/common/platform.h"

namespace orvix::test {

class FakeProgramEnd : public ProgramEnd {
public:
    void EndNow() override {
        ended = true;
        ++calls;
    }
    bool Ended() const override { return ended; }

    bool ended = false;
    int calls = 0;
};

}  // namespace orvix::test
