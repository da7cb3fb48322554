/*
 * Drives a booted engine frame by frame and checks when component hooks run, when destruction and
 * scene changes take effect, and how pointer input reaches the interface. The builder passed to
 * Boot creates the objects, and Journal components append "name:Hook" entries to the fixture's
 * shared log, so most checks compare that log with an expected order. Boot already runs Awake and
 * OnEnable on active objects, while Start and Update need driver.RunFrames. Tests that care only
 * about later frames therefore clear the log after their setup.
 */
#include <algorithm>

#include "platform/engine/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using platform::Engine;
using platform::GameObject;
using platform::Scene;

namespace {

// Gives the position of the first matching entry, so repeated hooks such as Update are judged by
// their earliest run. An absent entry gives -1, which is lower than every real position.
std::ptrdiff_t IndexOf(const std::vector<std::string>& log, const std::string& entry) {
    auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? -1 : it - log.begin();
}

}  // namespace

TEST_F(EngineFixture, EveryCreationHookRunsBeforeAnyFirstFrame) {
    Boot([&](Engine& e) {
        e.CreateObject("a").AddComponent<Journal>(log, "a");
        e.CreateObject("b").AddChild("c").AddComponent<Journal>(log, "c");
    });
    // Waking goes in two sweeps over the whole scene, not object by object: c has its Awake before
    // a gets OnEnable, so an OnEnable may rely on other objects being awake.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "c:Awake", "a:OnEnable", "c:OnEnable"}));
    driver.RunFrames(1);
    // The cross-object case: c was created after a, yet its Start still comes before a's first
    // Update.
    EXPECT_LT(IndexOf(log, "c:Start"), IndexOf(log, "a:Update"));
    EXPECT_LT(IndexOf(log, "a:Start"), IndexOf(log, "a:Update"));
}

TEST_F(EngineFixture, InactiveObjectsGetNoStartOrUpdateUntilActivated) {
    GameObject* hidden = nullptr;
    Boot([&](Engine& e) {
        hidden = &e.CreateObject("hidden");
        hidden->SetActive(false);
        hidden->AddComponent<Journal>(log, "h");
    });
    driver.RunFrames(3);
    EXPECT_TRUE(log.empty());

    hidden->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"h:Awake", "h:OnEnable"}));
    driver.RunFrames(1);
    hidden->SetActive(false);
    driver.RunFrames(1);
    // Start and Update appear once each, from the single frame run while shown; the frame run
    // after hiding adds neither.
    EXPECT_EQ(log, (std::vector<std::string>{"h:Awake", "h:OnEnable", "h:Start", "h:Update",
                                             "h:OnDisable"}));
}

namespace {

// Frame hooks that come from a base class, not from the type added.
class InheritedJournal : public Journal {
  public:
    using Journal::Journal;
};

}  // namespace

TEST_F(EngineFixture, ComponentsStartOnceReadyAfterQuietFrames) {
    platform::Component* disabled = nullptr;
    Boot([&](Engine& e) {
        e.CreateObject("inherited").AddComponent<InheritedJournal>(log, "i");
        auto& journal = e.CreateObject("disabled").AddComponent<Journal>(log, "d");
        // Only the component is switched off here; its object stays active, unlike in the
        // hidden-object test above.
        journal.SetEnabled(false);
        disabled = &journal;
    });
    driver.RunFrames(3);
    log.clear();

    // Frames in which nothing woke or showed; then one that enables a component.
    disabled->SetEnabled(true);
    driver.RunFrames(2);
    // The first frame starts d before any Update, even that of the older i; then both update in
    // creation order. The second frame adds only the two updates.
    EXPECT_EQ(log, (std::vector<std::string>{"d:OnEnable", "d:Start", "i:Update", "d:Update",
                                             "i:Update", "d:Update"}));
}

// Shown again, an object whose components woke but never started starts them in that frame;
// one whose components have started does not start them twice.
TEST_F(EngineFixture, ShownAgainAfterQuietFramesStartsWhatNeverStarted) {
    GameObject* early = nullptr;
    GameObject* late = nullptr;
    Boot([&](Engine& e) {
        early = &e.CreateObject("early");
        early->AddComponent<Journal>(log, "e");
        late = &e.CreateObject("late");
        late->AddComponent<Journal>(log, "l");
    });
    // Boot has already woken and enabled this one, but no frame has run, so it is hidden with its
    // Start still owed.
    late->SetActive(false);
    driver.RunFrames(1);
    // Hidden one frame later than the other, so its Start has already run and must not come back
    // in the final list.
    early->SetActive(false);
    driver.RunFrames(2);
    log.clear();

    early->SetActive(true);
    late->SetActive(true);
    driver.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"e:OnEnable", "l:OnEnable", "l:Start", "e:Update",
                                             "l:Update"}));
}

