// What a control window needs of the device list: it writes a device's row when the device is
// disconnected, hides the "Please wait, Loading controls ......" label once a window has loaded and
// takes the focus back after a window has closed. The device list window implements it.
#pragma once

#include <string>

namespace orvix {

class DeviceListView {
public:
    virtual ~DeviceListView() = default;
    // Text of grid row `row`, column 0; a row outside the grid is ignored.
    virtual void SetRowText(int row, const std::string& text) = 0;
    // Hides the list's "Please wait, Loading controls ......" label and repaints it.
    virtual void HideLoadingLabel() = 0;
    // A control window has closed: the list and its grid take the focus back.
    virtual void ReturnFocus() = 0;
};

}  // namespace orvix
