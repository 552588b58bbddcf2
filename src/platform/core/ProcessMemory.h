#pragma once

namespace sk {

// The most memory this process has held resident so far, in megabytes.
double PeakResidentMegabytes();

}  // namespace sk
