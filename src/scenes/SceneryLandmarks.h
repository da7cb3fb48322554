#pragma once

namespace platform {
class GameObject;
}

// Something of the right size beside the character at every height band, so growth reads as
// growth: a house and trees at the start, a church tower, a tower block, a skyscraper, hills
// and mountains, then a hot-air balloon, and in the night sky a satellite, a space station and
// a ringed planet. Daylight landmarks go under `scenery` (darkened with the sky), the night
// sky's under `night` (their own light).
void BuildLandmarks(platform::GameObject& scenery, platform::GameObject& night);
