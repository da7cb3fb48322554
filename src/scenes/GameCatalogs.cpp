#include "scenes/GameCatalogs.h"

#include "platform/core/Assets.h"

const Catalogs& GameCatalogs() {
    static const Catalogs catalogs = LoadCatalogs(platform::AssetPath("catalogs"));
    return catalogs;
}
