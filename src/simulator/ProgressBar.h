#pragma once

#include <cstdio>
#include <string>

// A one-line bar on the terminal, redrawn in place: "casual [#######.....]  58%".
class ProgressBar {
  public:
    ProgressBar(std::FILE* out, bool enabled) : out_(out), enabled_(enabled) {}

    // Redraws when the whole percent changes.
    void Show(const std::string& label, double done);
    // Ends the line.
    void Finish();

  private:
    std::FILE* out_;
    bool enabled_;
    int shown_ = -1;
};
