/*
 * Fills one picture book on the first call, in a lambda so that the static can be const, and
 * returns it from then on.
 */
#include "scenes/GamePictures.h"

#include "platform/ui/PictureBook.h"
#include "scenes/BagPictures.h"
#include "scenes/IconPictures.h"
#include "scenes/TitlePictures.h"

const platform::PictureBook& GamePictures() {
    static const platform::PictureBook book = [] {
        platform::PictureBook pictures;
        AddIconPictures(pictures);
        AddBagPictures(pictures);
        AddTitlePictures(pictures);
        return pictures;
    }();
    return book;
}
