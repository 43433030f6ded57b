// The sounds and effects that scenery carries: a crate that knocks when it lands and one that
// splashes into a tank, a beacon that hums when it comes into view, sparks, blinks and glares, a
// see-through pane that shots pass, a scrolling water surface, a wireframe sign, embers that keep
// real time, the hero's jump streak and a menu's whoosh. Levels place them and set their numbers.
#include "content/SceneEffectTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "audiofx/AnimatedWireFrameMaterial.h"
#include "audiofx/ClearParticlesOnTrasitionOff.h"
#include "audiofx/CollisionEffect.h"
#include "audiofx/FlipBookAnimation.h"
#include "audiofx/FlipBookMaterialTexture.h"
#include "audiofx/LensFlareFastFade.h"
#include "audiofx/ProxySoundClips.h"
#include "audiofx/RealTimeParticles.h"
#include "audiofx/ScrollUVs.h"
#include "audiofx/SharedMaterialAnimator.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffect.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/TrailManager.h"
#include "content/ObjectBuilders.h"
#include "core/runtime/RecycleObject.h"
#include "core/save/Constants.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "ui/menus/UIMenu.h"

namespace {

using zorvik::PlayWhen;
using zorvik::SoundEffectDefinition;

// Fills the resource tables with clips, sound definitions and textures, and the template table
// with builders that assemble scenery from them. Almost everything is joined by name: a builder
// loads "SoundClips/...", "Textures/..." or another template by the same text under which the
// registration code stored it, so a changed name must be changed on both sides. Resources are
// registered before the templates whose builders load them. Looping animations drive component
// fields, and the components in turn are given the renderer or material to act on. Three public
// functions attach the jump streak and the menu sound to objects built elsewhere.
struct ClipEntry {
    const char* name;
    float length;
};

// Each name is both the clip's own name and its key in the "SoundClips" table, which is what
// Clip() looks up. A new sound needs a row here before a builder can ask for it.
constexpr ClipEntry kClips[] = {
    {"CrateKnock1", 0.30f}, {"CrateKnock2", 0.25f}, {"BeaconHum", 3.00f}, {"SirenStart", 1.50f},
    {"SirenLoop", 2.00f},   {"SirenEnd", 0.80f},    {"MenuWhoosh", 0.40f},
};

// Used both to register the frame textures and to load them in BuildBeacon, so the two loops can't
// disagree on how many there are.
constexpr int kBeaconFrames = 4;

engine::AudioClip* Clip(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + name);
}

// The key carries a "SceneEffects" prefix to keep these materials apart from others of the same
// plain name, while the material itself gets the plain name. The factory captures `name` by
// reference, so it may run only while this call lasts.
engine::Material* SceneryMaterial(const std::string& name) {
    return content::Shared<engine::Material>("SceneEffects" + name,
                                             [&name] { return engine::World::CreateAsset<engine::Material>(name); });
}

// Returns the renderer so that a caller can hand it to a component that animates it, as
// BuildBeacon does twice.
engine::MeshRenderer* Shown(engine::GameObject& object, const std::string& material) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(SceneryMaterial(material));
    return renderer;
}

// A one-state controller that loops `clip`.
void Loop(engine::GameObject& object, engine::AnimationClip* clip) {
    // The clip's name becomes the state's name too, and the default state must use that same name.
    // Repetition comes from the clip, which both callers create as looping; nothing here turns it
    // on.
    engine::AnimatorController* controller = engine::AnimatorController::Create(clip->GetName() + "Controller");
    controller->AddState(0, clip->GetName(), clip);
    controller->SetDefaultState(0, clip->GetName());
    object.AddComponent<engine::Animator>()->SetController(controller);
}

