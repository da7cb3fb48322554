#pragma once

#include "model/CatalogLoader.h"

// The shipped catalogs, read once from the assets and shared by every gameplay scene.
const Catalogs& GameCatalogs();
