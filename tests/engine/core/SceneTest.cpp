#include <gtest/gtest.h>

#include <string>

#include "Recorder.h"
#include "SceneHarness.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"

namespace {

using engine::GameObject;

// A long-lived component in the usual form: the first copy becomes the
// instance and survives scene loads; any later copy removes itself.
class SessionRoot : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<SessionRoot>> Instance{};
    static inline engine::ProcessStatic<int> created{0};

protected:
    void Start() override {
        ++created.Get();
        if (!Instance.Get()) {
            Instance = engine::Ref<SessionRoot>(this);
        } else {
            engine::Destroy(&Owner());
        }
        engine::DontDestroyOnLoad(&Owner());
    }
};

// Reads in Awake a reference the scene builder sets only after adding it.
class WiredInBuilder : public engine::Component {
public:
    GameObject* target = nullptr;
    bool sawTarget = false;

protected:
    void Awake() override { sawTarget = target != nullptr; }
};

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        auto& scenes = harness.Runtime().Scenes();
        scenes.Register(0, "Splash", [] { GameObject::Create("root")->AddComponent<SessionRoot>(); });
        scenes.Register(1, "MainMenu",
                        [this] { GameObject::Create("menu")->AddComponent<testsupport::Recorder>(journal); });
        scenes.Register(2, "Wired", [] {
            GameObject* object = GameObject::Create("wired");
            object->AddComponent<WiredInBuilder>()->target = object;
        });
    }
    testsupport::SceneHarness harness;
    std::vector<std::string> journal;
};

TEST_F(SceneFixture, PersistentObjectsSurviveAndLaterDuplicatesRemoveThemselves) {
    engine::LogCapture log;
    harness.Boot(0);
    harness.Frame();
    engine::LoadScene(1);
    EXPECT_EQ(harness.Runtime().Scenes().ActiveSceneIndex(), 0) << "a load waits for the end of the frame";
    harness.Frame();
    EXPECT_EQ(harness.Runtime().Scenes().ActiveSceneName(), "MainMenu");
    ASSERT_TRUE(SessionRoot::Instance.Get());
    GameObject* original = &SessionRoot::Instance.Get()->Owner();

    harness.Frames(2);
    engine::LoadScene(0);
    harness.Frames(3);
    EXPECT_EQ(journal.back(), "menu.OnDestroy") << "scene objects go with their scene";
    EXPECT_EQ(SessionRoot::created.Get(), 2);
    ASSERT_EQ(harness.Runtime().Roots().size(), 1u);
    EXPECT_EQ(harness.Runtime().Roots().front().get(), original);
    EXPECT_EQ(log.Lines().front(), "Scene 0 (Splash) loaded at 0.00s");
    EXPECT_TRUE(log.Contains("Scene 1 (MainMenu) loaded at 0.02s"));
}

TEST_F(SceneFixture, AScenesObjectsWakeOnlyOnceTheSceneIsBuilt) {
    harness.Boot(2);
    EXPECT_TRUE(harness.Find("wired")->GetComponent<WiredInBuilder>()->sawTarget);
}

TEST_F(SceneFixture, UnknownScenesAreRefusedWithOneLine) {
    engine::LogCapture log;
    harness.Boot(0);
    engine::LoadScene(7);
    harness.Frame();
    EXPECT_EQ(harness.Runtime().Scenes().ActiveSceneIndex(), 0);
    EXPECT_EQ(log.Count("Scene 7 is not in the build"), 1);
}

// A restart is a fresh install on the same program: the persistent session root goes and is built again by the
// first scene, the run's fields start over, and the program's own wiring (set once from the command line) stays.
TEST_F(SceneFixture, ARestartRebuildsTheGameFromTheFirstSceneOnTheSameWiring) {
    static engine::ProcessStatic<int> chosenLevel{1};
    static engine::ProcessStatic<std::string, engine::StaticScope::Program> dataFolder{"data"};
    harness.Boot(0);
    harness.Frame();
    engine::LoadScene(1);
    harness.Frames(2);
    chosenLevel = 7;
    dataFolder = "/opt/game/data";

    harness.Runtime().Restart(0);
    EXPECT_TRUE(SessionRoot::Instance.Get()) << "nothing changes before the end of the frame";
    harness.Frames(2);

    EXPECT_EQ(journal.back(), "menu.OnDestroy");
    EXPECT_EQ(harness.Runtime().Scenes().ActiveSceneName(), "Splash");
    // Only the new session root: the old one would still stand beside it had it been kept.
    ASSERT_EQ(harness.Runtime().Roots().size(), 1u);
    ASSERT_TRUE(SessionRoot::Instance.Get());
    EXPECT_EQ(SessionRoot::created.Get(), 1) << "counted from zero again";
    EXPECT_EQ(chosenLevel.Get(), 1);
    EXPECT_EQ(dataFolder.Get(), "/opt/game/data");
}

engine::ProcessStatic<int> levelIndex{1};
engine::ProcessStatic<engine::Event<int>> scoreEvent{};

void Ignore(int) {}

TEST(ProcessStatics, OneResetRestoresEveryStatic) {
    levelIndex = 9;
    scoreEvent->Add(&Ignore);
    SessionRoot::created = 5;
    engine::ProcessStatics::ResetAll();
    EXPECT_EQ(levelIndex.Get(), 1);
    EXPECT_FALSE(scoreEvent->HasHandlers());
    EXPECT_EQ(SessionRoot::created.Get(), 0);
}

}  // namespace
