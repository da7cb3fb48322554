#pragma once

// Hands the window and screenshot modes to `skylift-window`, the program beside this one that
// links SDL, so that the other modes start without loading SDL's libraries.
class WindowHandoff {
  public:
    // Replaces this process with skylift-window run on the same arguments; returns 1, with
    // why on stderr, only when it cannot be started.
    static int Exec(char** argv);
};
