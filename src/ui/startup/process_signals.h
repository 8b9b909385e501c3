// The process-wide signal dispositions the program runs with; main() sets them before anything else.
#pragma once

namespace orvix {

// A write past the file-size limit raises SIGXFSZ, whose default ends the process at once; ignored,
// the write fails instead (EFBIG) and a save reports " The file cannot be written." like any
// other failed write.
void SetUpProcessSignals();

}  // namespace orvix
