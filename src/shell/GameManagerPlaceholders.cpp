// The game manager's hook for the boost offers.

#include "shell/GameManager.h"

// No boost offer is shown.
platform::Routine GameManager::ShowBoostPopup() {
    co_return;
}
