#include "simulator/SimulationCommand.h"

#include <cstdio>

// The web build has no balance simulator: its charts need gnuplot.
int RunSimulationCommand(const AppOptions&) {
    std::fputs("skylift: the balance simulator is in the native build only\n", stderr);
    return 1;
}
