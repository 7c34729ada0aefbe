// The application: turns parsed options into a windowed or headless run and an exit code.
#pragma once

#include <iosfwd>

#include "app/App_Options.h"

// Exit codes: 0 success, 1 the run could not start (no display, no data folder), 2 bad input
// (command line, content).
int Run_App(const App_Options& options, std::ostream& out, std::ostream& err);
