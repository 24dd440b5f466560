#pragma once

namespace kelvara {

// Builds the application and runs the window's event loop until the window closes.
// Returns the process's exit code; ends the process itself on a fatal start-up error
// and after a restart.
int run(int argc, char** argv);

}  // namespace kelvara
