#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/RectTransform.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlSession.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/PictureBook.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/Material.h"
#include "platform/world/Shape.h"
#include "support/GameWorld.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Shape;
using platform::Vec2;
using platform::Vec3;

constexpr Color kRed{0.9f, 0.1f, 0.1f, 1.0f};
constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1.0f};

// A red ball of 0.4 at (1, 0.5), 5 in front of the camera.
void AddRedBall(platform::Engine& e) {
    GameObject& ball = e.CreateObject("Ball");
    ball.transform().SetPosition({1.0f, 0.5f, 5.0f});
    auto& shape = ball.AddComponent<Shape>();
    shape.kind = Shape::Kind::Sphere;
    shape.size = {0.4f, 0.4f, 0.4f};
    shape.color = kRed;
}

bool UseDummyVideo() {
    // Drawing needs no display; keep a caller's choice of driver.
    return setenv("SDL_VIDEODRIVER", "dummy", 0) == 0;
}

struct Average {
    double r = 0, g = 0, b = 0;
    double brightness() const { return (r + g + b) / 3.0; }
};

// A scene with a camera at the origin looking along +z and the sky behind everything; each
// test adds what it draws.
class OffscreenRendererTest : public ::testing::Test {
  protected:
    void Boot(std::function<void(platform::Engine&)> build) {
        world.Boot([this, build](platform::Engine& e) {
            e.CreateObject("Main Camera").AddComponent<platform::Camera>().fieldOfView = 60.0f;
            auto& sky = e.CreateObject("Sky").AddComponent<Shape>();
            sky.material = &skyMaterial;
            sky.color = {0.4f, 0.7f, 0.95f, 1.0f};
            build(e);
        });
        world.Start();
    }

    SDL_Color Pixel(int x, int y) {
        renderer.Render(engine);
        return renderer.PixelAt(x, y);
    }

    // The mean colour of a square of the last frame, so a star or an edge does not decide.
    Average Block(int x, int y, int size = 16) const {
        Average mean;
        for (int dy = 0; dy < size; ++dy) {
            for (int dx = 0; dx < size; ++dx) {
                SDL_Color c = renderer.PixelAt(x + dx, y + dy);
                mean.r += c.r;
                mean.g += c.g;
                mean.b += c.b;
            }
        }
        const double n = size * size;
        return {mean.r / n, mean.g / n, mean.b / n};
    }

    // A canvas with one element of the given size centred on the screen.
    GameObject& CentredElement(platform::Engine& e, Vec2 size) {
        GameObject& canvas = e.CreateObject("Canvas");
        canvas.AddComponent<platform::Canvas>();
        GameObject& element = canvas.AddChild("Element");
        element.transform().AddRect().SetSizeDelta(size);
        return element;
    }

    bool dummyVideo_ = UseDummyVideo();
    platform::SdlSession sdl{SDL_INIT_VIDEO};
    platform::PictureBook pictures;
    platform::OffscreenRenderer renderer{pictures};
    platform::Material skyMaterial{"Sky"};
    GameWorld world;
    platform::Engine& engine = world.engine;
};

bool IsRed(SDL_Color c) {
    return c.r > 200 && c.g < 60 && c.b < 60;
}

TEST_F(OffscreenRendererTest, WritesAPortraitPngOfTheFrame) {
    Boot([](platform::Engine&) {});
    renderer.Render(engine);
    const auto file = std::filesystem::temp_directory_path() /
                      ("skylift-shot-" + std::to_string(::getpid()) + ".png");
    renderer.SavePng(file);
    SDL_Surface* png = IMG_Load(file.c_str());
    std::filesystem::remove(file);
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 405);
    EXPECT_EQ(png->h, 720);
    SDL_FreeSurface(png);
}

