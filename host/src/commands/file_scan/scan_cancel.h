#pragma once

#include <atomic>

namespace kelvara::commands {

// The one cancel flag of backup scans: set by cancel_file_scan, cleared when any scan starts,
// read by every walk.
std::atomic<bool>& scan_cancel_flag();

}  // namespace kelvara::commands
