/*
 * Splits each argument at its first "=" and files the pair as the locale or as a setting, the
 * settings in argument order.
 */
#include "app/PageOptions.h"

#include <utility>

AppOptions PageOptions(const std::vector<std::string>& arguments, std::string dataDir) {
    AppOptions options;
    options.dataDir = std::move(dataDir);
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        std::string name = argument.substr(0, equals);
        std::string value =
            equals == std::string::npos ? std::string() : argument.substr(equals + 1);
        if (name == "locale") {
            // A repeated locale keeps the last one given.
            options.locale = std::move(value);
        } else if (!name.empty()) {
            options.settings.emplace_back(std::move(name), std::move(value));
        }
    }
    return options;
}