void RegisterSounds() {
    // The factory captures a copy of the row, so it holds its own name pointer and length and does
    // not depend on the loop.
    for (const ClipEntry& entry : kClips)
        engine::Resources::Register("SoundClips", entry.name, [entry]() -> std::unique_ptr<engine::Object> {
            return std::make_unique<engine::AudioClip>(entry.name, entry.length);
        });
    // Registers one sound definition. The factory keeps copies of the pointers, which is sound
    // because callers pass string literals that last as long as the program. `tune` is a plain
    // function pointer, so the lambdas given to it can't capture anything.
    const auto define = [](const char* name, const char* group, const char* clip, void (*tune)(SoundEffectDefinition&)) {
        engine::Resources::Register("SoundDefinitions", name, [=]() -> std::unique_ptr<engine::Object> {
            auto definition = std::make_unique<SoundEffectDefinition>(name);
            // Without a main mixer the definition is still made; it just keeps the group it was
            // constructed with.
            if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
                definition->audioMixerGroup = mixer->FindGroup(group);
            definition->clips.emplace_back(Clip(clip));
            // Runs last, so a caller's settings win over whatever was set above.
            tune(*definition);
            return definition;
        });
    };
    // Heard from the level, fading with distance.
    define("BeaconHum", "LevelSFX", "BeaconHum", [](SoundEffectDefinition& d) {
        d.spatialBlend = 1.0f;
        d.rolloffDistance.SetMinMax(5.0f, 60.0f);
        d.volumeRange.SetMinMax(0.7f, 0.8f);
        d.voiceLimit = 1;
    });
    define("MenuWhoosh", "UI", "MenuWhoosh", [](SoundEffectDefinition& d) { d.voiceLimit = 1; });
    engine::Resources::Register("Textures", "TankWater", []() -> std::unique_ptr<engine::Object> {
        return std::make_unique<engine::Texture2D>("TankWater", 64, 64);
    });
    for (int i = 0; i < kBeaconFrames; ++i) {
        // Gives BeaconFrame0 to BeaconFrame3. The string belongs to one pass of the loop, so the
        // factory below must capture it by value; a reference would dangle by the time it was
        // used.
        const std::string name = "BeaconFrame" + std::to_string(i);
        engine::Resources::Register("Textures", name, [name]() -> std::unique_ptr<engine::Object> {
            return std::make_unique<engine::Texture2D>(name, 32, 32);
        });
    }
}

// A crate dropped from above: it knocks louder the harder it lands and puffs dust on every contact.
void BuildFallingCrate(engine::GameObject& root) {
    root.AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    root.AddComponent<engine::Rigidbody>()->SetMass(15.0f);
    Shown(root, "Crate");
    // The same two knocks are held by the proxy component and by the sound effect. The list is
    // handed on after the loop has filled it; earlier, the sound effect would receive an empty
    // one.
    auto* knocks = root.AddComponent<zorvik::ProxySoundClips>();
    for (const char* name : {"CrateKnock1", "CrateKnock2"}) knocks->clips.emplace_back(Clip(name));
    auto* sound = root.AddComponent<zorvik::SoundEffect>();
    sound->clips = knocks->clips;
    sound->playWhen = PlayWhen::OnCollision;
    // Maps impact speed to a volume scale: 0.1 at speed 0, so a gentle touch is faint but not
    // silent, and 1.0 at speed 8.
    sound->collisionImpactSpeedVolumeScale = engine::AnimationCurve({{0.0f, 0.1f}, {8.0f, 1.0f}});
    root.AddComponent<zorvik::CollisionEffect>()->collisionEffect = engine::Templates::Get("SceneEffects.Dust");
}

// A short burst of a shared system, recycled after a second.
void BuildBurst(engine::GameObject& root, const char* system, float min, float max) {
    auto* emitter = root.AddComponent<zorvik::SharedParticleEmitter>();
    // `system` names a shared particle system, not one of this file's templates: "Dust" becomes
    // "SharedParticles.Dust", while the burst built around it is "SceneEffects.Dust". If the
    // shared template is not found, the emitter's template is left as it was.
    if (const engine::GameObject* shared = engine::Templates::Get(std::string("SharedParticles.") + system))
        emitter->particleSystemTemplate = shared->GetComponent<engine::ParticleSystem>();
    // One trigger is on and the other off, so that a single activation is not asked to burst by
    // both.
    emitter->emitOnStart = true;
    emitter->emitOnEnable = false;
    emitter->burst = zorvik::MinMaxValue(min, max);
    auto* recycle = root.AddComponent<zorvik::RecycleObject>();
    // Timeout is the one ending chosen here. With the emitter and sound endings off, the object's
    // life does not depend on the shared system or on a sound it doesn't have.
    recycle->onEmitterLifetime = false;
    recycle->onSoundEnd = false;
    recycle->onTimeout = true;
    recycle->timeout = 1.0f;
}