TEST_F(OffscreenRendererTest, SkyFadesFromDayToNightWithItsExposure) {
    Boot([](platform::Engine&) {});
    skyMaterial.SetFloat("_Exposure", 1.0f);
    renderer.Render(engine);
    const Average dayTop = Block(190, 4), dayHorizon = Block(190, 700);
    skyMaterial.SetFloat("_Exposure", 0.5f);
    renderer.Render(engine);
    const Average duskTop = Block(190, 4);
    skyMaterial.SetFloat("_Exposure", 0.0f);
    renderer.Render(engine);
    const Average nightTop = Block(190, 4), nightHorizon = Block(190, 700);

    // Day: a blue sky, paler at the horizon.
    EXPECT_GT(dayTop.b, dayTop.r + 60);
    EXPECT_GT(dayHorizon.brightness(), dayTop.brightness() + 20);
    // Night: a deep navy, still blue rather than grey.
    EXPECT_LT(nightTop.brightness(), 50);
    EXPECT_GT(nightTop.b, nightTop.r);
    EXPECT_LT(nightHorizon.brightness(), dayHorizon.brightness() - 100);
    // Half exposure lies between the two.
    EXPECT_GT(duskTop.brightness(), nightTop.brightness() + 20);
    EXPECT_LT(duskTop.brightness(), dayTop.brightness() - 20);
}

TEST_F(OffscreenRendererTest, ShapesLandWhereTheCameraSeesThem) {
    // Depth 5 with a 60-degree view: one unit is 360 / (5 tan 30) = 124.7 pixels, so a ball of
    // 0.4 at (1, 0.5) has its centre at (327.2, 297.6) and a radius of 24.9 pixels.
    Boot([](platform::Engine& e) { AddRedBall(e); });
    EXPECT_TRUE(IsRed(Pixel(327, 305)));
    EXPECT_TRUE(IsRed(Pixel(327 - 20, 298)));
    EXPECT_FALSE(IsRed(Pixel(327 + 30, 298)));
    EXPECT_FALSE(IsRed(Pixel(327, 298 - 30)));
    EXPECT_FALSE(IsRed(Pixel(202, 360)));
}

// A 9:20 phone's screen fills its picture: the ball keeps its place above the bottom edge with
// more sky above it, an element anchored to the top is drawn at the top and one anchored to the
// bottom at the bottom.
TEST_F(OffscreenRendererTest, ATallScreenFillsItsPictureAnchoredAsItsLayoutSays) {
    platform::OffscreenRenderer tall{pictures, {405.0f, 900.0f}};
    engine.screen().Resize({405.0f, 900.0f});
    Boot([](platform::Engine& e) {
        AddRedBall(e);
        GameObject& canvas = e.CreateObject("Canvas");
        canvas.AddComponent<platform::Canvas>();
        for (const float edge : {0.0f, 1.0f}) {
            GameObject& bar = canvas.AddChild("Bar");
            platform::RectTransform& rect = bar.transform().AddRect();
            rect.SetAnchorsAndPivot({0.5f, edge});
            rect.SetSizeDelta({100.0f, 20.0f});
            bar.AddComponent<platform::Image>().color = edge == 0.0f ? kGreen : kRed;
        }
    });
    tall.Render(engine);
    ASSERT_EQ(tall.size(), (Vec2{405.0f, 900.0f}));
    EXPECT_TRUE(IsRed(tall.PixelAt(327, 305 + 180)));  // where the 405x720 screen had it
    EXPECT_FALSE(IsRed(tall.PixelAt(327, 305)));
    EXPECT_TRUE(IsRed(tall.PixelAt(202, 10)));  // the top bar
    const SDL_Color bottom = tall.PixelAt(202, 890);
    EXPECT_TRUE(bottom.g > 150 && bottom.r < 60) << "the bottom bar";
    const SDL_Color sky = tall.PixelAt(20, 2);
    EXPECT_GT(sky.b, 150) << "sky at the top, no band";
}

