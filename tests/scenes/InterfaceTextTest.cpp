#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "support/GameWorldTest.h"

namespace {

// Every text the main screen and its panels can show, hidden ones and the items built from
// templates included, reads at 12 pixels or more on the 405x720 screen.
class InterfaceTextTest : public GameWorldTest {
  protected:
    void ExpectReadable(const platform::GameObject& object, const std::string& path) {
        const std::string here = path + "/" + object.name();
        if (const auto* text = object.GetComponent<platform::Text>()) {
            const float pixels =
                static_cast<float>(text->fontSize) * std::abs(object.transform().lossyScale().y);
            EXPECT_GE(pixels, 12.0f) << here << " \"" << text->text << "\"";
            ++texts;
        }
        for (std::size_t i = 0; i < object.childCount(); ++i) ExpectReadable(object.child(i), here);
    }

    int texts = 0;
};

TEST_F(InterfaceTextTest, NoTextIsSmallerThanTwelvePixels) {
    Start();
    world->driver.RunSeconds(1.0);
    // The bag's grids fill when their pages open; a countdown item shows while a boost runs.
    gameManager().GetBag();
    gameManager().GetFashion();
    world->engine.Instantiate(player().boostCountDownPref, *player().boostCountDownObj, "Item");
    world->driver.RunFrames(1);

    const platform::Scene& scene = *world->engine.activeScene();
    for (std::size_t i = 0; i < scene.rootCount(); ++i) ExpectReadable(scene.root(i), "");
    EXPECT_GT(texts, 100);  // the walk saw the screens
}

}  // namespace
