#pragma once

struct AppOptions;

// `skylift --simulate`: plays the chosen model players for the given days and writes each
// one's timeline, milestone table and plots in the output folder (a subfolder per player when
// several run, and weights.png beside them). Returns the exit code.
int RunSimulationCommand(const AppOptions& options);