// A warning beacon: its lamp flips through its frames, its housing pulses red, and a glare sits on
// top. The level adds its hum and its sparks.
void BuildBeacon(engine::GameObject& root) {
    root.AddComponent<engine::BoxCollider>()->SetSize({0.6f, 3.0f, 0.6f});
    engine::MeshRenderer* housing = Shown(root, "BeaconHousing");
    auto* pulse = root.AddComponent<zorvik::SharedMaterialAnimator>();
    pulse->targetRenderer = housing;
    engine::AnimationClip* glow = engine::AnimationClip::Create("BeaconPulse", 1.2f, true);
    // The binding names the component type and its field as text, so renaming either breaks the
    // pulse without a compile error.
    glow->SetColorCurve({"", "SharedMaterialAnimator", "color"}, [](float t) {
        // A triangle wave over the clip's 1.2 seconds: red is 0.4 at 0, 1.0 at 0.6, 0.7 at 0.9 and
        // 0.4 again at 1.2. Start and end agree, so the loop has no jump. A new clip length needs
        // new constants here.
        const float red = t < 0.6f ? 0.4f + t : 1.6f - t;
        return engine::Vector4(red, 0.1f, 0.1f, 1.0f);
    });
    Loop(root, glow);

    // The housing's box is 3.0 high, so when centred on the root it reaches 1.5; the lamp at 1.7
    // and the glare at 2.0 stand above it.
    engine::GameObject* lamp = content::Child(root, "Lamp", {0.0f, 1.7f, 0.0f});
    engine::MeshRenderer* lampRenderer = Shown(*lamp, "BeaconLamp");
    auto* book = lamp->AddComponent<zorvik::FlipBookAnimation>();
    for (int i = 0; i < kBeaconFrames; ++i)
        book->frameTextures.emplace_back(engine::Resources::Load<engine::Texture>("Textures/BeaconFrame" + std::to_string(i)));
    // Shared evenly, 0.8 seconds over four frames gives each frame 0.2. More frames at the same
    // length flip faster.
    book->length = 0.8f;
    auto* frames = lamp->AddComponent<zorvik::FlipBookMaterialTexture>();
    // The flip book holds the frames and their timing; this second component takes them from it
    // and applies them to the lamp's renderer, so it needs both references.
    frames->flipBookAnimation = book;
    frames->targetRenderer = lampRenderer;
    frames->realTime = true;

    engine::GameObject* glare = content::Child(root, "Glare", {0.0f, 2.0f, 0.0f});
    glare->AddComponent<engine::LensFlare>()->color = engine::Color(1.0f, 0.35f, 0.2f, 1.0f);
    auto* fade = glare->AddComponent<zorvik::LensFlareFastFade>();
    // A ray mask has one bit per layer, so the layer's index is shifted into place: index 3 would
    // give 8. Passing the index itself would select the wrong layers.
    fade->rayMask = 1 << engine::Layers::NameToLayer(zorvik::Constants::Layers::Default);
}

// A pane of glass on the collision-effect layer: shots pass it, leaving a glint where they went through.
void BuildGlassPane(engine::GameObject& root) {
    // The glint is a template of its own, "SceneEffects.Glint"; the pane neither creates it nor
    // refers to it.
    root.SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::CollisionFX));
    root.AddComponent<engine::BoxCollider>()->SetSize({6.0f, 3.0f, 0.05f});
    Shown(root, "Glass");
}

// The water's surface: its texture drifts along.
void BuildWaterPlane(engine::GameObject& root) {
    engine::Material* water = SceneryMaterial("TankWater");
    water->SetMainTexture(engine::Resources::Load<engine::Texture>("Textures/TankWater"));
    // The material comes from the shared set, so its offset may still hold where an earlier scroll
    // left it. Setting it to zero starts the surface from a known position.
    water->SetMainTextureOffset({0.0f, 0.0f});
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(water);
}

// A sign drawn as a wireframe whose wires swell and fade.
void BuildWireframeSign(engine::GameObject& root) {
    // Renderer and animating component are given the same material, so changes the component makes
    // to it appear on the sign.
    engine::Material* wire = SceneryMaterial("WireSign");
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(wire);
    auto* animated = root.AddComponent<zorvik::AnimatedWireFrameMaterial>();
    animated->material = wire;
    animated->baseColour = engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    engine::AnimationClip* swell = engine::AnimationClip::Create("WireSignSwell", 2.0f, true);
    // Thickness goes from 0.5 to 2.0 at one second and back to 0.5 at two, the clip's full length,
    // so it meets itself when the loop restarts.
    swell->SetCurve({"", "AnimatedWireFrameMaterial", "wireThickness"},
                    engine::AnimationCurve({{0.0f, 0.5f}, {1.0f, 2.0f}, {2.0f, 0.5f}}));
    // The colour stays the same and just the alpha moves: 0.5 at the start, 0.75 after one second,
    // 1.0 at two, then from 0.5 again on the next loop.
    swell->SetColorCurve({"", "AnimatedWireFrameMaterial", "wireColour"},
                         [](float t) { return engine::Vector4(0.2f, 0.8f, 1.0f, 0.5f + 0.25f * t); });
    Loop(root, swell);
}

// Embers drifting up from a brazier, kept at real pace through slow motion.
void BuildEmbers(engine::GameObject& root) {
    auto* system = root.AddComponent<engine::ParticleSystem>();
    system->main.startLifetime = 2.0f;
    system->main.startSpeed = 0.6f;
    system->main.startSize = 0.05f;
    // Twelve embers a second, each living two seconds, make about 24 at once, well under this cap
    // of 60. Raise the rate or the lifetime far enough, past 30 a second at this lifetime, and the
    // cap begins to hold embers back.
    system->main.maxParticles = 60;
    system->emission.rateOverTime = 12.0f;
    root.AddComponent<zorvik::RealTimeParticles>()->particles = system;
}

