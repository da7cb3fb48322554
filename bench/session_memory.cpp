// A headless game day at five taps a second: the resident memory after the first minute and at
// the end of the day, which should lie within a megabyte of each other. The recorders of the
// test services are emptied every minute, so what could grow is the game's own. Prints the
// figures and never fails. An argument sets the hours played (default 24).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/HeadlessRun.h"
#include "support/GameWorld.h"
#include "support/MemoryStore.h"

namespace {

// The resident set of this process in kilobytes.
long ResidentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    const double hours = argc > 1 ? std::atof(argv[1]) : 24.0;
    platform::MemoryStore store;
    GameWorld world(store);
    HeadlessRun run(world.driver, 5.0);

    long firstMinuteKb = 0;
    for (double minute = 1.0; minute <= hours * 60.0; minute += 1.0) {
        run.RunTo(minute * 60.0);
        world.ClearRecordings();
        if (minute == 1.0) firstMinuteKb = ResidentKb();
    }
    const long endKb = ResidentKb();
    std::printf("played %.1f h at 5 taps/s\n", run.seconds() / 3600.0);
    std::printf("resident after the first minute: %ld kB\n", firstMinuteKb);
    std::printf("resident at the end:             %ld kB (%+ld kB)\n", endKb,
                endKb - firstMinuteKb);
    return 0;
}
