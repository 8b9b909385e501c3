// COM port numbers to device paths: the first open of COM k decides its path (the COMk entry's own
// target), and every later open of the run opens that path while the entry still names it.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/com_port_name.h"

namespace orvix {
namespace {

// One open: the COMk entry as it stands at that moment (its own target), the number opened, the
// path opened.
struct Step {
    int comPort;
    std::optional<std::string> entry;  // nullopt: no entry; "": an entry that cannot be read
    const char* opens;                 // "": the open fails
};

struct Scenario {
    const char* what;
    PortPlatform platform;
    std::vector<Step> steps;
};

TEST(ComPortResolver, OpensTheEntrysOwnTargetWhileTheEntryNamesIt) {
    // A stable name of an adapter; where it leads (ttyUSB0, later ttyUSB1) is not the resolver's
    // concern, the system follows it at each open.
    const std::string byId = "/dev/serial/by-id/usb-Orvix_RS485-if00-port0";
    const std::string pts7 = "/dev/pts/7", pts9 = "/dev/pts/9";
    const auto L = PortPlatform::Linux;
    // clang-format off
    const std::vector<Scenario> scenarios = {
        {"the entry's target is opened at every reopen while the entry names it", L,
         {{3, byId, byId.c_str()}, {3, byId, byId.c_str()}, {3, byId, byId.c_str()}}},
        {"a removed entry makes every reopen fail, never a switch to /dev/ttyS0", L,
         {{1, pts7, "/dev/pts/7"}, {1, std::nullopt, ""}, {1, std::nullopt, ""}}},
        {"an entry re-pointed elsewhere fails; back on its target it opens", L,
         {{3, byId, byId.c_str()}, {3, pts9, ""}, {3, byId, byId.c_str()}}},
        {"without an entry the serial device stays, also when an entry appears", L,
         {{4, std::nullopt, "/dev/ttyS3"}, {4, pts7, "/dev/ttyS3"}, {4, std::nullopt, "/dev/ttyS3"}}},
        {"an entry that could not be read at the first open never opens", L,
         {{2, "", ""}, {2, pts7, ""}, {2, std::nullopt, ""}}},
        {"another number resolves afresh, and so does the first one chosen again", L,
         {{1, pts7, "/dev/pts/7"}, {2, std::nullopt, "/dev/ttyS1"}, {1, pts9, "/dev/pts/9"},
          {1, pts9, "/dev/pts/9"}}},
        {"no port opens nothing and leaves the resolved one", L,
         {{0, pts7, ""}, {1, pts7, "/dev/pts/7"}, {0, pts9, ""}, {1, pts9, ""}, {-1, pts7, ""}}},
        {"on Windows COM k is COMk, entry or not", PortPlatform::Windows,
         {{3, pts7, "COM3"}, {3, std::nullopt, "COM3"}, {12, std::nullopt, "COM12"}, {0, std::nullopt, ""}}},
    };
    // clang-format on
    for (const Scenario& sc : scenarios) {
        std::optional<std::string> entry;
        int lookups = 0;
        ComPortResolver resolver(sc.platform, [&](int) {
            ++lookups;
            return entry ? ComEntry{true, *entry} : ComEntry{};
        });
        for (std::size_t i = 0; i < sc.steps.size(); ++i) {
            const Step& step = sc.steps[i];
            entry = step.entry;
            EXPECT_EQ(resolver.DeviceToOpen(step.comPort), step.opens) << sc.what << ", open " << i + 1;
        }
        if (sc.platform == PortPlatform::Windows) {
            EXPECT_EQ(lookups, 0) << sc.what;
        }
    }
}

TEST(ComPortResolver, LinkNameIsComAndTheNumber) {
    EXPECT_EQ(ComLinkName(1), "COM1");
    EXPECT_EQ(ComLinkName(32), "COM32");
}

}  // namespace
}  // namespace orvix
