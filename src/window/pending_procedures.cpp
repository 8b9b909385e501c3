#include "window/pending_procedures.h"

namespace orvix {


} // namespace orvix
