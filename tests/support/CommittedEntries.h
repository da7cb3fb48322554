#pragma once

#include "platform/store/SqliteStore.h"

namespace platform {

// What the store's file holds, read on the store's own connection (nothing else may open the
// file while the store is open): the committed rows, not the store's mirror of them.
SqliteStore::Entries CommittedEntries(const SqliteStore& store);

}  // namespace platform
