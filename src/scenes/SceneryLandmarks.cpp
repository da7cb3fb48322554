#include "scenes/SceneryLandmarks.h"

#include <string>

#include "platform/core/GameObject.h"
#include "scenes/ShapePart.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Shape;
using platform::Vec3;

constexpr Color kWall{0.96f, 0.9f, 0.78f, 1.0f};
constexpr Color kRoof{0.78f, 0.3f, 0.24f, 1.0f};
constexpr Color kDoor{0.45f, 0.3f, 0.2f, 1.0f};
constexpr Color kWindow{0.62f, 0.82f, 0.95f, 1.0f};
constexpr Color kStone{0.78f, 0.76f, 0.7f, 1.0f};
constexpr Color kSpire{0.35f, 0.42f, 0.5f, 1.0f};
constexpr Color kClock{0.98f, 0.95f, 0.85f, 1.0f};
constexpr Color kConcrete{0.7f, 0.72f, 0.76f, 1.0f};
constexpr Color kGlass{0.42f, 0.62f, 0.82f, 1.0f};
constexpr Color kMountain{0.6f, 0.68f, 0.78f, 1.0f};
constexpr Color kFarMountain{0.68f, 0.76f, 0.86f, 1.0f};
constexpr Color kSnow{0.97f, 0.98f, 1.0f, 1.0f};
constexpr Color kBalloon{0.95f, 0.45f, 0.2f, 1.0f};
constexpr Color kBalloonStripe{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kBasket{0.55f, 0.38f, 0.2f, 1.0f};
constexpr Color kPanelBlue{0.2f, 0.35f, 0.75f, 1.0f};
constexpr Color kMetal{0.82f, 0.84f, 0.88f, 1.0f};
constexpr Color kPlanet{0.85f, 0.6f, 0.4f, 1.0f};
constexpr Color kPlanetBand{0.7f, 0.45f, 0.3f, 1.0f};
constexpr Color kRing{0.9f, 0.82f, 0.65f, 0.8f};

// A group placed in the world; its parts are laid out around it in its own units times `s`.
GameObject& Group(GameObject& parent, std::string name, Vec3 at) {
    GameObject& group = parent.AddChild(std::move(name));
    group.transform().SetLocalPosition(at);
    return group;
}

void Part(GameObject& group, Shape::Kind kind, float s, Vec3 at, Vec3 size, Color color,
          float turn = 0.0f) {
    AddShapePart(group, "Part", kind, at * s, size * s, color, {0.0f, 0.0f, turn});
}

// A row of windows across a facade: `columns` by `rows` within the given width and height.
void Windows(GameObject& group, float s, Vec3 centre, float width, float height, int columns,
             int rows) {
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const float x = centre.x + width * ((column + 0.5f) / columns - 0.5f);
            const float y = centre.y + height * ((row + 0.5f) / rows - 0.5f);
            Part(group, Shape::Kind::Box, s, {x, y, centre.z - 0.01f},
                 {width / columns * 0.55f, height / rows * 0.55f, 0.01f}, kWindow);
        }
    }
}

// About one unit tall: the ground floor of the first steps.
void House(GameObject& root, Vec3 at, float s) {
    GameObject& house = Group(root, "House", at);
    Part(house, Shape::Kind::Box, s, {0.0f, 0.35f, 0.0f}, {1.0f, 0.7f, 0.6f}, kWall);
    Part(house, Shape::Kind::Box, s, {0.0f, 0.72f, 0.01f}, {0.62f, 0.62f, 0.6f}, kRoof, 45.0f);
    Part(house, Shape::Kind::Box, s, {-0.2f, 0.18f, -0.01f}, {0.2f, 0.36f, 0.01f}, kDoor);
    Part(house, Shape::Kind::Box, s, {0.22f, 0.38f, -0.01f}, {0.22f, 0.18f, 0.01f}, kWindow);
}

