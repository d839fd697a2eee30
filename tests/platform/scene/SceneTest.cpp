/*
 * Drives an Engine through scene loads, template instantiation and a scene change that touches the
 * preference store, then checks which objects, components and log messages result. Scenes and
 * templates are registered as in-memory text: a scene is stored under "Scenes/" plus its name and
 * loaded by the bare name, a template is instantiated by its full resource name. LoadScene has
 * taken effect when it returns, while LoadSceneAsync hands back an operation that completes during
 * a later RunFrame, so the order of requests, frames and checks matters. Component types have to
 * be registered with the factory before text naming them is built.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "prefs/TempFolder.h"

using namespace platform;

namespace {

// Registers components and texts but loads no scene, so a test that needs live objects loads one
// itself. GoogleTest makes a new fixture, and with it a new engine, for each test.
class Fixture : public ::testing::Test {
protected:
    Engine engine;
    void SetUp() override {
        engine.GetFactory().Register<Recorder>("Recorder");
        auto& res = engine.GetResources();
        res.AddText("Scenes/First", R"(<scene>
            <object name="Global"><Recorder id="G"/></object>
            <object name="Local"><Recorder id="L"/></object>
        </scene>)");
        res.AddText("Scenes/Second", R"(<scene><object name="Fresh"/></scene>)");
        // SpriteRenderer is not registered here, so the template also relies on the engine knowing
        // it already. Mystery stays unregistered on purpose of the unknown-component check.
        res.AddText("Unit", R"(<object name="Unit" tag="Enemy" position="1 2 3" rotation="0 180 0">
              <SpriteRenderer sprite="Body" color="1 0 0 0.5" spriteScale="2 3"/>
              <Mystery a="1"/>
              <object name="Shadow" position="0 -0.1 0.1" active="false">
                 <SpriteRenderer sprite="Shadow"/>
              </object>
              <object name="AttackParticlePosition"/>
            </object>)");
        // The order gives the scene indices: First is 0 and Second is 1.
        engine.GetScenes().SetBuildList({"First", "Second"});
    }
};

} // namespace

TEST_F(Fixture, AsyncLoadFinishesOnALaterFrameAndKeepsOnlySurvivors) {
    ASSERT_TRUE(engine.GetScenes().LoadScene("First"));
    // Has to be set before the switch is carried out; Local is left unmarked and goes with its
    // scene.
    engine.FindObject("Global")->DontDestroyOnLoad();
    EXPECT_EQ(engine.GetScenes().ActiveSceneIndex(), 0);
    auto op = engine.GetScenes().LoadSceneAsync("Second");
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(engine.FindObject("Local"), nullptr); // nothing happens in the requesting frame
    engine.RunFrame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(engine.GetScenes().ActiveSceneName(), "Second");
    EXPECT_EQ(engine.GetScenes().ActiveSceneIndex(), 1);
    EXPECT_NE(engine.FindObject("Global"), nullptr);
    EXPECT_EQ(engine.FindObject("Local"), nullptr);
    EXPECT_NE(engine.FindObject("Fresh"), nullptr);
}

namespace {

// Leaves a mark under the persistent "Keeper" when its scene is built.
class Spawner : public Component {
public:
    // The mark hangs under an object that outlives the scene, so it would still be found if the
    // scene were built and then replaced at once. Without a Keeper nothing is created.
    void Awake() override {
        if (GameObject* keeper = GetEngine().FindObject("Keeper")) {
            GetEngine().CreateObject("Spawned", keeper);
        }
    }
};

// Asks for the scene "Second" when its own scene is built, as a boot scene moves on.
class MoveOn : public Component {
public:
    void Awake() override { GetEngine().GetScenes().LoadSceneAsync("Second"); }
};

} // namespace

// Of the loads asked for in one frame only the last is made: an earlier asynchronous one is
// dropped, never built, so its creation hooks leave nothing under persistent objects.
TEST(Scenes, LoadsAskedForInOneFrameComeDownToTheLast) {
    struct Case {
        std::string name;
        bool lastIsImmediate;
    };
    const std::vector<Case> cases = {
        {"asynchronous, then asynchronous", false},
        {"asynchronous, then at once", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        // Needed for the absence of "Keeper/Spawned" to mean anything: an unregistered Spawner
        // would be skipped and leave no mark even if its scene were built.
        engine.GetFactory().Register<Spawner>("Spawner");
        auto& res = engine.GetResources();
        res.AddText("Scenes/Start", R"(<scene><object name="Old"/></scene>)");
        res.AddText("Scenes/Spawning", R"(<scene><object name="S"><Spawner/></object></scene>)");
        res.AddText("Scenes/Second", R"(<scene><object name="Fresh"/></scene>)");
        ASSERT_TRUE(engine.GetScenes().LoadScene("Start"));
        engine.CreateObject("Keeper")->DontDestroyOnLoad();
        // Started before the requests, so the message naming the dropped scene is caught whenever
        // it is logged.
        LogCapture log;
        auto dropped = engine.GetScenes().LoadSceneAsync("Spawning");
        // Stays null when the second request is immediate, because LoadScene gives no operation to
        // wait on.
        std::shared_ptr<AsyncOperation> last;
        if (c.lastIsImmediate) {
            ASSERT_TRUE(engine.GetScenes().LoadScene("Second"));
        } else {
            last = engine.GetScenes().LoadSceneAsync("Second");
        }
        // The second frame shows that the dropped load was not merely put off by one frame.
        for (int frame = 0; frame < 2; ++frame) {
            engine.RunFrame();
            EXPECT_EQ(engine.GetScenes().ActiveSceneName(), "Second");
            EXPECT_NE(engine.FindObject("Fresh"), nullptr);
            EXPECT_EQ(engine.FindObject("Keeper/Spawned"), nullptr);
            EXPECT_EQ(engine.FindObject("S"), nullptr);
        }
        // A routine waiting on the dropped load still goes on, and learns it did not happen.
        EXPECT_TRUE(dropped->IsDone());
        EXPECT_TRUE(dropped->Failed());
        if (last) {
            EXPECT_TRUE(last->IsDone());
            EXPECT_FALSE(last->Failed());
        }
        EXPECT_TRUE(log.Contains("Spawning"));
    }
}

// The loaded scene's own request comes after the load, so it is kept.
TEST(Scenes, ALoadAskedForByTheLoadedScenesAwakeIsKept) {
    Engine engine;
    engine.GetFactory().Register<MoveOn>("MoveOn");
    engine.GetResources().AddText("Scenes/Boot",
                                  R"(<scene><object name="B"><MoveOn/></object></scene>)");
    engine.GetResources().AddText("Scenes/Second", R"(<scene><object name="Fresh"/></scene>)");
    // The Awake of MoveOn runs inside this call, so the request for Second is already pending when
    // it returns and the next frame carries it out.
    ASSERT_TRUE(engine.GetScenes().LoadScene("Boot"));
    engine.RunFrame();
    EXPECT_EQ(engine.GetScenes().ActiveSceneName(), "Second");
}

TEST_F(Fixture, LoadOfAMissingSceneFailsAndDestroysNothing) {
    ASSERT_TRUE(engine.GetScenes().LoadScene("First"));
    LogCapture log;
    auto op = engine.GetScenes().LoadSceneAsync("Nowhere");
    // The request itself still returns an operation; the failure shows on it after this frame.
    engine.RunFrame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_NE(engine.FindObject("Local"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(Fixture, TemplateBuildsChildrenComponentsAndSettings) {
    LogCapture log;
    GameObject* u = engine.Instantiate("Unit");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->GetTag(), "Enemy");
    // The numbers are read in order: position "1 2 3" gives z 3, and further down color "1 0 0
    // 0.5" gives alpha 0.5 and spriteScale "2 3" gives y 3.
    EXPECT_FLOAT_EQ(u->GetTransform().GetPosition().z, 3.0f);
    EXPECT_NEAR(u->GetTransform().GetLocalEulerAngles().y, 180.0f, 1e-3);
    auto* r = u->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetSprite(), "Body");
    EXPECT_FLOAT_EQ(r->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(r->GetSpriteScale().y, 3.0f);
    ASSERT_EQ(u->GetChildCount(), 2u);
    // FindChild also finds inactive children; this one has active="false".
    GameObject* shadow = u->FindChild("Shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->IsActiveSelf());
    EXPECT_NE(shadow->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_NE(u->FindChild("AttackParticlePosition"), nullptr);
    // The unknown component is reported with the file and the rest is still built.
    EXPECT_TRUE(log.Contains("Mystery"));
    EXPECT_TRUE(log.Contains("Unit"));
    EXPECT_EQ(engine.Instantiate("NoSuchTemplate"), nullptr);
}

TEST_F(Fixture, TemplateAwakeRunsAfterTheWholeTreeIsBuilt) {
    // In the template the Seeker stands before Kid. If Awake ran as soon as the component was
    // added, Kid would not exist yet and sawChild would stay false.
    struct Seeker : Component {
        bool sawChild = false;
        void Awake() override { sawChild = GetGameObject().FindChild("Kid") != nullptr; }
    };
    engine.GetFactory().Register<Seeker>("Seeker");
    engine.GetResources().AddText("T",
                                  R"(<object name="P"><Seeker/><object name="Kid"/></object>)");
    GameObject* p = engine.Instantiate("T");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GetComponent<Seeker>()->sawChild);
}

// Writes only append to the store's log; a scene change, where a pause costs no battle frame,
// folds it into the file.
TEST(SceneChange, FoldsTheStoresLogIntoItsFile) {
    // Declared first and so destroyed last, after the engine that holds the store open in this
    // folder.
    platform::test::TempFolder temp;
    const std::filesystem::path file = temp.Path() / "prefs.sqlite";
    EngineOptions options;
    options.prefs = SqlitePreferenceStore::Open(file);
    ASSERT_NE(options.prefs, nullptr);
    Engine engine(std::move(options));
    engine.GetResources().AddText("Scenes/Next", "<scene><object name=\"A\"/></scene>");
    // Twenty different keys with 1000 characters each, so no write replaces another and at least
    // 20,000 bytes must be kept.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(engine.GetPrefs().SetString("key" + std::to_string(i), std::string(1000, 'v')));
    }
    // Measured while the writes still sit in the log. After the load the file must have grown by
    // more than the values alone, since keys take room too.
    const auto before = std::filesystem::file_size(file);
    ASSERT_TRUE(engine.GetScenes().LoadScene("Next"));
    EXPECT_GT(std::filesystem::file_size(file), before + 20 * 1000);
}

TEST(Resources, RefusesPathsOutsideTheRoot) {
    EXPECT_FALSE(Resources::IsSafePath("../etc/passwd"));
    EXPECT_FALSE(Resources::IsSafePath("/etc/passwd"));
    // Goes down one level and up two, so it ends outside the root although it starts inside.
    EXPECT_FALSE(Resources::IsSafePath("Config/../../x"));
    EXPECT_TRUE(Resources::IsSafePath("Config/MonsterConfig"));
    Resources r("/tmp");
    // A refused path comes back as an empty optional, not as an exception.
    EXPECT_FALSE(r.LoadText("../etc/passwd").has_value());
}
