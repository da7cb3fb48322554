#pragma once

namespace platform {
class Engine;
}

// The debug console's object, kept for the whole run: with the setting "debug.console" at 1 a
// translucent panel of timestamped lines with a Clear button, otherwise nothing on screen and
// prints do nothing.
void BuildDebugConsole(platform::Engine& engine);
