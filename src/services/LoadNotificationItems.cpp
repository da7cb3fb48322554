/*
 * Reads the reminder file into a list of definitions, all or nothing: a fault in any entry leaves
 * by exception and the partial list is dropped. The file's shape and the entry count are checked
 * first, then Read converts each entry field by field. Definitions that can be loaded but will not
 * be scheduled as their author might expect stay in the list and get a warning.
 */
#include "services/LoadNotificationItems.h"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "model/CatalogError.h"
#include "platform/services/JsonFile.h"
#include "platform/services/JsonRecord.h"
#include "platform/services/Log.h"

namespace Korvalo::Game::Notification {

namespace {

using nlohmann::json;
using platform::JsonRecord;

// The position of a name is cast to TimeType and back, so the order must match the enumerators'
// values.
constexpr std::array<std::string_view, 4> kTimeTypes{"AfterMinutes", "DailyTime", "DailyDateTime",
                                                     "ExactlyDateTime"};

TimeType ReadTimeType(const JsonRecord& entry) {
    const json& value = entry.Field("timeType");
    for (std::size_t i = 0; i < kTimeTypes.size(); ++i) {
        if (value.is_string() && value.get<std::string>() == kTimeTypes[i])
            return static_cast<TimeType>(i);
    }
    // Reached for an unknown name and for a value that is not a string. Fail must not return, as
    // no value follows it.
    entry.Fail("timeType", "must be AfterMinutes, DailyTime, DailyDateTime or ExactlyDateTime");
}

NotificationItemData Read(JsonRecord& entry) {
    NotificationItemData item;
    item.name = entry.Text("name");
    entry.Named(item.name);
    item.title = entry.Text("title");
    item.id = entry.Whole("id");
    item.description = entry.Text("description");
    item.timeType = ReadTimeType(entry);
    item.hours = entry.NonNegativeOr("hours", 0.0f);
    item.minutes = entry.NonNegativeOr("minutes", 0.0f);
    item.seconds = entry.NonNegativeOr("seconds", 0.0f);
    // Depends on timeType, so that field has to be read before this one.
    item.dateTime = item.timeType == TimeType::DailyTime ? entry.Text("dateTime")
                                                         : entry.TextOr("dateTime", "");
    // The fallback is the member's own initial value, which keeps the default in one place.
    item.timeZone = entry.WholeOr("timeZone", item.timeZone);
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
        // Rethrown as CatalogError so that callers handle a single type for unreadable files and
        // bad entries.
        throw CatalogError(e.what());
    }
    const auto list = root.is_object() ? root.find("reminders") : root.end();
    // The order of the tests matters: list is dereferenced only once it is known to point at an
    // element.
    if (!root.is_object() || list == root.end() || !list->is_array())
        throw CatalogError(name + ": must hold an object with the array \"reminders\"");

    // Every reminder is scheduled at each pause, within the frame that sees it.
    if (list->size() > kMaxNotificationItems) {
        // Exactly 1000 reminders pass and 1001 do not, before any entry is converted.
        throw CatalogError(fmt::format("{}: holds {} reminders; at most {} are scheduled", name,
                                       list->size(), kMaxNotificationItems));
    }

    std::vector<NotificationItemData> items;
    for (std::size_t i = 0; i < list->size(); ++i) {
        JsonRecord entry(name, fmt::format("reminders[{}]", i), (*list)[i]);
        items.push_back(Read(entry));
        // This reference holds only until the next push_back, which may move the elements.
        const NotificationItemData& item = items.back();
        if (item.timeType == TimeType::DailyDateTime ||
            item.timeType == TimeType::ExactlyDateTime) {
            log.Info(fmt::format(
                "Warning: {}: timeType {} has no time rule yet; it is delivered as soon as it "
                "is scheduled",
                entry.where(), kTimeTypes[static_cast<std::size_t>(item.timeType)]));
        }
        // For example, "8:00:00" lacks a two-digit hour and is reported as dateTime, while
        // "20:00:00" with zone 15 is reported as timeZone, since the same text reads with zone 0.
        if (const std::optional<std::string> field = item.UnreadableDailyField()) {
            log.Info(fmt::format(
                "Warning: {}: field \"{}\" does not read as a time \"HH:mm:ss\" in a zone of 0 "
                "to 14 hours (\"{} +{}\"); each pause's reminders stop at this one",
                entry.where(), *field, item.dateTime, item.timeZone));
        }
    }
    return items;
}

}  // namespace Korvalo::Game::Notification
