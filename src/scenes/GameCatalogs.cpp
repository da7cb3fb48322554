/*
 * The first call loads the catalogs and later calls return the same object.
 */
#include "scenes/GameCatalogs.h"

#include "platform/services/Assets.h"

const Catalogs& GameCatalogs() {
    static const Catalogs catalogs = LoadCatalogs(platform::AssetPath("catalogs"));
    return catalogs;
}
