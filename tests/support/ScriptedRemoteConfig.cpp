/*
 * Holds back the completions of the defaults and the fetch until the test releases them, while an
 * activation completes at once. Online values become readable when an activation copies them to
 * the active set, and a read tries that set before the defaults.
 */
#include "support/ScriptedRemoteConfig.h"

#include <algorithm>

namespace {
std::optional<std::string> Find(const ScriptedRemoteConfig::Values& values, std::string_view key) {
    auto it = std::find_if(values.begin(), values.end(), [&](auto& v) { return v.first == key; });
    if (it == values.end()) return std::nullopt;
    return it->second;
}
}  // namespace

void ScriptedRemoteConfig::SetDefaultsAsync(Defaults d, Completed onCompleted) {
    defaults = std::move(d);
    defaults_ = std::move(onCompleted);
}

void ScriptedRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, Completed onCompleted) {
    fetchCacheExpiration = cacheExpiration;
    fetch_ = std::move(onCompleted);
}

void ScriptedRemoteConfig::ActivateAsync(Completed onCompleted) {
    ++activations;
    // Replaces the whole set, so a key no longer online falls back to its default.
    active_ = online;
    onCompleted(platform::TaskOutcome::Completed);
}

std::vector<std::string> ScriptedRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : defaults) keys.push_back(key);
    for (const auto& [key, value] : active_) {
        // A key in both sets is listed once: defaults a, b with active b, c give a, b, c.
        if (!Find(defaults, key)) keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> ScriptedRemoteConfig::Value(std::string_view key) const {
    if (auto value = Find(active_, key)) return value;
    return Find(defaults, key);
}

void ScriptedRemoteConfig::CompleteDefaults(platform::TaskOutcome outcome) {
    if (auto done = std::exchange(defaults_, {})) done(outcome);
}

void ScriptedRemoteConfig::CompleteFetch(platform::FetchStatus status) {
    // Set before the callback runs, so a callback that calls Info sees it. The outcome passed is
    // Completed whatever the status, so a failed fetch shows only here.
    info.lastFetchStatus = status;
    if (auto done = std::exchange(fetch_, {})) done(platform::TaskOutcome::Completed);
}