// About one unit tall.
void ChurchTower(GameObject& root, Vec3 at, float s) {
    GameObject& tower = Group(root, "Church Tower", at);
    Part(tower, Shape::Kind::Box, s, {0.0f, 0.3f, 0.0f}, {0.22f, 0.6f, 0.2f}, kStone);
    Part(tower, Shape::Kind::Box, s, {0.0f, 0.68f, 0.01f}, {0.13f, 0.13f, 0.2f}, kSpire, 45.0f);
    Part(tower, Shape::Kind::Box, s, {0.0f, 0.83f, 0.02f}, {0.08f, 0.3f, 0.2f}, kSpire);
    Part(tower, Shape::Kind::Disc, s, {0.0f, 0.48f, -0.01f}, {0.12f, 0.12f, 0.01f}, kClock);
    Part(tower, Shape::Kind::Box, s, {0.24f, 0.14f, 0.02f}, {0.36f, 0.28f, 0.2f}, kStone);
    Part(tower, Shape::Kind::Box, s, {0.24f, 0.3f, 0.03f}, {0.25f, 0.25f, 0.2f}, kRoof, 45.0f);
}

// About one unit tall.
void TowerBlock(GameObject& root, Vec3 at, float s) {
    GameObject& block = Group(root, "Tower Block", at);
    Part(block, Shape::Kind::Box, s, {0.0f, 0.5f, 0.0f}, {0.42f, 1.0f, 0.3f}, kConcrete);
    Windows(block, s, {0.0f, 0.52f, 0.0f}, 0.36f, 0.9f, 4, 10);
}

// About one unit tall.
void Skyscraper(GameObject& root, Vec3 at, float s) {
    GameObject& tower = Group(root, "Skyscraper", at);
    Part(tower, Shape::Kind::Box, s, {0.0f, 0.42f, 0.0f}, {0.24f, 0.84f, 0.2f}, kGlass);
    Part(tower, Shape::Kind::Box, s, {0.0f, 0.88f, 0.0f}, {0.16f, 0.1f, 0.2f}, kGlass);
    Part(tower, Shape::Kind::Box, s, {0.0f, 0.97f, 0.0f}, {0.012f, 0.1f, 0.01f}, kSpire);
    Windows(tower, s, {0.0f, 0.44f, 0.0f}, 0.2f, 0.78f, 3, 16);
}

// A peak about one unit tall standing on its base; a snow cap above `snowLine` (a share).
void Mountain(GameObject& root, Vec3 at, float s, Color color, float snowLine) {
    GameObject& mountain = Group(root, "Mountain", at);
    Part(mountain, Shape::Kind::Box, s, {0.0f, 0.0f, 0.0f}, {1.414f, 1.414f, 0.1f}, color, 45.0f);
    const float cap = 1.0f - snowLine;
    Part(mountain, Shape::Kind::Box, s, {0.0f, 1.0f - cap, -0.01f},
         {cap * 1.414f, cap * 1.414f, 0.1f}, kSnow, 45.0f);
}

// About one unit tall, envelope and basket.
void Balloon(GameObject& root, Vec3 at, float s) {
    GameObject& balloon = Group(root, "Balloon", at);
    Part(balloon, Shape::Kind::Sphere, s, {0.0f, 0.6f, 0.0f}, {0.62f, 0.7f, 0.6f}, kBalloon);
    Part(balloon, Shape::Kind::Capsule, s, {0.0f, 0.6f, -0.01f}, {0.2f, 0.68f, 0.1f},
         kBalloonStripe);
    Part(balloon, Shape::Kind::Line, s, {-0.1f, 0.2f, 0.0f}, {0.01f, 0.2f, 0.01f}, kBasket);
    Part(balloon, Shape::Kind::Line, s, {0.1f, 0.2f, 0.0f}, {0.01f, 0.2f, 0.01f}, kBasket);
    Part(balloon, Shape::Kind::Box, s, {0.0f, 0.06f, 0.0f}, {0.18f, 0.12f, 0.1f}, kBasket);
}

