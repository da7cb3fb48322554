#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureBook.h"
#include "scenes/GamePictures.h"
#include "support/GameWorldTest.h"

namespace {

using platform::GameObject;

// Every sprite a shown image of the tree names, hidden objects included.
void CollectSprites(const GameObject& object, std::set<std::string>& sprites) {
    for (const auto& component : object.components()) {
        const auto* image = dynamic_cast<const platform::Image*>(component.get());
        if (image && !image->sprite.empty() && image->color.a > 0.0f) sprites.insert(image->sprite);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectSprites(object.child(i), sprites);
}

class GamePicturesTest : public GameWorldTest {
  protected:
    void Collect() {
        world->driver.RunFrames(1);
        const platform::Scene& scene = *world->engine.activeScene();
        for (std::size_t i = 0; i < scene.rootCount(); ++i) CollectSprites(scene.root(i), sprites);
    }
    void Press(std::string_view button) {
        world->PressButton(button);
        Collect();
    }

    std::set<std::string> sprites;
};

// A sprite the book does not hold would be drawn as a plain box. An item's icon named by the
// catalogs is hidden behind its model, except for the first hat's, which has none.
TEST_F(GamePicturesTest, EveryPictureTheScreensShowIsInTheBook) {
    Start();
    Collect();
    Press("Bag Button");
    Press("HATS");
    Press("Upgrade Button");
    for (const char* expected :
         {"coin", "strength", "gear", "hand", "lift-speed", "earning", "offline-income", "video",
          "upgrade", "lock", "bag", "bag-cell", "bag-cell-focused", "tag-selected", "tag-locked",
          "equip-button", "hat-none"}) {
        EXPECT_TRUE(sprites.contains(expected)) << expected;
    }
    for (const std::string& sprite : sprites) {
        EXPECT_NE(GamePictures().Find(sprite), nullptr) << sprite;
    }
}

}  // namespace
