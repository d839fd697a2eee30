// The shipped unit templates against the shipped unit table and clips: every record's template
// has the parts the registry and the unit base use, and every kind that is built makes a unit
// from its shipped record.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "battle/BattleLayers.h"
#include "battle/MonsterBase.h"
#include "battle/NPCManager.h"
#include "core/Globals.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/anim/SpriteAnimator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/DataCenter.h"
#include "tables/DataTableManager.h"
#include "tables/MonsterConfig.h"

namespace {

// Runs the shipped resources in a real engine, with only the Globals handles set that these tests
// need. Globals is process-wide, so it is reset before it is filled and again in the destructor.
class ShippedUnits : public ::testing::Test {
protected:
    // The engine is built before the body runs. The registry and units pointers are borrowed from
    // components on the global object and must not outlive the engine.
    ShippedUnits() : engine(Options()) {
        // The second test asks this factory which monster classes are registered, so registration
        // has to come before any lookup.
        RegisterGameComponents(engine.GetFactory());
        platform::GameObject* global = engine.CreateObject("GlobalScripts");
        Globals& g = Globals::Instance();
        g = Globals();
        g.MDataTableManager = global->AddComponent<DataTableManager>()->GetWeak<DataTableManager>();
        g.MDataCenter = global->AddComponent<DataCenter>()->GetWeak<DataCenter>();
        auto* scenes = global->AddComponent<ScenesManager>();
        scenes->SetSceneID(0); // the tutorial: no purchase gate
        g.MScenesManager = scenes->GetWeak<ScenesManager>();
        registry = global->AddComponent<NPCManager>();
        g.MNPCManager = registry->GetWeak<NPCManager>();
        units = g.MDataTableManager.Get()->GetConfig<MonsterConfig>();
    }
    // A destructor body runs before the members are destroyed, so the handles are cleared while
    // the engine still exists.
    ~ShippedUnits() override { Globals::Instance() = Globals(); }

    // Static because it is called from the initializer list, before the fixture's members exist.
    static platform::EngineOptions Options() {
        platform::EngineOptions o;
        o.resourceRoot = CD_SOURCE_RESOURCES;
        return o;
    }

    platform::Engine engine;
    NPCManager* registry = nullptr;
    MonsterConfig* units = nullptr;
};

TEST_F(ShippedUnits, EveryRecordsTemplateHasWhatUnitsUse) {
    ASSERT_NE(units, nullptr);
    // The exact count also stops an empty table from passing the loop below unchecked. A record
    // added to or removed from the shipped table needs this number changed too.
    ASSERT_EQ(units->Count(), 28u);
    for (const auto& [id, ms] : units->Records()) {
        SCOPED_TRACE(ms.prefabName);
        platform::GameObject* o = engine.Instantiate("Monster/" + ms.prefabName);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetName(), ms.prefabName);
        EXPECT_NE(o->GetComponent<platform::SpriteRenderer>(), nullptr);
        EXPECT_NE(o->GetComponent<platform::SpriteAnimator>(), nullptr);
        EXPECT_NE(o->GetComponent<platform::Rigidbody>(), nullptr);
        auto* body = o->GetComponent<platform::BoxCollider>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->IsTrigger());
        // The attack range is a separate child named after the unit, so renaming a prefab means
        // renaming this child and the clips as well.
        platform::GameObject* rangeObject = o->FindChild(ms.prefabName + "Collider");
        ASSERT_NE(rangeObject, nullptr);
        auto* range = rangeObject->GetComponent<platform::BoxCollider>();
        ASSERT_NE(range, nullptr);
        EXPECT_TRUE(range->IsTrigger());
        // An attack range of 3 expects a centre at x = -1.5, so a box 3 wide reaches from -3 to 0
        // on the collider's own axis.
        EXPECT_NEAR(range->GetCenter().x, -ms.attackRange / 2, 1e-3); // the range lies ahead
        for (const char* child : {"AttackParticlePosition", "BeAttackParticlePosition", "Shadow"}) {
            EXPECT_NE(o->FindChild(child), nullptr) << child;
        }
        const platform::ClipLibrary& clips = engine.GetClips();
        for (const char* clip : {"Run", "Idle", "Attack", "Skill"}) {
            EXPECT_NE(clips.Find(ms.prefabName + clip), nullptr) << clip;
        }
        const platform::AnimationClip* attack = clips.Find(ms.prefabName + "Attack");
        ASSERT_NE(attack, nullptr);
        EXPECT_EQ(attack->wrap, platform::WrapMode::Once); // its end delivers the hit
        engine.DestroyImmediate(o);
    }
}

TEST_F(ShippedUnits, EveryBuiltKindMakesAUnitFromItsRecord) {
    bool footmanMade = false;
    for (const auto& [id, ms] : units->Records()) {
        if (!engine.GetFactory().Has(ms.monsterClass)) {
            continue; // not built yet: listed in tools/check-content.pending
        }
        SCOPED_TRACE(ms.monsterClass);
        // Both sides are built because the layer of the range collider depends on the side.
        for (bool isActor : {true, false}) {
            platform::GameObject* o = registry->CreateNPC(ms, isActor);
            ASSERT_NE(o, nullptr);
            auto* m = o->GetComponent<MonsterBase>();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->MonsterName(), ms.prefabName);
            auto* range =
                o->FindChild(ms.prefabName + "Collider")->GetComponent<platform::BoxCollider>();
            // The template test checks the centre of the range, and this one checks its width on
            // the finished unit.
            EXPECT_FLOAT_EQ(range->GetSize().x, ms.attackRange);
            EXPECT_EQ(range->GetLayer(), BattleLayers::Side(isActor));
        }
        // Without this flag, a factory that knew none of the classes would skip every record and
        // the test would pass.
        footmanMade = footmanMade || ms.monsterClass == "FootmanMonster";
    }
    EXPECT_TRUE(footmanMade); // the loop reached the built kinds
    engine.RunFrame();        // every unit's first frame
}

} // namespace
