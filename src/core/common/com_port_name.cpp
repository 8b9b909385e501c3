#include "core/common/com_port_name.h"

namespace orvix {

std::string ComLinkName(int comPort) { return "COM" + std::to_string(comPort); }

void ComPortResolver::Resolve(int comPort) {
    comPort_ = comPort;
    viaEntry_ = false;
    if (platform_ == PortPlatform::Windows) {
        device_ = ComLinkName(comPort);
        return;
    }
    const ComEntry entry = lookup_(comPort);
    viaEntry_ = entry.exists;
    device_ = entry.exists ? entry.target : "/dev/ttyS" + std::to_string(comPort - 1);
}

std::string ComPortResolver::DeviceToOpen(int comPort) {
    if (comPort < 1) return {};
    if (comPort != comPort_) {
        Resolve(comPort);
        return device_;
    }
    // Only the entry's own target is compared: what lies beyond it may change between opens.
    if (viaEntry_) {
        const ComEntry now = lookup_(comPort);
        if (!now.exists || now.target != device_) return {};
    }
    return device_;
}

}  // namespace orvix