// The box around the text's ink, black on the panel's white and unlike the blue sky, in pixels
// of the picture.
struct InkBox {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};
InkBox InkOf(const platform::OffscreenRenderer& renderer) {
    InkBox box;
    const Vec2 size = renderer.size();
    for (int y = 0; y < static_cast<int>(size.y); ++y) {
        for (int x = 0; x < static_cast<int>(size.x); ++x) {
            const SDL_Color c = renderer.PixelAt(x, y);
            if (c.r > 128 || c.b > 128) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// At twice the pixels (a phone's pixel ratio) text keeps its size and place on the screen but
// is rasterised at those pixels: doubled from the screen's size, every 2x2 block of the picture
// would be one colour; rasterised finely, the glyphs' edges split many of them.
TEST_F(OffscreenRendererTest, TextAtTwiceThePixelsIsRasterisedAtThemNotDoubled) {
    platform::OffscreenRenderer fine{pictures, {810.0f, 1440.0f}};
    Boot([this](platform::Engine& e) {
        GameObject& label = CentredElement(e, {300.0f, 80.0f});
        label.AddComponent<platform::Image>().color = {1.0f, 1.0f, 1.0f, 1.0f};
        auto& text = label.AddComponent<platform::Text>();
        text.text = "Skylift 1.5K";
        text.fontSize = 30;
        text.color = {0.0f, 0.0f, 0.0f, 1.0f};
    });
    renderer.Render(engine);
    fine.Render(engine);
    const InkBox coarse = InkOf(renderer);
    const InkBox doubled = InkOf(fine);
    ASSERT_GE(coarse.right, coarse.left) << "no text drawn";
    EXPECT_NEAR(doubled.left / 2.0, coarse.left, 1.5);
    EXPECT_NEAR(doubled.right / 2.0, coarse.right, 1.5);
    EXPECT_NEAR(doubled.top / 2.0, coarse.top, 1.5);
    EXPECT_NEAR(doubled.bottom / 2.0, coarse.bottom, 1.5);

    int inked = 0;
    int split = 0;
    for (int y = doubled.top & ~1; y < doubled.bottom; y += 2) {
        for (int x = doubled.left & ~1; x < doubled.right; x += 2) {
            const SDL_Color corner = fine.PixelAt(x, y);
            bool same = true;
            bool ink = false;
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const SDL_Color c = fine.PixelAt(x + dx, y + dy);
                same = same && c.r == corner.r;
                ink = ink || c.b < 200;
            }
            inked += ink ? 1 : 0;
            split += ink && !same ? 1 : 0;
        }
    }
    ASSERT_GT(inked, 100);
    EXPECT_GT(split, inked / 3) << split << " of " << inked << " inked blocks split";
}

// An animated figure breathes between lifts, in the drawing only: a tall box standing on its
// origin reaches higher at the top of a breath (0.8 s into its 3.2 s) than at the bottom.
TEST_F(OffscreenRendererTest, AnAnimatedFigureBreathesInTheDrawingOnly) {
    GameObject* body = nullptr;
    Boot([&body](platform::Engine& e) {
        GameObject& figure = e.CreateObject("Figure");
        figure.transform().SetPosition({0.0f, -1.0f, 5.0f});
        figure.AddComponent<platform::Animator>();
        body = &figure.AddChild("Body");
        body->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        auto& shape = body->AddComponent<Shape>();
        shape.size = {0.5f, 2.0f, 0.5f};
        shape.color = kRed;
    });
    const auto topRow = [this] {
        renderer.Render(engine);
        int y = 0;
        while (y < 720 && !IsRed(renderer.PixelAt(202, y))) ++y;
        return y;
    };
    const Vec3 placed = body->transform().position();
    world.driver.RunSeconds(0.8 - engine.clock().time());
    const int inhaled = topRow();
    world.driver.RunSeconds(1.6);
    const int exhaled = topRow();
    EXPECT_LT(inhaled, exhaled - 4);  // 2.4% of 250 pixels of box, either way of its rest
    EXPECT_EQ(body->transform().position(), placed);
    EXPECT_EQ(body->transform().localScale(), Vec3::One());
}

TEST_F(OffscreenRendererTest, NearerShapesCoverFartherOnesWhateverTheirOrder) {
    Boot([](platform::Engine& e) {
        auto box = [&e](const char* name, float z, Color color) {
            GameObject& object = e.CreateObject(name);
            object.transform().SetPosition({0.0f, 0.0f, z});
            auto& shape = object.AddComponent<Shape>();
            shape.size = {1.0f, 1.0f, 1.0f};
            shape.color = color;
        };
        box("Near", 3.0f, kRed);
        box("Far", 6.0f, kGreen);
        // Behind the camera: never drawn.
        box("Behind", -2.0f, kGreen);
    });
    EXPECT_TRUE(IsRed(Pixel(202, 360)));
}

TEST_F(OffscreenRendererTest, AShapeOverTheWorldCoversNearerOnes) {
    Boot([](platform::Engine& e) {
        auto box = [&e](const char* name, float z, Color color, bool over) {
            GameObject& object = e.CreateObject(name);
            object.transform().SetPosition({0.0f, 0.0f, z});
            auto& shape = object.AddComponent<Shape>();
            shape.size = {1.0f, 1.0f, 1.0f};
            shape.color = color;
            shape.overWorld = over;
        };
        box("Tag", 6.0f, kGreen, true);
        box("Hat", 3.0f, kRed, false);
    });
    const SDL_Color centre = Pixel(202, 360);
    EXPECT_TRUE(centre.g > 150 && centre.r < 60) << int(centre.r) << " " << int(centre.g);
}

TEST_F(OffscreenRendererTest, AButtonDrawsDarkerWhilePressed) {
    Boot([this](platform::Engine& e) {
        GameObject& button = CentredElement(e, {160.0f, 60.0f});
        button.AddComponent<platform::Image>().color = kGreen;
        button.AddComponent<platform::Button>();
    });
    const SDL_Color idle = Pixel(202, 360);
    engine.input().QueuePointerDown({202.0f, 360.0f});
    world.driver.RunFrames(1);
    const SDL_Color pressed = Pixel(202, 360);
    engine.input().QueuePointerUp({202.0f, 360.0f});
    world.driver.RunFrames(1);
    const SDL_Color released = Pixel(202, 360);

    EXPECT_GT(idle.g, 180);
    EXPECT_LT(pressed.g, idle.g - 30);
    EXPECT_LT(pressed.r + pressed.b, idle.r + idle.b);
    EXPECT_EQ(released.g, idle.g);
}

TEST_F(OffscreenRendererTest, APressedButtonDarkensWithItsFace) {
    Boot([this](platform::Engine& e) {
        GameObject& button = CentredElement(e, {160.0f, 60.0f});
        button.AddComponent<platform::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
        button.AddComponent<platform::Button>();
        GameObject& face = button.AddChild("Face");
        face.transform().AddRect().Stretch(0.0f, 0.0f, 0.0f, 0.0f);
        face.AddComponent<platform::Image>().color = kGreen;
    });
    const SDL_Color idle = Pixel(202, 360);
    engine.input().QueuePointerDown({202.0f, 360.0f});
    engine.Tick(0.01f);
    EXPECT_LT(Pixel(202, 360).g, idle.g - 30);
}

// A 0.1-unit box as a model seen in a 100-pixel element: fitted to 86 pixels, centred, drawn
// in the interface and nowhere else.
TEST_F(OffscreenRendererTest, AModelViewFitsItsModelIntoTheElement) {
    Boot([this](platform::Engine& e) {
        GameObject& view = CentredElement(e, {100.0f, 100.0f});
        view.AddComponent<platform::ModelView>();
        GameObject& part = view.AddChild("Model").AddChild("Box");
        part.transform().SetLocalPosition({0.3f, 0.2f, 0.0f});
        auto& shape = part.AddComponent<Shape>();
        shape.size = {0.1f, 0.1f, 0.1f};
        shape.color = kRed;
    });
    EXPECT_TRUE(IsRed(Pixel(202, 360)));
    EXPECT_TRUE(IsRed(Pixel(202 - 38, 360 + 38)));
    EXPECT_TRUE(IsRed(Pixel(202 + 38, 360 - 38)));
    EXPECT_FALSE(IsRed(Pixel(202 + 48, 360)));
    EXPECT_FALSE(IsRed(Pixel(202, 360 - 48)));
}

// A 160x60 element showing a picture of the book: its parts sit in the square of the shorter
// side, y up; a panel follows the element inset by its pixels; every part takes the image's
// tint; a name the book does not hold is drawn as the image's plain shape.
TEST_F(OffscreenRendererTest, AnImageShowsThePictureItsSpriteNamesTinted) {
    pictures.Add("flag", {platform::PicturePart::Panel(10.0f, kGreen),
                          platform::PicturePart::Box({0.0f, 0.5f}, {1.0f, 1.0f}, 0.0f, kRed)});
    struct Case {
        const char* sprite;
        Color tint;
        Color top, bottom, inside, edge;  // x 202 at y 340 and 375, x 220 and 82 at y 360
    };
    const Color blue{0.1f, 0.2f, 0.9f, 1.0f};
    const Color sky{0.4f, 0.7f, 0.95f, 1.0f};
    const Color darkRed{0.0f, 0.1f, 0.1f, 1.0f};
    for (const Case& c : {Case{"flag", platform::Color{}, kRed, kGreen, kGreen, sky},
                          Case{"flag",
                               {0.0f, 1.0f, 1.0f, 1.0f},
                               darkRed,
                               {0.0f, 0.8f, 0.2f, 1.0f},
                               {0.0f, 0.8f, 0.2f, 1.0f},
                               sky},
                          Case{"no such picture", blue, blue, blue, blue, blue}}) {
        SCOPED_TRACE(c.sprite);
        Boot([&](platform::Engine& e) {
            auto& image = CentredElement(e, {160.0f, 60.0f}).AddComponent<platform::Image>();
            image.sprite = c.sprite;
            image.color = c.tint;
            image.shape = platform::Image::Shape::Rectangle;
        });
        const auto near = [](SDL_Color got, Color want) {
            const SDL_Color w = platform::ToSdl(want);
            return std::abs(got.r - w.r) < 8 && std::abs(got.g - w.g) < 8 &&
                   std::abs(got.b - w.b) < 8;
        };
        EXPECT_TRUE(near(Pixel(202, 340), c.top));
        EXPECT_TRUE(near(Pixel(202, 375), c.bottom));
        EXPECT_TRUE(near(Pixel(220, 360), c.inside));
        // 5 pixels inside the left edge: outside the panel's inset, the sky shows.
        if (c.edge == sky) {
            EXPECT_GT(Pixel(127, 360).b, 200);
        } else {
            EXPECT_TRUE(near(Pixel(127, 360), c.edge));
        }
    }
}

// A 100-pixel scroll window over content three times its height: the content shows inside the
// window only, and hits there only, so a cell scrolled away under a neighbour is not pressed.
TEST_F(OffscreenRendererTest, AScrollWindowCutsItsContentToItsRectangle) {
    GameObject* content = nullptr;
    Boot([this, &content](platform::Engine& e) {
        GameObject& window = CentredElement(e, {100.0f, 100.0f});
        content = &window.AddChild("Content");
        platform::RectTransform& rect = content->transform().AddRect();
        rect.SetAnchorsAndPivot({0.5f, 1.0f});
        rect.SetSizeDelta({100.0f, 300.0f});
        auto& image = content->AddComponent<platform::Image>();
        image.color = kRed;
        image.shape = platform::Image::Shape::Rectangle;
        window.AddComponent<platform::ScrollRect>().content = content;
    });
    EXPECT_TRUE(IsRed(Pixel(202, 360)));
    EXPECT_FALSE(IsRed(Pixel(202, 360 + 70)));
    EXPECT_EQ(engine.pointerRouter().HitTest({202.0f, 360.0f}), content);
    EXPECT_EQ(engine.pointerRouter().HitTest({202.0f, 360.0f - 70.0f}), nullptr);
}

struct AlignCase {
    platform::Text::Align align;
    bool inkLeft;
    bool inkRight;
};

class OffscreenTextTest : public OffscreenRendererTest,
                          public ::testing::WithParamInterface<AlignCase> {};

TEST_P(OffscreenTextTest, TextSitsOnItsSideOfTheRectangle) {
    Boot([this](platform::Engine& e) {
        GameObject& label = CentredElement(e, {400.0f, 60.0f});
        auto& text = label.AddComponent<platform::Text>();
        text.text = "<b>HI</b>";
        text.richText = true;
        text.fontSize = 40;
        text.color = kRed;
        text.align = GetParam().align;
    });
    renderer.Render(engine);
    auto inkBetween = [this](int from, int to) {
        for (int x = from; x < to; ++x) {
            for (int y = 335; y < 385; ++y) {
                if (IsRed(renderer.PixelAt(x, y))) return true;
            }
        }
        return false;
    };
    EXPECT_EQ(inkBetween(2, 80), GetParam().inkLeft);
    EXPECT_EQ(inkBetween(170, 235), GetParam().align == platform::Text::Align::Center);
    EXPECT_EQ(inkBetween(325, 403), GetParam().inkRight);
}

INSTANTIATE_TEST_SUITE_P(Alignments, OffscreenTextTest,
                         ::testing::Values(AlignCase{platform::Text::Align::Left, true, false},
                                           AlignCase{platform::Text::Align::Center, false, false},
                                           AlignCase{platform::Text::Align::Right, false, true}));

}  // namespace

struct FitCase {
    const char* text;
    Vec2 box;
    bool insideBox;      // the ink stays within the box
    int leastInkHeight;  // pixels of the tallest letters, at least
    int mostInkHeight;   // and at most
};

class OffscreenTextFitTest : public OffscreenRendererTest,
                             public ::testing::WithParamInterface<FitCase> {};

// A long amount in a narrow counter draws smaller until it fits; a short one keeps its size; a
// text that cannot fit even at the least size keeps that size and is never cut.
TEST_P(OffscreenTextFitTest, TextShrinksIntoItsRectangleDownToTheLeastSize) {
    const FitCase& fit = GetParam();
    Boot([this, &fit](platform::Engine& e) {
        GameObject& label = CentredElement(e, fit.box);
        auto& text = label.AddComponent<platform::Text>();
        text.text = fit.text;
        text.fontSize = 40;
        text.bold = true;
        text.color = kRed;
    });
    renderer.Render(engine);
    int left = 405, right = -1, top = 720, bottom = -1;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 405; ++x) {
            if (!IsRed(renderer.PixelAt(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, left) << "no text drawn";
    const float boxLeft = 202.5f - fit.box.x / 2.0f, boxTop = 360.0f - fit.box.y / 2.0f;
    const bool inside = left >= boxLeft && right < boxLeft + fit.box.x && top >= boxTop &&
                        bottom < boxTop + fit.box.y;
    EXPECT_EQ(inside, fit.insideBox) << left << ".." << right << " x " << top << ".." << bottom;
    EXPECT_GE(bottom - top + 1, fit.leastInkHeight);
    EXPECT_LE(bottom - top + 1, fit.mostInkHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, OffscreenTextFitTest,
    ::testing::Values(FitCase{"123456.8B", {300.0f, 60.0f}, true, 27, 32},  // its own size
                      FitCase{"123456.8B", {120.0f, 60.0f}, true, 10, 26},  // narrower, smaller
                      FitCase{"20105.5B\n20105.5B", {300.0f, 40.0f}, true, 10, 36},  // lower
                      // At 12 px "S" to "p" span 13 pixels: never smaller, even when it spills.
                      FitCase{"Shipping Container", {40.0f, 60.0f}, false, 13, 14}));
