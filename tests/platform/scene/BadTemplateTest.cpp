/*
 * Builds objects and scenes from faulty XML and checks that the engine keeps what it can, logs a
 * known number of lines and stops at its limits. Templates are added to the engine's resources as
 * text, then built through Instantiate or LoadScene while a LogCapture collects the messages. Two
 * different limits are tested: how deep objects may nest inside one template, and how many
 * templates may be under construction at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestComponents.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

// Each object holds a SpriteRenderer and the next object, so depth 2 gives L0 with L1 inside it.
// The closing tags come in a second loop because all the objects stay open until the innermost is
// written.
std::string Nested(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) {
        xml += "<object name=\"L" + std::to_string(i) + "\"><SpriteRenderer/>";
    }
    for (int i = 0; i < depth; ++i) {
        xml += "</object>";
    }
    return xml;
}

// Counts levels including the object itself: an object without children is 1, and a parent with
// one such child is 2.
int Depth(const GameObject& o) {
    int deepest = 0;
    for (const auto& c : o.GetChildren()) {
        deepest = std::max(deepest, Depth(*c));
    }
    return deepest + 1;
}

} // namespace

// Of 5000 nested objects the outer 64 are built and the rest are cut off with a single error, not
// one per missing object.
TEST(BadTemplate, DeepNestingIsCutAtTheLimitWithOneLine) {
    Engine engine;
    engine.GetResources().AddText("Deep", Nested(5000));
    LogCapture log;
    GameObject* root = engine.Instantiate("Deep");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Depth(*root), TemplateBuilder::MaxTemplateDepth);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Deep: objects nested more than 64 deep are left out"));
    // The cut tree must also live through a frame and be torn down completely. The second RunFrame
    // is needed because Destroy takes effect at the end of a frame; after it no component may be
    // left.
    engine.RunFrame();
    engine.Destroy(root);
    engine.RunFrame();
    EXPECT_EQ(engine.GetObjects().ComponentCount(), 0u);
}

// The limit itself is allowed: exactly MaxTemplateDepth levels give a whole tree and no error,
// which guards against being off by one.
TEST(BadTemplate, NestingUpToTheLimitIsBuiltWhole) {
    Engine engine;
    engine.GetResources().AddText("Deep", Nested(TemplateBuilder::MaxTemplateDepth));
    LogCapture log;
    GameObject* root = engine.Instantiate("Deep");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Depth(*root), TemplateBuilder::MaxTemplateDepth);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(BadTemplate, TemplateThatBuildsItselfStopsAtTheNestingLimitWithOneLine) {
    // A component that builds a template named in its settings, in Configure or in Awake.
    struct Spawner : Component {
        std::string path;
        // Set in Configure and read in Awake, so it relies on Configure running first. Exactly one
        // of the two then builds the template.
        bool inConfigure = false;
        void Configure(const Settings& s) override {
            path = s.GetString("template");
            inConfigure = s.GetBool("inConfigure");
            if (inConfigure) {
                // Passing this object as the parent chains the copies one below another, which is
                // why Depth can count how many were built.
                GetEngine().Instantiate(path, &GetGameObject());
            }
        }
        void Awake() override {
            if (!inConfigure) {
                GetEngine().Instantiate(path, &GetGameObject());
            }
        }
    };
    // "false" builds the next copy from Awake and "true" from Configure, so the limit has to hold
    // on both routes. Each copy asks for just one more, so after 32 nested builds a single request
    // is refused, the chain unwinds and one error is logged.
    for (const char* when : {"false", "true"}) {
        Engine engine;
        engine.GetFactory().Register<Spawner>("Spawner");
        engine.GetResources().AddText(
            "Loop", std::string(R"(<object name="Loop"><Spawner template="Loop" inConfigure=")") +
                        when + R"("/></object>)");
        LogCapture log;
        GameObject* root = engine.Instantiate("Loop");
        ASSERT_NE(root, nullptr) << when;
        EXPECT_EQ(Depth(*root), TemplateBuilder::MaxBuildNesting) << when;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << when;
        EXPECT_TRUE(log.Contains("Loop not built: 32 templates are already being built")) << when;
        engine.RunFrame();
    }
}

// The unknown component is skipped on its own: its object, the component after it and the child
// object are still built. The same is checked for a scene, where First exists without its
// Teleporter and Second is complete.
TEST(BadTemplate, UnknownComponentTypeIsOneLineAndTheRestIsBuilt) {
    Journal j;
    Engine engine;
    engine.GetFactory().Register<Recorder>("Recorder");
    engine.GetResources().AddText("Monster/Odd", R"(<object name="Odd">
        <Teleporter range="3"/>
        <SpriteRenderer sprite="Body"/>
        <object name="Kid"><Recorder id="K"/></object>
    </object>)");
    engine.GetResources().AddText("Scenes/Odd", R"(<scene>
        <object name="First"><Teleporter/></object>
        <object name="Second"><SpriteRenderer sprite="Two"/></object>
    </scene>)");
    LogCapture log;
    GameObject* odd = engine.Instantiate("Monster/Odd");
    ASSERT_NE(odd, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text,
              "Monster/Odd: unknown component type \"Teleporter\" on object Odd");
    ASSERT_NE(odd->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(odd->GetComponent<SpriteRenderer>()->GetSprite(), "Body");
    ASSERT_NE(odd->FindChild("Kid"), nullptr);
    EXPECT_NE(odd->FindChild("Kid")->GetComponent<Recorder>(), nullptr);

    // Drops the template's line so that the count below covers the scene alone.
    log.Clear();
    ASSERT_TRUE(engine.GetScenes().LoadScene("Odd"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Scenes/Odd: unknown component type \"Teleporter\" on object First"));
    EXPECT_NE(engine.FindObject("First"), nullptr);
    ASSERT_NE(engine.FindObject("Second"), nullptr);
    EXPECT_NE(engine.FindObject("Second")->GetComponent<SpriteRenderer>(), nullptr);
}

// Each template has two faults, one object attribute and a color with nan in it, hence two errors,
// each naming its element. A fault resets the whole value, so "1 2 inf" gives a position of 0 0 0
// and does not keep the 1 and 2. 1e39 is a finite number in the text but too large for a float.
TEST(BadTemplate, UnreadableObjectAttributesAreLoggedAndTakeTheirDefaults) {
    struct Case {
        const char* attribute;
    };
    const Case cases[] = {
        {R"(position="nan 0 0")"},   {R"(position="1 2 inf")"}, {R"(rotation="0 -inf 0")"},
        {R"(scale="1e39 1 1")"},     {R"(scale="one")"},        {R"(active="maybe")"},
        {R"(position="1 2 3 4 5")"},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.GetResources().AddText("T", std::string("<object name=\"T\" ") + c.attribute +
                                               "><SpriteRenderer color=\"1 nan 1 1\"/></object>");
        LogCapture log;
        GameObject* t = engine.Instantiate("T");
        ASSERT_NE(t, nullptr) << c.attribute;
        EXPECT_EQ(log.Count(LogLevel::Error), 2u) << c.attribute;
        EXPECT_TRUE(log.Contains("T <object>")) << c.attribute;
        EXPECT_TRUE(log.Contains("T <SpriteRenderer>")) << c.attribute;
        EXPECT_TRUE(t->IsActiveSelf()) << c.attribute;
        EXPECT_EQ(t->GetTransform().GetLocalPosition(), glm::vec3(0.0f)) << c.attribute;
        EXPECT_EQ(t->GetTransform().GetLocalScale(), glm::vec3(1.0f)) << c.attribute;
        EXPECT_EQ(t->GetTransform().GetLocalEulerAngles(), glm::vec3(0.0f)) << c.attribute;
        EXPECT_EQ(t->GetComponent<SpriteRenderer>()->GetColor(), glm::vec4(1.0f)) << c.attribute;
    }
}

// A template that cannot be built must give null, leave no root object behind and log its reason.
// Text that fails to parse logs two errors, the XML one among them, while a missing resource or a
// document without an object logs one.
TEST(BadTemplate, MissingUnparsableOrEmptyTemplatesAnswerNoneWithTheirReason) {
    struct Case {
        const char* text; // none: no such resource
        const char* reason;
        size_t lines;
    };
    const Case cases[] = {
        {nullptr, "Template T could not be loaded", 1},
        {"<object name=\"x\"><SpriteRenderer></object>", "Resource T: XML error at offset", 2},
        {"", "Resource T: XML error at offset 0: No document element found", 2},
        {"<scene/>", "Template T has no <object> element", 1},
    };
    for (const Case& c : cases) {
        Engine engine;
        // Null skips AddText, so the resource does not exist; an empty string is added and then
        // fails to parse at offset 0. The two must stay distinct, as they log different reasons.
        if (c.text) {
            engine.GetResources().AddText("T", c.text);
        }
        LogCapture log;
        EXPECT_EQ(engine.Instantiate("T"), nullptr) << c.reason;
        EXPECT_EQ(log.Count(LogLevel::Error), c.lines) << c.reason;
        EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
        EXPECT_TRUE(engine.Roots().empty()) << c.reason;
    }
}

// The misspelt element and the component placed directly under the scene cost one error each. The
// XML comment must not be counted, and the object after them is still built as the only root.
TEST(BadTemplate, SceneElementsThatAreNotObjectsAreLoggedAndLeftOut) {
    Engine engine;
    engine.GetResources().AddText("Scenes/Typo", R"(<scene>
        <objet name="Lost"/>
        <SpriteRenderer sprite="Loose"/>
        <!-- a comment -->
        <object name="Kept"/>
    </scene>)");
    LogCapture log;
    ASSERT_TRUE(engine.GetScenes().LoadScene("Typo"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Scenes/Typo: <objet> is not an <object>; left out"));
    EXPECT_TRUE(log.Contains("Scenes/Typo: <SpriteRenderer> is not an <object>; left out"));
    ASSERT_EQ(engine.Roots().size(), 1u);
    EXPECT_EQ(engine.Roots()[0]->GetName(), "Kept");
}

// The list mixes both line endings, a comment, a blank line and a trailing space after Login, none
// of which may reach the names. The repeated SceneStart takes no place of its own, so Battle has
// index 2; counting the repeat would make it 3.
TEST(BadTemplate, BuildListKeepsTheFirstIndexOfATwiceNamedScene) {
    Engine engine;
    engine.GetResources().AddText("Scenes/BuildList",
                                  "SceneStart\r\n# comment\n\nLogin \nSceneStart\nBattle\n");
    LogCapture log;
    engine.GetScenes().LoadBuildList();
    EXPECT_EQ(engine.GetScenes().BuildList(),
              (std::vector<std::string>{"SceneStart", "Login", "Battle"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("SceneStart twice"));
    EXPECT_EQ(engine.GetScenes().IndexOf("Battle"), 2);
}
