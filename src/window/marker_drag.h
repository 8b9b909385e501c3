// Dragging an equaliser band's marker in its channel's graph: MarkerMouseDown, MarkerMouseMove and
// MarkerMouseUp, declared with the window's other procedures. While the marker moves, the band's
// gain and frequency controls, DevRec and the curve follow it without a request; the release sends
// the band once, if the marker moved. Any mouse button drags; none of them looks at Loading. The
// flags of a drag are the marker's own (BandMarker::Dragging, Moved).
#pragma once

#include "window/pending_procedures.h"
