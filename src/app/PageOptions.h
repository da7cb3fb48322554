#pragma once

#include <string>
#include <vector>

#include "app/AppOptions.h"

// The options of the game in a browser page, from its address's query as "name=value"
// arguments: "locale" is the number and date formats, every other name a setting by its own
// name (?ads.fillRate=0&locale=de-DE); a name without "=" sets the empty text. The game keeps
// its files in `dataDir`.
AppOptions PageOptions(const std::vector<std::string>& arguments, std::string dataDir);
