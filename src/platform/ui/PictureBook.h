#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ui/Picture.h"

namespace platform {

// The pictures a game's images name by their sprites. A name the book does not hold is drawn as
// the image's plain shape.
class PictureBook {
  public:
    void Add(std::string name, Picture picture);
    [[nodiscard]] const Picture* Find(std::string_view name) const;

  private:
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace platform