// About one unit wide: a body between two solar wings.
void Satellite(GameObject& root, Vec3 at, float s) {
    GameObject& satellite = Group(root, "Satellite", at);
    Part(satellite, Shape::Kind::Box, s, {0.0f, 0.0f, 0.0f}, {0.6f, 0.04f, 0.1f}, kMetal, 0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        Part(satellite, Shape::Kind::Box, s, {side * 0.34f, 0.0f, -0.01f}, {0.3f, 0.16f, 0.1f},
             kPanelBlue, 0.0f);
    }
    Part(satellite, Shape::Kind::Box, s, {0.0f, 0.0f, -0.02f}, {0.14f, 0.14f, 0.1f}, kMetal);
    Part(satellite, Shape::Kind::Disc, s, {0.0f, 0.12f, -0.02f}, {0.12f, 0.05f, 0.1f}, kMetal);
}

// About one unit wide.
void SpaceStation(GameObject& root, Vec3 at, float s) {
    GameObject& station = Group(root, "Space Station", at);
    Part(station, Shape::Kind::Box, s, {0.0f, 0.0f, 0.0f}, {1.0f, 0.03f, 0.1f}, kMetal);
    for (const float x : {-0.42f, -0.28f, 0.28f, 0.42f}) {
        Part(station, Shape::Kind::Box, s, {x, 0.0f, -0.01f}, {0.11f, 0.34f, 0.1f}, kPanelBlue);
    }
    Part(station, Shape::Kind::Capsule, s, {0.0f, 0.0f, -0.02f}, {0.36f, 0.09f, 0.1f}, kMetal);
    Part(station, Shape::Kind::Capsule, s, {0.0f, 0.0f, -0.03f}, {0.08f, 0.2f, 0.1f}, kMetal);
}

// About one unit across, with its ring.
void RingedPlanet(GameObject& root, Vec3 at, float s) {
    GameObject& planet = Group(root, "Ringed Planet", at);
    Part(planet, Shape::Kind::Disc, s, {0.0f, 0.0f, 0.01f}, {1.5f, 0.32f, 0.1f}, kRing, -12.0f);
    Part(planet, Shape::Kind::Sphere, s, {0.0f, 0.0f, 0.0f}, {0.8f, 0.8f, 0.8f}, kPlanet);
    Part(planet, Shape::Kind::Capsule, s, {0.0f, 0.12f, -0.01f}, {0.7f, 0.08f, 0.1f}, kPlanetBand,
         -12.0f);
    Part(planet, Shape::Kind::Capsule, s, {0.0f, -0.14f, -0.01f}, {0.66f, 0.07f, 0.1f}, kPlanetBand,
         -12.0f);
}

}  // namespace

// Each landmark stands about as tall as the character is at its band (the character is about
// 2 + 0.4 units per foot of height tall) and about half the view's width to its side.
void BuildLandmarks(GameObject& scenery, GameObject& night) {
    House(scenery, {-3.6f, 0.0f, 2.5f}, 2.6f);         // 5 ft
    ChurchTower(scenery, {7.0f, 0.0f, 3.0f}, 11.0f);   // 20 ft
    TowerBlock(scenery, {-17.0f, 0.0f, 5.0f}, 24.0f);  // 60 ft
    Skyscraper(scenery, {40.0f, 0.0f, 8.0f}, 70.0f);   // 150 ft
    Balloon(scenery, {52.0f, 95.0f, 4.0f}, 26.0f);     // 300 ft
    // Mountains stand far back in the haze: a range at the horizon from the start that the
    // character outgrows from about 400 ft, and a great peak far off for 2,000 ft and more.
    Mountain(scenery, {-320.0f, 0.0f, 1200.0f}, 220.0f, kFarMountain, 0.72f);
    Mountain(scenery, {480.0f, 0.0f, 1300.0f}, 340.0f, kMountain, 0.78f);
    Mountain(scenery, {-4200.0f, 0.0f, 6000.0f}, 4200.0f, kFarMountain, 0.7f);
    Satellite(night, {-2400.0f, 6500.0f, 20.0f}, 1600.0f);        // 15,000 ft
    SpaceStation(night, {9000.0f, 26000.0f, 40.0f}, 7000.0f);     // 60,000 ft
    RingedPlanet(night, {-26000.0f, 60000.0f, 80.0f}, 30000.0f);  // 100,000 ft
}
