#pragma once

namespace platform {
class GameObject;
}

// The settings gear on the main screen and the panel it opens: switches for vibration, sound
// effects and music, a close button and the game's version. The panel starts hidden.
void BuildSettingsScreen(platform::GameObject& canvas);
