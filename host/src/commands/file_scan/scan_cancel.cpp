/*
 * Holds one process-wide flag, created unset on the first call.
 */
#include "commands/file_scan/scan_cancel.h"

namespace kelvara::commands {

std::atomic<bool>& scan_cancel_flag() {
  static std::atomic<bool> flag{false};
  return flag;
}

}  // namespace kelvara::commands
