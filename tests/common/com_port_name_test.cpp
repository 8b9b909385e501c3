// COM port numbers to device names: a bare "COM1" on Linux would mean /dev/COM1, so a link in the
// application folder is named by its absolute path.
#include "common/com_port_name.h"

#include <gtest/gtest.h>

namespace orvix {
namespace {

struct NameCase {
    int comPort;
    PortPlatform platform;
    const char* folder;
    bool linkExists;
    const char* expected;
};

TEST(ComPortName, NamesEachPortByPlatformAndLink) {
    const NameCase cases[] = {
        {3, PortPlatform::Windows, "C:\\App", true, "COM3"},
        {12, PortPlatform::Windows, "C:\\App", false, "COM12"},
        {3, PortPlatform::Linux, "/home/u/app", true, "/home/u/app/COM3"},
        {1, PortPlatform::Linux, "/opt/app/", true, "/opt/app/COM1"},
        {1, PortPlatform::Linux, "/home/u/app", false, "/dev/ttyS0"},
        {4, PortPlatform::Linux, "/home/u/app", false, "/dev/ttyS3"},
        {0, PortPlatform::Linux, "/home/u/app", true, ""},
        {0, PortPlatform::Windows, "C:\\App", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComPortDeviceName(c.comPort, c.platform, c.folder, c.linkExists), c.expected)
            << "COM" << c.comPort << " in " << c.folder;
    }
}

} // namespace
} // namespace orvix
