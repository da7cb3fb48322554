#include "scenes/GamePictures.h"

#include "platform/ui/PictureBook.h"
#include "scenes/BagPictures.h"
#include "scenes/IconPictures.h"

const platform::PictureBook& GamePictures() {
    static const platform::PictureBook book = [] {
        platform::PictureBook pictures;
        AddIconPictures(pictures);
        AddBagPictures(pictures);
        return pictures;
    }();
    return book;
}
