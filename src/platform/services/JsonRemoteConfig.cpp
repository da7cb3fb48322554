/*
 * Keeps three sets of values under one mutex: the defaults, the last fetched and the active ones.
 * FetchAsync fills the fetched set on the background work, ActivateAsync copies it to the active
 * set, and Value looks in the active set before the defaults. A fetched value therefore stays
 * unseen until it is activated. Completions are called with the mutex released, so they may call
 * back into this object.
 */
#include "platform/services/JsonRemoteConfig.h"

#include "platform/services/BackgroundWork.h"
#include "platform/services/JsonFile.h"
#include "platform/services/WallClock.h"

namespace platform {

JsonRemoteConfig::JsonRemoteConfig(std::unique_ptr<RemoteDocument> document, const WallClock& clock,
                                   BackgroundWork& work)
    : document_(std::move(document)), clock_(clock), work_(work) {}

void JsonRemoteConfig::SetDefaultsAsync(Defaults defaults, Completed onCompleted) {
    {
        std::lock_guard lock(mutex_);
        defaults_ = ConfigValues(std::move(defaults));
    }
    work_.Run([done = std::move(onCompleted)] { done(TaskOutcome::Completed); });
}

// Needs a document, since both messages use its name; FetchAsync gets here only when there is one.
// It also discards the values after a false.
bool JsonRemoteConfig::Parse(const std::string& text, ConfigValues& values,
                             std::string& failure) const {
    try {
        const auto members = ParseJsonObjectMembers(text);
        if (!members) {
            failure = document_->Name() + ": not a JSON object";
            return false;
        }
        for (const auto& [key, value] : *members) {
            // A string is stored without its quotes, anything else as its JSON text: "on" gives
            // on, true gives true, [1,2] gives [1,2].
            values.Set(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
        return true;
    } catch (const std::exception& error) {
        failure = document_->Name() + ": " + error.what();
        return false;
    }
}

void JsonRemoteConfig::Fetched(std::chrono::system_clock::time_point askedAt,
                               std::optional<ConfigValues> values, std::string failure) {
    std::lock_guard lock(mutex_);
    if (values) {
        fetched_ = std::move(*values);
        info_ = {FetchStatus::Success, askedAt, {}};
        everFetched_ = true;
    } else {
        // The fetched values, their time and everFetched_ stay as they were, so a failure does not
        // cost the earlier values.
        info_.lastFetchStatus = FetchStatus::Failure;
        info_.failure = std::move(failure);
    }
}

void JsonRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, Completed onCompleted) {
    // The wall clock belongs to the caller's thread; the worker only gets the reading.
    const auto now = clock_.UtcNow();
    work_.Run([this, now, cacheExpiration, done = std::move(onCompleted)] {
        bool cached = false;
        {
            std::lock_guard lock(mutex_);
            // With an expiration of one hour, values asked for at 12:00 still answer at 12:59 and
            // are read again at 13:00. The age counts from when the fetch was asked for, not from
            // when it ended.
            cached = everFetched_ && now - info_.fetchTime < cacheExpiration;
            if (cached) {
                info_.lastFetchStatus = FetchStatus::Success;
                info_.failure.clear();
            }
        }
        if (cached || !document_) {
            // Having no document counts as a successful fetch of an empty set.
            if (!cached) Fetched(now, ConfigValues{}, {});
            done(TaskOutcome::Completed);
            return;
        }
        document_->Read([this, now, done](std::optional<std::string> text, std::string failure) {
            ConfigValues values;
            // Without a text Parse is skipped and the reason given by Read is kept; otherwise
            // Parse supplies the reason.
            const bool fetched = text && Parse(*text, values, failure);
            Fetched(now, fetched ? std::optional(std::move(values)) : std::nullopt,
                    std::move(failure));
            // Called after Fetched, so the completion finds the new state in Info.
            done(fetched ? TaskOutcome::Completed : TaskOutcome::Faulted);
        });
    });
}

void JsonRemoteConfig::ActivateAsync(Completed onCompleted) {
    {
        std::lock_guard lock(mutex_);
        // Copied during the call itself, so a fetch still running is not included: activate from
        // its completion. After a failed fetch this takes the last values that did arrive.
        active_ = fetched_;
    }
    work_.Run([done = std::move(onCompleted)] { done(TaskOutcome::Completed); });
}

FetchInfo JsonRemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

std::vector<std::string> JsonRemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    for (const auto& [key, value] : defaults_.items()) keys.push_back(key);
    for (const auto& [key, value] : active_.items()) {
        // A key in both sets is listed from the defaults only.
        if (!defaults_.Find(key)) keys.push_back(key);
    }
    return keys;
}

// Returns a copy, because a pointer into a set could dangle once the lock is released.
std::optional<std::string> JsonRemoteConfig::Value(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const std::string* value = active_.Find(key)) return *value;
    if (const std::string* value = defaults_.Find(key)) return *value;
    return std::nullopt;
}

}  // namespace platform
