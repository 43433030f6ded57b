// The shots drawn as ribbon lines, all pooled: the hero's bullet tracer (a streak cycling four
// flip-book rows), the ray gun's beam, the lightning gun's bolt and its warhead, and the title
// screen's lightning, a bolt that carries no shot. Each line faces the camera and draws its own
// material; the tuned numbers are data/Actors/<template>.json.
#include <string>

#include "audiofx/QFLineRenderer.h"
#include "combat/BulletTracer.h"
#include "combat/InstantRay.h"
#include "combat/LightningBolt.h"
#include "combat/LightningChainWarhead.h"
#include "content/ActorTuning.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace {

using Line = zorvik::QFLineRenderer;

// The ribbon every line shot draws: a mesh of its own on a renderer with the shot's material.
Line* AddLine(engine::GameObject& root, const char* material, Line::NormalType normalType, engine::Space space,
              float width) {
    root.AddComponent<engine::MeshFilter>();
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>(material));
    auto* line = root.AddComponent<Line>();
    line->normalType = normalType;
    line->pointSpace = space;
    line->lineWidthStart = width;
    line->lineWidthEnd = width;
    line->updateSelf = false;
    return line;
}

void BuildBulletTracer(engine::GameObject& root) {
    auto* tracer = root.AddComponent<zorvik::BulletTracer>();
    tracer->lineRenderer = AddLine(root, "BulletTracer", Line::NormalType::StraightBillboard, engine::Space::Self, 0.2f);
    tracer->width = 0.2f;
    tracer->flipBookFrameCount = 4;
    content::ApplyTuning(root, "BulletTracer");
}

void BuildInstantRay(engine::GameObject& root) {
    auto* ray = root.AddComponent<zorvik::InstantRay>();
    ray->lineRenderer = AddLine(root, "InstantRay", Line::NormalType::Billboard, engine::Space::World, 0.3f);
    // Opaque at the muzzle, a little thinner toward the aim point, gone by the end of its life.
    ray->startAlpha = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.25f, 0.0f);
    ray->endAlpha = engine::AnimationCurve::Linear(0.0f, 0.6f, 0.25f, 0.0f);
    ray->lifeTime = 0.25f;
    content::ApplyTuning(root, "InstantRay");
}

// The bolt's flicker: each end pulses on a loop of its own.
void LightningLook(zorvik::LightningBolt& bolt) {
    bolt.flipBookFrameCount = 4;
    bolt.randomiseFrames = true;
    bolt.alphaCurveSampleType = zorvik::LightningBolt::AlphaCurveSampleType::Repeat;
    bolt.startAlpha = engine::AnimationCurve{{0.0f, 1.0f}, {0.05f, 0.4f}, {0.1f, 1.0f}};
    bolt.endAlpha = engine::AnimationCurve{{0.0f, 0.8f}, {0.07f, 0.2f}, {0.14f, 0.8f}};
}

void BuildLightningBolt(engine::GameObject& root) {
    auto* bolt = root.AddComponent<zorvik::LightningBolt>();
    bolt->lineRenderer = AddLine(root, "LightningBolt", Line::NormalType::Billboard, engine::Space::World, 0.6f);
    LightningLook(*bolt);
    content::ApplyTuning(root, "LightningBolt");
}

void BuildTitleLightning(engine::GameObject& root) {
    auto* bolt = root.AddComponent<zorvik::LightningBolt>();
    bolt->lineRenderer = AddLine(root, "TitleLightning", Line::NormalType::Custom, engine::Space::World, 1.2f);
    // Flat on the title, facing the UI camera down its axis.
    bolt->lineRenderer->normal = {0.0f, 0.0f, -1.0f};
    LightningLook(*bolt);
    content::ApplyTuning(root, "TitleLightning");
}

void BuildLightningChainWarhead(engine::GameObject& root) {
    root.AddComponent<zorvik::LightningChainWarhead>();
    content::ApplyTuning(root, "LightningChainWarhead");
}

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration content{"Content.LineShotTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("Projectiles.BulletTracer", BuildBulletTracer);
    engine::Templates::Register("Projectiles.InstantRay", BuildInstantRay);
    engine::Templates::Register("Projectiles.LightningBolt", BuildLightningBolt);
    engine::Templates::Register("Effects.TitleLightning", BuildTitleLightning);
    engine::Templates::Register("Warheads.LightningChain", BuildLightningChainWarhead);
}, -100};

}  // namespace
