#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"

namespace {

using platform::Engine;
using platform::GameObject;

// A chain root → middle → leaf, each with its own flag set as the case says before one
// object's flag changes.
struct ActivityCase {
    const char* name;
    bool middleActive;
    bool leafActive;
    bool rootActive;  // set last
    bool middleExpected;
    bool leafExpected;
};

class HierarchyActivity : public EngineFixture,
                          public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(HierarchyActivity, FollowsEveryParentsFlag) {
    const ActivityCase& c = GetParam();
    GameObject* root = nullptr;
    Boot([&](Engine& e) { root = &e.CreateObject("root"); });
    GameObject& middle = root->AddChild("middle");
    GameObject& leaf = middle.AddChild("leaf");
    middle.SetActive(c.middleActive);
    leaf.SetActive(c.leafActive);
    root->SetActive(c.rootActive);
    EXPECT_EQ(middle.activeInHierarchy(), c.middleExpected);
    EXPECT_EQ(leaf.activeInHierarchy(), c.leafExpected);
    // A child made now takes its parent's state.
    EXPECT_EQ(leaf.AddChild("late").activeInHierarchy(), c.leafExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HierarchyActivity,
    ::testing::Values(ActivityCase{"AllShown", true, true, true, true, true},
                      ActivityCase{"RootHidden", true, true, false, false, false},
                      ActivityCase{"MiddleHiddenRootShown", false, true, true, false, false},
                      ActivityCase{"LeafHiddenRootShown", true, false, true, true, false},
                      ActivityCase{"LeafHiddenRootHidden", true, false, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Hiding then showing the root again must not wake a leaf whose own flag is off.
TEST_F(EngineFixture, ShowingAParentAgainKeepsAChildThatIsHiddenItselfAsleep) {
    GameObject* root = nullptr;
    GameObject* leaf = nullptr;
    Boot([&](Engine& e) {
        root = &e.CreateObject("root");
        leaf = &root->AddChild("leaf");
        leaf->AddComponent<Journal>(log, "leaf");
        leaf->SetActive(false);
    });
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(log.empty());
    leaf->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf:Awake", "leaf:OnEnable"}));
}

class Marker : public platform::Component {};

// A lookup that found nothing must not hide a component added afterwards, nor keep one whose
// object is being torn down.
TEST_F(EngineFixture, ComponentLookupsFollowComponentsAddedAndTornDown) {
    GameObject* holder = nullptr;
    Boot([&](Engine& e) { holder = &e.CreateObject("holder"); });
    EXPECT_EQ(holder->GetComponent<Marker>(), nullptr);
    Marker& marker = holder->AddComponent<Marker>();
    EXPECT_EQ(holder->GetComponent<Marker>(), &marker);
    EXPECT_EQ(holder->GetComponent<platform::Component>(), &marker);
    EXPECT_EQ(holder->GetComponent<Journal>(), nullptr);

    Journal& journal = holder->AddComponent<Journal>(log, "journal");
    EXPECT_EQ(holder->GetComponent<Journal>(), &journal);

    // Looks its object's journal up while being torn down, after the journal was.
    struct Looker : platform::Component {
        explicit Looker(Journal*& out) : found(out) {}
        void OnDestroy() override { found = gameObject().GetComponent<Journal>(); }
        Journal*& found;
    };
    Journal* foundAtTeardown = &journal;
    holder->AddComponent<Looker>(foundAtTeardown);
    engine.Destroy(*holder);
    driver.RunFrames(1);
    EXPECT_EQ(foundAtTeardown, nullptr);
}

}  // namespace
