#pragma once

#include <string>
#include <string_view>

#include "platform/time/Routine.h"
#include "scaffolding/Singleton.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

// The on-screen debug console: with IsDebug, each print appends a separator, the local time
// and the text to the console at the end of the frame, and logs the text alone.
class DialogGUI : public Singleton<DialogGUI> {
  public:
    bool IsDebug = false;                  // scene
    platform::Text* debugTMP = nullptr;    // scene: the console's rich-text label
    std::string debugtext;                 // everything printed since the last Clear
    platform::Button* ClearBtn = nullptr;  // scene

    void Start() override;

    void PrintDialogTMP(std::string_view text);
    void Clear();

  private:
    platform::Routine AppendAtEndOfFrame(std::string text);
};
