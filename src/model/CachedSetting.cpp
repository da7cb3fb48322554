/*
 * Answers from on_ and calls ReadSetting again only when watch_ reports a change.
 */
#include "model/CachedSetting.h"

#include "model/SavedState.h"

// key_ is only a view, so the key's text must outlive this object.
CachedSetting::CachedSetting(std::string_view key) : key_(key), watch_({key}) {}

bool CachedSetting::Get(platform::SavedStateStore& store) {
    if (watch_.Changed(store)) on_ = ReadSetting(store, key_);
    return on_;
}
