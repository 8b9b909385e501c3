// Which device path a COM port number names on each operating system, decided once per number.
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
    // What the entry itself names, one level of link only, as an absolute path: a link's target
    // (a relative one taken from the application folder), the entry's own path when it is no
    // link; "" when it cannot be read.
    std::string target;
};

// The path COM k opens. The first open of COM k resolves it: on Linux the target the COMk entry
// names when there is one, else /dev/ttyS<k-1>; on Windows "COMk". Every later open of COM k
// opens that same path, and the system follows it to wherever it leads at that moment: a stable
// name such as /dev/serial/by-id/... still reaches an adapter that came back under another
// ttyUSB node. The COMk entry itself is the user's choice of port: once it has gone, or names
// another target, the open fails. An open of another number resolves afresh.
class ComPortResolver {
public:
    // Looks at the COMk entry of the application folder.
    using EntryLookup = std::function<ComEntry(int comPort)>;

    ComPortResolver(PortPlatform platform, EntryLookup lookup) : platform_(platform), lookup_(std::move(lookup)) {}

    // The path to open for COM `comPort` now; "" when nothing may be opened (a number below 1,
    // an entry that could not be read at the first open, or one that has gone or been changed).
    std::string DeviceToOpen(int comPort);

private:
    void Resolve(int comPort);

    PortPlatform platform_;
    EntryLookup lookup_;
    int comPort_ = 0;        // the number resolved; 0 before the first open
    std::string device_;     // its path; "" when its entry could not be read
    bool viaEntry_ = false;  // named by the COMk entry, which must still name it
};

}  // namespace orvix