TEST_F(EngineFixture, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* parent = nullptr;
    Boot([&](Engine& e) {
        parent = &e.CreateObject("parent");
        parent->AddChild("first");
        parent->AddChild("second").AddComponent<Journal>(log, "second");
        parent->AddChild("third");
    });
    driver.RunFrames(1);

    engine.Destroy(parent->child(1));
    // A walk over the children in the same frame still sees it, in its place.
    ASSERT_EQ(parent->childCount(), 3u);
    EXPECT_EQ(parent->child(1).name(), "second");
    EXPECT_TRUE(parent->child(1).destroyPending());
    // Lookup by name skips a pending object at once, although its parent still lists it.
    EXPECT_EQ(engine.Find("second"), nullptr);

    driver.RunFrames(1);
    // Removal closes the gap: "third" moves from index 2 to index 1.
    ASSERT_EQ(parent->childCount(), 2u);
    EXPECT_EQ(parent->child(0).name(), "first");
    EXPECT_EQ(parent->child(1).name(), "third");
    EXPECT_EQ(log.back(), "second:OnDestroy");
    // The destroyed component got no Update in the frame after Destroy.
    EXPECT_EQ(std::count(log.begin(), log.end(), "second:Update"), 1);
}

TEST_F(EngineFixture, SceneLoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    engine.RegisterScene(
        "Next", [&](Engine& e) { e.CreateObject("next").AddComponent<Journal>(log, "next"); });
    GameObject* keeper = nullptr;
    Boot([&](Engine& e) {
        e.CreateObject("old").AddComponent<Journal>(log, "old");
        keeper = &e.CreateObject("keeper");
        keeper->AddComponent<Journal>(log, "keeper");
    });
    engine.DontDestroyOnLoad(*keeper);
    driver.RunFrames(1);
    log.clear();

    engine.LoadScene("Next");
    // LoadScene only records the request, so the scene made by Boot stays active until the frame
    // ends.
    EXPECT_EQ(engine.activeSceneName(), "Test");
    driver.RunFrames(1);
    EXPECT_EQ(engine.activeSceneName(), "Next");
    EXPECT_EQ(engine.Find("old"), nullptr);
    // Comparing pointers shows that the same object survived, not a rebuilt one of the same name.
    EXPECT_EQ(engine.Find("keeper"), keeper);
    // Presence is checked on its own because the -1 of a missing entry would also satisfy the
    // order check below.
    EXPECT_NE(IndexOf(log, "old:OnDestroy"), -1);
    EXPECT_EQ(IndexOf(log, "keeper:OnDestroy"), -1);
    EXPECT_LT(IndexOf(log, "old:OnDestroy"), IndexOf(log, "next:Awake"));
}

TEST_F(EngineFixture, InstantiatedTemplateWakesAtOnceAndStartsNextFrame) {
    GameObject* holder = nullptr;
    Boot([&](Engine& e) { holder = &e.CreateObject("holder"); });
    driver.RunFrames(1);

    GameObject& root = engine.Instantiate(
        [&](GameObject& r) {
            r.AddComponent<Journal>(log, "root");
            r.AddChild("icon");
            r.AddChild("label").AddComponent<Journal>(log, "label");
        },
        *holder, "cell");
    EXPECT_EQ(&root, &holder->child(0));
    EXPECT_EQ(root.child(1).name(), "label");
    // The log needs no clearing first, since "holder" has no journal. The new subtree wakes before
    // Instantiate returns, in the same two sweeps as at boot, parent before child.
    EXPECT_EQ(log, (std::vector<std::string>{"root:Awake", "label:Awake", "root:OnEnable",
                                             "label:OnEnable"}));
    driver.RunFrames(1);
    EXPECT_NE(IndexOf(log, "label:Start"), -1);
}

TEST_F(EngineFixture, FocusReachesActiveComponentsOnly) {
    Boot([&](Engine& e) {
        e.CreateObject("on").AddComponent<Journal>(log, "on");
        GameObject& off = e.CreateObject("off");
        off.AddComponent<Journal>(log, "off");
        off.SetActive(false);
    });
    log.clear();
    engine.SetFocus(false);
    EXPECT_EQ(log, (std::vector<std::string>{"on:Blur"}));
}

TEST_F(EngineFixture, PressAndReleaseOverAButtonClicksItAndMarksThePointerOverTheInterface) {
    int clicks = 0;
    Boot([&](Engine& e) {
        GameObject& canvas = e.CreateObject("Canvas");
        canvas.AddComponent<platform::Canvas>();
        auto& screen = canvas.transform().AddRect();
        screen.SetSizeDelta({400, 800});
        // Centred on (200, 400), the 400 by 800 canvas spans x 0..400 and y 0..800.
        canvas.transform().SetLocalPosition({200, 400, 0});
        GameObject& button = canvas.AddChild("Sell");
        button.transform().AddRect().SetSizeDelta({100, 50});  // centred: x 150..250, y 375..425
        button.AddComponent<platform::Image>();
        button.AddComponent<platform::Button>().AddListener([&] { ++clicks; });
    });
    driver.Press({200, 400});
    driver.RunFrames(1);
    EXPECT_TRUE(engine.input().pointerOverInterface());
    driver.Release({200, 400});
    driver.RunFrames(1);
    EXPECT_EQ(clicks, 1);

    // x 20 lies left of the button's 150, so this tap must not add a click.
    driver.Tap({20, 20});
    EXPECT_EQ(clicks, 1);
    driver.Press({20, 20});
    driver.RunFrames(1);
    // The point is within the canvas but over no image: an empty canvas area does not count as
    // interface, and the press still reaches the game as a mouse button.
    EXPECT_FALSE(engine.input().pointerOverInterface());
    EXPECT_TRUE(engine.input().GetMouseButtonDown());
}
