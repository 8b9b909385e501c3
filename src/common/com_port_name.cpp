/*
 * Builds port names from the number alone; the caller has already checked whether the link exists.
 */
#include "common/com_port_name.h"

namespace orvix {

std::string ComLinkName(int comPort) { return "COM" + std::to_string(comPort); }

std::string ComPortDeviceName(int comPort, PortPlatform platform, const std::string& appFolder,
                              bool linkExists) {
    // Tested before the platform, so 0 cannot become /dev/ttyS-1.
    if (comPort < 1) return {};
    if (platform == PortPlatform::Windows) return ComLinkName(comPort);
    if (linkExists) {
        std::string path = appFolder;
        // An empty folder therefore gives /COMk.
        if (path.empty() || path.back() != '/') path += '/';
        return path + ComLinkName(comPort);
    }
    return "/dev/ttyS" + std::to_string(comPort - 1);
}

} // namespace orvix
