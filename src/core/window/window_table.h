// The table of control windows: which slot shows which device, and the window every procedure
// works on. The windows themselves belong to the ui; the table is plain data.
#pragma once

#include <array>
#include <cstdint>

#include "core/common/types.h"

namespace orvix {

struct WinTabEntry {
    bool InUse = false;  // a window occupies (or an opening has reserved) the slot
    int DevSlot = 0;     // the bus ID of the device the window shows
    int WinIndex = 0;    // the slot's own index
};

struct WindowTable {
    std::array<WinTabEntry, kWindowCount> WinTab{};
    std::array<std::uintptr_t, kWindowCount> WinHwnd{};  // handle of the window of each slot
    WindowIndex CurrentWindow = 0;
    WindowIndex NewWindowIndex = 0;
    int OpenWindows = -1;  // open windows minus one

    static constexpr bool IsSlot(int w) { return w >= 0 && w < kWindowCount; }
    // The device of the current window, WinTab(CurrentWindow).DevSlot; -1 for a slot out of range.
    int CurrentDevSlot() const {
        return IsSlot(CurrentWindow) ? WinTab[static_cast<std::size_t>(CurrentWindow)].DevSlot : -1;
    }
    // True when a slot in use shows device `id`.
    bool ShowsDevice(int id) const {
        for (const WinTabEntry& e : WinTab)
            if (e.InUse && e.DevSlot == id) return true;
        return false;
    }
    // The first slot whose handle is `hwnd`, or -1.
    int SlotOfHandle(std::uintptr_t hwnd) const {
        for (int i = 0; i < kWindowCount; ++i)
            if (WinHwnd[static_cast<std::size_t>(i)] == hwnd) return i;
        return -1;
    }
};

}  // namespace orvix
