/*
 * Keeps pictures by name and hands out pointers into its own map.
 */
#include "platform/ui/PictureBook.h"

#include <utility>

namespace platform {

void PictureBook::Add(std::string name, Picture picture) {
    // Adding a name again replaces its picture.
    pictures_.insert_or_assign(std::move(name), std::move(picture));
}

const Picture* PictureBook::Find(std::string_view name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

}  // namespace platform
