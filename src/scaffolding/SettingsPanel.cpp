/*
 * Copies saved settings into the switches' Toggle controls; a change reaches
 * SwitchToggle::OnSwitch only once that switch's Awake has added its listener.
 */
#include "scaffolding/SettingsPanel.h"

#include "model/SavedState.h"
#include "platform/core/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Toggle.h"
#include "scaffolding/SwitchToggle.h"

void SettingsPanel::Start() {
    for (SwitchToggle* control : switches) {
        control->gameObject().GetComponent<platform::Toggle>()->SetIsOn(
            ReadSetting(*services().store, control->settingKey));
    }
}
