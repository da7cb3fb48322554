#include "services/LoadNotificationItems.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "model/CatalogError.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Log.h"

namespace Korvalo::Game::Notification {

namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 4> kTimeTypes{"AfterMinutes", "DailyTime", "DailyDateTime",
                                                     "ExactlyDateTime"};

// The fields of one entry; every error names the file, the entry and the field.
class Entry {
  public:
    Entry(std::string where, const json& entry) : where_(std::move(where)), entry_(entry) {
        if (!entry.is_object()) throw CatalogError(where_ + ": must be an object");
    }

    void Named(const std::string& name) { where_ += fmt::format(" \"{}\"", name); }
    const std::string& where() const { return where_; }

    [[noreturn]] void Fail(std::string_view field, std::string_view what) const {
        throw CatalogError(fmt::format("{}: field \"{}\" {}", where_, field, what));
    }

    const json* Find(const char* field) const {
        const auto it = entry_.find(field);
        return it == entry_.end() ? nullptr : &*it;
    }
    const json& Required(const char* field) const {
        const json* value = Find(field);
        if (!value) Fail(field, "is missing");
        return *value;
    }

    std::string Text(const char* field, const json& value) const {
        if (!value.is_string()) Fail(field, "must be a text");
        return value.get<std::string>();
    }
    std::string Text(const char* field) const { return Text(field, Required(field)); }
    std::string TextOr(const char* field, std::string fallback) const {
        const json* value = Find(field);
        return value ? Text(field, *value) : fallback;
    }

    int Whole(const char* field, int fallback) const {
        const json* value = Find(field);
        if (!value) return fallback;
        if (!value->is_number_integer() || value->get<double>() < std::numeric_limits<int>::min() ||
            value->get<double>() > std::numeric_limits<int>::max()) {
            Fail(field, "must be a whole number");
        }
        return value->get<int>();
    }

    float Amount(const char* field) const {
        const json* value = Find(field);
        if (!value) return 0.0f;
        if (!value->is_number() || value->get<double>() < 0.0 ||
            value->get<double>() > std::numeric_limits<float>::max()) {
            Fail(field, "must be a number of at least 0");
        }
        return static_cast<float>(value->get<double>());
    }

    TimeType Type() const {
        const json& value = Required("timeType");
        for (std::size_t i = 0; i < kTimeTypes.size(); ++i) {
            if (value.is_string() && value.get<std::string>() == kTimeTypes[i])
                return static_cast<TimeType>(i);
        }
        Fail("timeType", "must be AfterMinutes, DailyTime, DailyDateTime or ExactlyDateTime");
    }

  private:
    std::string where_;
    const json& entry_;
};

NotificationItemData Read(Entry& entry) {
    NotificationItemData item;
    item.name = entry.Text("name");
    entry.Named(item.name);
    item.title = entry.Text("title");
    entry.Required("id");
    item.id = entry.Whole("id", 0);
    item.description = entry.Text("description");
    item.timeType = entry.Type();
    item.hours = entry.Amount("hours");
    item.minutes = entry.Amount("minutes");
    item.seconds = entry.Amount("seconds");
    item.dateTime = item.timeType == TimeType::DailyTime ? entry.Text("dateTime")
                                                         : entry.TextOr("dateTime", "");
    item.timeZone = entry.Whole("timeZone", item.timeZone);
    item.smallIconId = entry.TextOr("smallIconId", "");
    item.largeIconId = entry.TextOr("largeIconId", "");
    return item;
}

}  // namespace

std::vector<NotificationItemData> LoadNotificationItems(const std::filesystem::path& file,
                                                        platform::Log& log) {
    const std::string name = file.filename().string();
    json root;
    try {
        root = platform::ParseJsonFile(file);
    } catch (const std::runtime_error& e) {
        throw CatalogError(e.what());
    }
    const auto list = root.is_object() ? root.find("reminders") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array())
        throw CatalogError(name + ": must hold an object with the array \"reminders\"");

    std::vector<NotificationItemData> items;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Entry entry(fmt::format("{}: reminders[{}]", name, i), (*list)[i]);
        items.push_back(Read(entry));
        const TimeType type = items.back().timeType;
        if (type == TimeType::DailyDateTime || type == TimeType::ExactlyDateTime) {
            log.Info(fmt::format(
                "Warning: {}: timeType {} has no time rule yet; it is delivered as soon as it "
                "is scheduled",
                entry.where(), kTimeTypes[static_cast<std::size_t>(type)]));
        }
    }
    return items;
}

}  // namespace Korvalo::Game::Notification
