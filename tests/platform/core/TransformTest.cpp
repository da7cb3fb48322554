/*
 * Checks where objects end up: world positions, scales and rectangle sizes worked out through a
 * chain of parents, for plain objects and for interface elements laid out by anchors. The first
 * tests compare with numbers worked out by hand. Two later ones read a Scenery, change it and
 * compare it with a second one that got the change before its first read, so a value kept from
 * before the change shows up as a difference. Another drives two equal sceneries by two different
 * calls and compares them bit for bit. Scenery holds plain pointers to objects made by the world's
 * engine, so the GameWorld has to be declared before it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/BitCast.h"
#include "platform/engine/Engine.h"
#include "support/GameWorld.h"

using platform::Engine;
using platform::GameObject;
using platform::Vec3;

// A local position is scaled by the parent and then added to the parent's position: y is 2 + 2 *
// 1.5 = 5. Setting a world position runs the same sum backwards, so (3, 3) becomes ((3 - 1) / 2,
// (3 - 2) / 2) = (1, 0.5).
TEST(TransformTest, WorldPositionCombinesParentPositionAndScale) {
    GameWorld world;
    Engine& engine = world.engine;
    GameObject& parent = engine.CreateObject("parent");
    parent.transform().SetLocalPosition({1, 2, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = parent.AddChild("child");
    child.transform().SetLocalPosition({0, 1.5f, 0});
    EXPECT_EQ(child.transform().position(), (Vec3{1, 5, 0}));
    EXPECT_EQ(child.transform().lossyScale(), (Vec3{2, 2, 2}));

    child.transform().SetPosition({3, 3, 0});
    EXPECT_EQ(child.transform().localPosition(), (Vec3{1, 0.5f, 0}));
}

// The screen is 400 by 800 with its centre at (200, 400), so its lower left corner lies at the
// world origin and the expected positions can be read as distances from that corner.
TEST(TransformTest, InterfaceElementsLayOutFromAnchorsAndInsets) {
    GameWorld world;
    Engine& engine = world.engine;
    GameObject& screen = engine.CreateObject("screen");
    screen.transform().AddRect().SetSizeDelta({400, 800});
    screen.transform().SetLocalPosition({200, 400, 0});

    GameObject& topBar = screen.AddChild("top");
    auto& bar = topBar.transform().AddRect();
    // Both anchors lie on the parent's top edge, one at each end. The width is therefore the
    // parent's plus the size delta, 400 - 20 = 380, while the height is the delta alone, 100. With
    // the pivot at the middle of the bar's top, position() is the middle of the screen's top edge.
    bar.SetAnchorMin({0, 1});
    bar.SetAnchorMax({1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-20, 100});
    EXPECT_EQ(topBar.transform().RectSize(), (platform::Vec2{380, 100}));
    EXPECT_EQ(topBar.transform().position(), (Vec3{200, 800, 0}));

    GameObject& panel = screen.AddChild("panel");
    // The insets go left, bottom, right, top. The size is 400 - 10 - 30 = 360 by 800 - 20 - 40 =
    // 740, and the centre lies at x = 10 + 180 = 190 and y = 20 + 370 = 390.
    panel.transform().AddRect().Stretch(10, 20, 30, 40);
    EXPECT_EQ(panel.transform().RectSize(), (platform::Vec2{360, 740}));
    EXPECT_EQ(panel.transform().position(), (Vec3{190, 390, 0}));

    // This is the screen's own centre, which is also the middle of the panel's anchors, so the
    // anchored position that SetPosition has to work out is zero.
    panel.transform().SetPosition({200, 400, 0});
    EXPECT_EQ(panel.transform().rect()->anchoredPosition(), (platform::Vec2{0, 0}));
}

// Moving one edge of an element keeps the other three where they were, whatever its pivot.
TEST(TransformTest, OneEdgeInsetMovesOnlyThatEdge) {
    // Both stretched 10, 20, 30 and 40 inside the left, bottom, right and top edges.
    platform::RectTransform centred;
    centred.Stretch(10, 20, 30, 40);
    platform::RectTransform topLeft;
    topLeft.SetAnchorMin({0, 0});
    topLeft.SetAnchorMax({1, 1});
    topLeft.SetPivot({0, 1});
    // With the pivot in the top left corner the anchored position gives the left and top insets
    // directly, 10 and 40. The size delta supplies the rest: 40 less in width leaves 30 on the
    // right, 60 less in height leaves 20 at the bottom.
    topLeft.SetAnchoredPosition({10, -40});
    topLeft.SetSizeDelta({-40, -60});
    // Each rectangle is taken by value, so the edges set below change a copy.
    for (platform::RectTransform rect : {centred, topLeft}) {
        EXPECT_FLOAT_EQ(rect.Left(), 10);
        EXPECT_FLOAT_EQ(rect.Top(), 40);
        // A negative inset puts the edge outside the parent, which is allowed.
        rect.SetLeft(-10);
        rect.SetTop(-10);
        EXPECT_FLOAT_EQ(rect.Left(), -10);
        EXPECT_FLOAT_EQ(rect.Bottom(), 20);
        EXPECT_FLOAT_EQ(rect.Right(), 30);
        EXPECT_FLOAT_EQ(rect.Top(), -10);
        // The parent's size is passed in because these rectangles belong to no object: 400 + 10 -
        // 30 = 380 wide, 800 - 20 + 10 = 790 high.
        EXPECT_EQ(rect.Size({400, 800}), (platform::Vec2{380, 790}));
    }
}

namespace {

// An interface tree (screen, panel, button, label) and a world chain (rig, arm, hand), every
// value read once before a change so that what a later read sees is what was kept.
struct Scenery {
    // Plain pointers to objects made by the engine; copying or dropping a Scenery neither copies
    // nor destroys them.
    GameObject* screen;
    GameObject* panel;
    GameObject* button;
    GameObject* label;
    GameObject* rig;
    GameObject* arm;
    GameObject* hand;

    explicit Scenery(Engine& engine) {
        screen = &engine.CreateObject("screen");
        platform::RectTransform& screenRect = screen->transform().AddRect();
        screenRect.SetAnchorMin({0, 0});
        screenRect.SetAnchorMax({0, 0});
        screenRect.SetSizeDelta({400, 800});
        screenRect.SetAnchoredPosition({200, 400});
        panel = &screen->AddChild("panel");
        panel->transform().AddRect().Stretch(10, 20, 30, 40);
        button = &panel->AddChild("button");
        platform::RectTransform& buttonRect = button->transform().AddRect();
        // Anchors and pivot all sit in the panel's top left corner, so the button keeps its 120 by
        // 60 when the panel is resized but moves with that corner, 15 to the right and 25 down.
        buttonRect.SetAnchorsAndPivot({0, 1});
        buttonRect.SetSizeDelta({120, 60});
        buttonRect.SetAnchoredPosition({15, -25});
        button->transform().SetLocalScale({1.5f, 1.5f, 1});
        label = &button->AddChild("label");
        // Stretched inside a scaled button, the label depends on its parent's size and scale as
        // well as its place: 112 by 52 before the button's 1.5 is applied.
        label->transform().AddRect().Stretch(4, 4, 4, 4);

        rig = &engine.CreateObject("rig");
        rig->transform().SetLocalPosition({1, 2, 3});
        rig->transform().SetLocalScale({2, 2, 2});
        arm = &rig->AddChild("arm");
        arm->transform().SetLocalPosition({0, 1.5f, 0});
        hand = &arm->AddChild("hand");
        hand->transform().SetLocalPosition({0.5f, 0, 0});
        // A mirrored axis at the end of the chain shows whether signs come through the combined
        // scale.
        hand->transform().SetLocalScale({1, -1, 1});
    }

    // The order is fixed, since ReadAll's results are compared entry by entry between two
    // sceneries.
    [[nodiscard]] std::vector<GameObject*> All() const {
        return {screen, panel, button, label, rig, arm, hand};
    }
};

// What is compared for one object. The local position is included because for an element it comes
// from the rectangle and so changes with the parent's size too.
struct Read {
    Vec3 position;
    Vec3 localPosition;
    Vec3 scale;
    platform::Vec2 size;
    friend bool operator==(const Read&, const Read&) = default;
};

// Called for its result, and also just to have every value read once before a change.
std::vector<Read> ReadAll(const Scenery& scenery) {
    std::vector<Read> reads;
    for (const GameObject* object : scenery.All()) {
        const platform::Transform& t = object->transform();
        reads.push_back({t.position(), t.localPosition(), t.lossyScale(), t.RectSize()});
    }
    return reads;
}

}  // namespace

// Whatever changes a position, a scale or a rectangle after everything was read once, the next
// reads are those of the same scene built with the change from the start, down to the deepest
// child.
TEST(TransformTest, EveryChangeReachesTheReadsOfTheObjectAndEverythingBelowIt) {
    // The changes are lambdas without captures, so each fits a plain function pointer and can be
    // run on the read scene and on the fresh one alike.
    struct Change {
        const char* what;
        void (*apply)(Scenery&);
    };
    const Change changes[] = {
        {"the root's local position",
         [](Scenery& s) {
             s.rig->transform().SetLocalPosition({4, 5, 6});
         }},
        {"the root's scale",
         [](Scenery& s) {
             s.rig->transform().SetLocalScale({3, 1, 1});
         }},
        {"a middle object's local position",
         [](Scenery& s) {
             s.arm->transform().SetLocalPosition({2, 0, 1});
         }},
        {"a middle object's world position",
         [](Scenery& s) {
             // The target goes back through the rig at (1, 2, 3) with scale 2, which gives the
             // local position (-4, 3, -1.5).
             s.arm->transform().SetPosition({-7, 8, 0});
         }},
        {"a middle object's scale",
         [](Scenery& s) {
             s.arm->transform().SetLocalScale({0.5f, 2, 1});
         }},
        {"a world object becoming an element",
         [](Scenery& s) {
             s.arm->transform().AddRect().SetSizeDelta({30, 10});
         }},
        {"the screen's size",
         [](Scenery& s) {
             // The panel is stretched over the screen, so it grows from 740 to 840 in height, and
             // the button hanging from its top edge moves although neither was touched.
             s.screen->transform().rect()->SetSizeDelta({400, 900});
         }},
        {"the screen moved",
         [](Scenery& s) {
             s.screen->transform().SetLocalPosition({210, 450, 0});
         }},
        {"the screen's scale",
         [](Scenery& s) {
             s.screen->transform().SetLocalScale({0.5f, 0.5f, 1});
         }},
        {"a panel's insets", [](Scenery& s) { s.panel->transform().rect()->Stretch(0, 0, 50, 5); }},
        {"a panel's left edge", [](Scenery& s) { s.panel->transform().rect()->SetLeft(60); }},
        {"a panel's top edge", [](Scenery& s) { s.panel->transform().rect()->SetTop(-5); }},
        {"a panel's bottom edge", [](Scenery& s) { s.panel->transform().rect()->SetBottom(90); }},
        {"a panel's right edge", [](Scenery& s) { s.panel->transform().rect()->SetRight(70); }},
        {"a panel's low anchor",
         [](Scenery& s) {
             s.panel->transform().rect()->SetAnchorMin({0.2f, 0});
         }},
        {"a panel's high anchor",
         [](Scenery& s) {
             s.panel->transform().rect()->SetAnchorMax({1, 0.5f});
         }},
        {"a panel's pivot",
         [](Scenery& s) {
             s.panel->transform().rect()->SetPivot({0, 0});
         }},
        {"a panel's size",
         [](Scenery& s) {
             s.panel->transform().rect()->SetSizeDelta({-10, 30});
         }},
        {"a panel's anchored position",
         [](Scenery& s) {
             s.panel->transform().rect()->SetAnchoredPosition({7, -9});
         }},
        {"a panel's world position",
         [](Scenery& s) {
             s.panel->transform().SetPosition({100, 100, 0});
         }},
        {"a button hung from another corner",
         [](Scenery& s) {
             s.button->transform().rect()->SetAnchorsAndPivot({1, 0});
         }},
        {"a button mirrored",
         [](Scenery& s) {
             s.button->transform().SetLocalScale({-1.5f, 1.5f, 1});
         }},
        {"a button's local position",
         [](Scenery& s) {
             s.button->transform().SetLocalPosition({30, -40, 2});
         }},
        {"a panel moved after its screen grew",
         [](Scenery& s) {
             // The screen has to grow first: the panel's local position must then be turned into
             // an anchored one against 500 by 700, not against the size seen at the first read.
             s.screen->transform().rect()->SetSizeDelta({500, 700});
             s.panel->transform().SetLocalPosition({-12, 33, 1});
         }},
        {"a label moved along y", [](Scenery& s) { s.label->transform().SetPositionY(123.25f); }},
        {"a hand moved along y", [](Scenery& s) { s.hand->transform().SetPositionY(-3.5f); }},
        {"the screen moved along y", [](Scenery& s) { s.screen->transform().SetPositionY(0.75f); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        GameWorld world;
        Scenery read(world.engine);
        // The result is dropped on purpose; the reads alone matter, as they give the transforms a
        // chance to keep values that the change must make stale.
        ReadAll(read);
        change.apply(read);
        // Built in the same world but changed before anything in it is read, so it has no earlier
        // values to fall back on.
        Scenery fresh(world.engine);
        change.apply(fresh);
        EXPECT_EQ(ReadAll(read), ReadAll(fresh));
    }
}

// A move along y leaves x and z exactly where a move to position() with a new y leaves them,
// rounding of the way through the parent's values included, frame after frame, whether the
// object was read in between or not.
TEST(TransformTest, AMoveAlongYIsAMoveToTheReadPositionToTheLastBit) {
    // Comparing the bits is stricter than comparing floats: 0 and -0 are equal as floats but
    // differ here.
    const auto bits = [](Vec3 v) {
        return std::array{platform::BitCast<std::uint32_t>(v.x),
                          platform::BitCast<std::uint32_t>(v.y),
                          platform::BitCast<std::uint32_t>(v.z)};
    };
    for (const bool readBetween : {false, true}) {
        SCOPED_TRACE(readBetween ? "read between moves" : "not read between moves");
        GameWorld world;
        Scenery along(world.engine);
        Scenery whole(world.engine);
        // Scales and places whose round trip through the parent does not come back exact.
        for (Scenery* s : {&along, &whole}) {
            s->screen->transform().SetLocalScale({0.3f, 0.7f, 1});
            s->rig->transform().SetLocalScale({0.3f, 1.7f, 0.9f});
            s->hand->transform().SetLocalPosition({0.1f, 0.2f, 0.3f});
        }
        for (int step = 0; step < 200; ++step) {
            // Runs from -11 to 62.63, so the moves cross zero and mostly land on values with no
            // exact binary form.
            const float y = 0.37f * static_cast<float>(step) - 11.0f;
            // Pointers to members pick the same object out of both sceneries. The label moves
            // before the button it hangs in, so each button move shifts a label that has just been
            // placed.
            for (const auto pick : {&Scenery::label, &Scenery::button, &Scenery::hand}) {
                platform::Transform& moved = (along.*pick)->transform();
                platform::Transform& reference = (whole.*pick)->transform();
                moved.SetPositionY(y);
                // The reference takes the long way: read the world position, replace y and write
                // all three back, which rounds x and z through the parent's scale each time.
                const Vec3 p = reference.position();
                reference.SetPosition({p.x, y, p.z});
                if (readBetween) ReadAll(along);
                ASSERT_EQ(bits(moved.localPosition()), bits(reference.localPosition())) << step;
                ASSERT_EQ(bits(moved.position()), bits(reference.position())) << step;
                // The hand has no rectangle and is skipped here; for the label and the button the
                // anchored position must match as well.
                if (const platform::RectTransform* rect = moved.rect()) {
                    const platform::Vec2 a = rect->anchoredPosition();
                    const platform::Vec2 b = reference.rect()->anchoredPosition();
                    ASSERT_EQ(platform::BitCast<std::uint64_t>(a),
                              platform::BitCast<std::uint64_t>(b))
                        << step;
                }
            }
        }
    }
}

TEST(TransformTest, AChildAddedUnderObjectsAlreadyReadIsPlacedByTheirCurrentValues) {
    GameWorld world;
    Scenery scenery(world.engine);
    ReadAll(scenery);
    GameObject& late = scenery.label->AddChild("late");
    late.transform().AddRect().SetSizeDelta({10, 10});
    const Vec3 before = late.transform().position();
    // A new rectangle that is given only a size sits with its pivot at its parent's centre, where
    // the label's own pivot is.
    EXPECT_EQ(before, scenery.label->transform().position());

    // The screen goes from x = 200 to x = 300 with y unchanged, and all of that shift must reach
    // an object four levels down.
    scenery.screen->transform().SetLocalPosition({300, 400, 0});
    EXPECT_EQ(late.transform().position(), (Vec3{before.x + 100, before.y, 0}));
}

// A tween writes the panel's anchored position every frame; what hangs inside it follows each
// frame, as in a scene built at that frame's value.
TEST(TransformTest, ATweenedAnchoredPositionMovesWhatHangsInsideEveryFrame) {
    // The panel starts at the anchored position (-10, -10) that its insets give. The twelve frames
    // have to be enough for the 0.1 tween to end, as the last check expects its exact target.
    GameWorld world;
    Scenery tweened(world.engine);
    world.engine.tweener()
        .AnchorPosition(tweened.panel->transform(), {60, -80}, 0.1f)
        .SetEase(platform::Ease::Linear);
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        // Read before the frame runs, so the tween's next write always meets values that have
        // already been read.
        const std::vector<Read> reads = ReadAll(tweened);
        Scenery fresh(world.engine);
        fresh.panel->transform().rect()->SetAnchoredPosition(
            tweened.panel->transform().rect()->anchoredPosition());
        EXPECT_EQ(reads, ReadAll(fresh));
        // Both roots go before the frame runs, so the comparison scenes don't pile up in the
        // world.
        world.engine.Destroy(*fresh.screen);
        world.engine.Destroy(*fresh.rig);
        world.driver.RunFrames(1);
    }
    EXPECT_EQ(tweened.panel->transform().rect()->anchoredPosition(), (platform::Vec2{60, -80}));
}

// Effects are kept hidden under their pool and placed when taken out: one taken out after its
// pool moved, or one made where a destroyed one was, is read where it is now.
TEST(TransformTest, PooledAndRemadeObjectsAreReadWhereTheyAreNow) {
    GameWorld world;
    Scenery scenery(world.engine);
    GameObject& effect = scenery.arm->AddChild("effect");
    effect.transform().SetLocalPosition({1, 0, 0});
    // The arm is at (1, 5, 3) with scale 2 from the rig, so the effect shows at (3, 5, 3). The rig
    // then moves by 10 in x while the effect is hidden, and its own scale does not stretch that
    // move.
    const Vec3 shown = effect.transform().position();
    effect.SetActive(false);
    scenery.rig->transform().SetLocalPosition({11, 2, 3});
    effect.SetActive(true);
    EXPECT_EQ(effect.transform().position(), (Vec3{shown.x + 10, shown.y, shown.z}));
    effect.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(effect.transform().position(), (Vec3{0, 0, 0}));

    world.engine.Destroy(effect);
    // The destroyed effect is given a frame to go before another of the same name is made under
    // the same parent.
    world.driver.RunFrames(1);
    scenery.arm->transform().SetLocalScale({3, 3, 3});
    GameObject& remade = scenery.arm->AddChild("effect");
    remade.transform().SetLocalPosition({1, 0, 0});
    // The arm's scale 3 times the rig's 2 makes 6, so one local unit along x is six in the world.
    EXPECT_EQ(remade.transform().position(), (scenery.arm->transform().position() + Vec3{6, 0, 0}));
    EXPECT_EQ(remade.transform().lossyScale(), (Vec3{6, 6, 6}));
}
