// Which device a COM port number names on each operating system, decided once per number.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace orvix {

enum class PortPlatform { Windows, Linux };

// The link in the application folder that may stand for COM k on Linux: "COMk".
std::string ComLinkName(int comPort);

// The COMk entry of the application folder as the file system shows it at one moment.
struct ComEntry {
    bool exists = false;  // an entry is there; a link whose target is gone counts
    std::string target;   // the device it leads to with every link followed; "" when it leads nowhere
};

// The device COM k opens. The first open of COM k resolves it: on Linux the target of the COMk
// entry when there is one, else /dev/ttyS<k-1>; on Windows "COMk". Every later open of COM k opens
// that same device, so the port never changes under the program: an entry that has gone, or now
// leads to another device, makes the open fail. An open of another number resolves afresh.
class ComPortResolver {
public:
    // Looks at the COMk entry of the application folder.
    using EntryLookup = std::function<ComEntry(int comPort)>;

    ComPortResolver(PortPlatform platform, EntryLookup lookup)
        : platform_(platform), lookup_(std::move(lookup)) {}

    // The device to open for COM `comPort` now; "" when nothing may be opened (a number below 1,
    // an entry that led nowhere at the first open, or one that no longer leads to its device).
    std::string DeviceToOpen(int comPort);

private:
    void Resolve(int comPort);

    PortPlatform platform_;
    EntryLookup lookup_;
    int comPort_ = 0;      // the number resolved; 0 before the first open
    std::string device_;   // its device; "" when its entry led nowhere
    bool viaEntry_ = false;  // taken from the COMk entry, which must still lead to it
};

} // namespace orvix
