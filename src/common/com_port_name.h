// Which device a COM port number names on each operating system.
#pragma once

#include <string>

namespace orvix {

enum class PortPlatform { Windows, Linux };

// The link in the application folder that may stand for COM k on Linux: "COMk".
std::string ComLinkName(int comPort);

// The name to give the serial port for COM `comPort` (1 and up); "" for a number below 1.
// Windows: "COMk". Linux: `appFolder`/COMk when that entry exists (`linkExists`), else
// /dev/ttyS<k-1>. `appFolder` is absolute, since a bare name would be looked for under /dev.
std::string ComPortDeviceName(int comPort, PortPlatform platform, const std::string& appFolder,
                              bool linkExists);

} // namespace orvix
