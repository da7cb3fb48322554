#include "platform/services/JsonRemoteConfig.h"

#include "platform/services/BackgroundWork.h"
#include "platform/services/JsonFile.h"
#include "platform/services/WallClock.h"

namespace platform {

JsonRemoteConfig::JsonRemoteConfig(std::optional<std::filesystem::path> source,
                                   const WallClock& clock, BackgroundWork& work)
    : source_(std::move(source)), clock_(clock), work_(work) {}

void JsonRemoteConfig::SetDefaultsAsync(Defaults defaults, Completed onCompleted) {
    {
        std::lock_guard lock(mutex_);
        defaults_ = ConfigValues(std::move(defaults));
    }
    work_.Run([done = std::move(onCompleted)] { done(TaskOutcome::Completed); });
}

bool JsonRemoteConfig::Fetch(ConfigValues& values, std::string& failure) const {
    values = {};
    if (!source_) return true;
    bool read = false;  // a reading error names the file itself
    try {
        const std::string text = ReadRegularFile(*source_, kMaxFileBytes);
        read = true;
        const auto members = ParseJsonObjectMembers(text);
        if (!members) {
            failure = source_->string() + ": not a JSON object";
            return false;
        }
        for (const auto& [key, value] : *members) {
            values.Set(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
        return true;
    } catch (const std::exception& error) {
        values = {};
        failure = read ? source_->string() + ": " + error.what() : error.what();
        return false;
    }
}

void JsonRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, Completed onCompleted) {
    // The wall clock belongs to the caller's thread; the worker only gets the reading.
    const auto now = clock_.UtcNow();
    work_.Run([this, now, cacheExpiration, done = std::move(onCompleted)] {
        bool cached = false;
        {
            std::lock_guard lock(mutex_);
            cached = everFetched_ && now - info_.fetchTime < cacheExpiration;
            if (cached) {
                info_.lastFetchStatus = FetchStatus::Success;
                info_.failure.clear();
            }
        }
        if (cached) {
            done(TaskOutcome::Completed);
            return;
        }
        ConfigValues values;
        std::string failure;
        const bool fetched = Fetch(values, failure);
        {
            std::lock_guard lock(mutex_);
            if (fetched) {
                fetched_ = std::move(values);
                info_ = {FetchStatus::Success, now, {}};
                everFetched_ = true;
            } else {
                info_.lastFetchStatus = FetchStatus::Failure;
                info_.failure = std::move(failure);
            }
        }
        done(fetched ? TaskOutcome::Completed : TaskOutcome::Faulted);
    });
}

void JsonRemoteConfig::ActivateAsync(Completed onCompleted) {
    {
        std::lock_guard lock(mutex_);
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
        if (!defaults_.Find(key)) keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> JsonRemoteConfig::Value(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const std::string* value = active_.Find(key)) return *value;
    if (const std::string* value = defaults_.Find(key)) return *value;
    return std::nullopt;
}

}  // namespace platform