// A streak that fades for half a second once it is let go.
void BuildJumpTrail(engine::GameObject& root) {
    auto* trail = root.AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    // The streak narrows from 0.4 to nothing while its alpha falls from 0.6 to 0, so its tail
    // thins out and has no hard edge.
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    trail->startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.6f);
    trail->endColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    trail->SetSharedMaterial(SceneryMaterial("JumpTrail"));
    auto* recycle = root.AddComponent<zorvik::RecycleObject>();
    // Unlike the bursts, a streak has no fixed life, so no timeout is set here and the emitter and
    // sound endings are switched off. Its end depends on when the jump lets it go.
    recycle->recycleWhen = zorvik::RecycleWhen::Custom;
    recycle->onEmitterLifetime = false;
    recycle->onSoundEnd = false;
}

// Registered at the first reset, before the template and resource tables keep what they hold for
// later resets.
const engine::Statics::Registration content{"Content.SceneEffectTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    // Comes before the templates, because their builders load these clips, definitions and
    // textures by name.
    RegisterSounds();
    // The small lambdas fit BuildBurst to the one-argument builder that the table takes. Splash
    // and Glint use the same "Glass" system and differ in count: 12 to 18 particles against 3 to
    // 5.
    engine::Templates::Register("SceneEffects.Dust", [](engine::GameObject& root) { BuildBurst(root, "Dust", 6.0f, 10.0f); });
    engine::Templates::Register("SceneEffects.Sparks", [](engine::GameObject& root) { BuildBurst(root, "Sparks", 8.0f, 12.0f); });
    engine::Templates::Register("SceneEffects.Splash", [](engine::GameObject& root) { BuildBurst(root, "Glass", 12.0f, 18.0f); });
    engine::Templates::Register("SceneEffects.Glint", [](engine::GameObject& root) { BuildBurst(root, "Glass", 3.0f, 5.0f); });
    engine::Templates::Register("SceneEffects.FallingCrate", BuildFallingCrate);
    engine::Templates::Register("SceneEffects.Beacon", BuildBeacon);
    engine::Templates::Register("SceneEffects.GlassPane", BuildGlassPane);
    engine::Templates::Register("SceneEffects.WaterPlane", BuildWaterPlane);
    engine::Templates::Register("SceneEffects.WireframeSign", BuildWireframeSign);
    engine::Templates::Register("SceneEffects.Embers", BuildEmbers);
    engine::Templates::Register("SceneEffects.JumpTrail", BuildJumpTrail);
}, -100};

}  // namespace

namespace content {

// One half of the jump streak: it gives the model a trail manager with the template to use and the
// transform to hang trails from. The other half is AddJumpTrailEvents, which puts the start and
// end events on the jump clip; a jump needs both to draw its streak.
void AddJumpTrail(engine::GameObject& model, engine::Transform* trailParent) {
    auto* trails = model.AddComponent<zorvik::TrailManager>();
    trails->trailTemplate = engine::Templates::Get("SceneEffects.JumpTrail");
    trails->trailParent = trailParent;
}

void AddJumpTrailEvents(engine::AnimationClip& jump) {
    engine::AnimationEvent start;
    start.time = 0.0f;
    start.functionName = "StartNewTrail";
    jump.AddEvent(start);
    engine::AnimationEvent end;
    // The streak is let go at nine tenths of the clip, so leaving the jump state during the last
    // tenth still comes after this event. For a clip of 1.0 second that is 0.9, and with the
    // trail's half second the streak is gone by about 1.4.
    end.time = jump.GetLength() * 0.9f;
    end.functionName = "EndTrail";
    jump.AddEvent(end);
}

// Call this once the menu component is on `menuRoot`: it is looked up here a single time, and one
// added later would not be picked up. Besides the sound, it adds the component that clears
// particles when the menu goes off.
void AddMenuTransitionSound(engine::GameObject& menuRoot) {
    auto* sound = menuRoot.AddComponent<zorvik::SoundEffect>();
    sound->soundEffectDefinition = engine::Resources::Load<SoundEffectDefinition>("SoundDefinitions/MenuWhoosh");
    sound->playWhen = PlayWhen::MenuTransitionOn;
    sound->menu = menuRoot.GetComponent<zorvik::UIMenu>();
    sound->screenSpaceVolumeScaling = false;
    menuRoot.AddComponent<zorvik::ClearParticlesOnTrasitionOff>();
}

}  // namespace content
