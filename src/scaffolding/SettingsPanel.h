#pragma once

#include <vector>

#include "platform/core/Component.h"

class SwitchToggle;

// The settings panel. Its switches are authored on; at the panel's first frame each one is set
// to its saved setting, so a saved 0 turns its control off through the control's own event.
class SettingsPanel : public platform::Component {
  public:
    std::vector<SwitchToggle*> switches;  // scene

    void Start() override;
};
