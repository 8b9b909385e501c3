// Dragging an equaliser band's marker in its channel's graph. While the marker moves, the band's
// gain and frequency controls, DevRec and the curve follow it without a request; the release sends
// the band once, if the marker moved. Any mouse button drags; none of them looks at Loading. The
// flags of a drag are the marker's own (BandMarker::Dragging, Moved).
#pragma once

namespace orvix {

class App;
class FrmCtrl;

// Drag of equaliser marker Index 0..43: button and shift as the mouse reports them, x and y the
// mouse position in twips relative to the marker's own top left corner.
void MarkerMouseDown(App& app, FrmCtrl& frm, int Index, int button, int shift, double x, double y);
void MarkerMouseMove(App& app, FrmCtrl& frm, int Index, int button, int shift, double x, double y);
void MarkerMouseUp(App& app, FrmCtrl& frm, int Index, int button, int shift, double x, double y);

}  // namespace orvix
