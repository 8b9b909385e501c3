// The platform a test program runs on: the simulated bus behind the fake port, the fake clock, a
// scripted prompter, a recording program end and a message pump a test can hook into.
#pragma once

#include "core/link/exchange.h"

#include "sim/sim_bus.h"
#include "support/fake_clock.h"
#include "support/fake_message_pump.h"
#include "support/fake_program_end.h"
#include "support/fake_serial_port.h"
#include "support/scripted_prompter.h"

namespace orvix::test {

struct FakePlatform {
    sim::SimBus bus;
    FakeClock clock;
    FakeSerialPort port{bus, clock};
    ScriptedPrompter prompter;
    FakeProgramEnd programEnd;
    FakeMessagePump pump;

    LinkServices Services() { return Services(prompter); }
    // The same platform with other message boxes.
    LinkServices Services(Prompter& boxes) { return LinkServices{port, clock, boxes, programEnd, pump}; }
};

}  // namespace orvix::test
