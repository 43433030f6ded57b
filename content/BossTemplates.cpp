// The three bosses a world ends with. "Bosses.BossBear" is a walking mech: a turning body, two arms
// that aim and punch, two gun turrets and a beam, each part with its own hit points; its attack clips
// (named as the animator triggers the boss step sets) drive the blend weights and call the attacks;
// sparks trail behind its fists. "Bosses.Tankasaurus" is a walking machine that stands until its
// fight plays its looping stride, which fires the turrets that enemy steps put on its back, bites
// and smokes. "Bosses.TrainBoss" is an armoured train with two missile launchers and a reactor core
// that only its final phase opens for real. The clips are assets under "Animations/", so level
// files can name them for the boss step. Tuned numbers are under data/Actors/.
#include <memory>
#include <string>

#include "audiofx/Rotate.h"
#include "combat/DamageEffect.h"
#include "combat/Health.h"
#include "combat/ImpactResult.h"
#include "combat/Projectile.h"
#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "content/ActorTuning.h"
#include "core/save/Constants.h"
#include "core/util/ProxyCurve.h"
#include "enemies/BossBear.h"
#include "enemies/Coin.h"
#include "enemies/EnemyBulletLauncher.h"
#include "enemies/EnemyBulletTracer.h"
#include "enemies/EnemyDangerHomingMissile.h"
#include "enemies/PilotBossSparks.h"
#include "enemies/Tankasaurus.h"
#include "enemies/TrainBoss.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "levels/TargetPositionBlender.h"
#include "missions/DangerShotWarning.h"

namespace {

using L = zorvik::Constants::Layers;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Keyframe;

// Clip factories and three boss builders are registered by name, clips first because the builders
// load them through Clip. Each builder puts the animator and the boss component on the root, then
// hangs shootable parts, launchers and explosion nodes beneath it and stores them in the boss's
// fields. Clips reach the boss by text alone: curves name its blend fields and events name its
// functions. The root's layer has to be set before any part is made, because children copy it from
// their parent. Tuning data is applied at the end of each build.
template <class T>
T* TemplateComponent(const char* name) {
    engine::GameObject* original = engine::Templates::Get(name);
    return original ? original->GetComponent<T>() : nullptr;
}

// The new object copies its parent's layer at this moment, so a later change to the parent does
// not reach it. The offset is in the parent's space.
engine::GameObject* Child(const char* name, engine::Transform* parent, const engine::Vector3& at = {}) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->SetLayer(parent->GetGameObject()->GetLayer());
    child->GetTransform()->SetParent(parent, false);
    child->GetTransform()->SetLocalPosition(at);
    return child;
}

// A box the hero can shoot, standing for `health` (its own when none is given).
zorvik::Health* Part(engine::GameObject& on, const engine::Vector3& size, float hitPoints, zorvik::Health* health = nullptr) {
    // With a health passed in, hitPoints is ignored and no death effect is set. The train's
    // reactor relies on this: it passes 0 and the root's health, so hits on its box count against
    // those 15 points.
    if (!health) {
        health = on.AddComponent<zorvik::Health>();
        health->maxHealth = hitPoints;
        health->deathEffect = engine::Templates::Get("ExplosionEffect");
    }
    auto* box = on.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    on.AddComponent<engine::MeshRenderer>();
    auto* zone = on.AddComponent<zorvik::Shootable>();
    // The shootable zone joins the box to the hit points, which may sit on another object.
    zone->Collider = box;
    zone->Health = health;
    zone->victomType = zorvik::VictomType::Generic;
    return health;
}

// Sets up a launcher on a part, with its muzzle as a child so that it turns with the part. The
// health may be null, as for the train's launchers. Projectiles, warning and warhead are
// references into templates; each stays null if its template is not registered.
zorvik::EnemyBulletLauncher* Launcher(engine::GameObject& on, zorvik::Health* health, const engine::Vector3& muzzleAt,
                                      bool missiles) {
    auto* launcher = on.AddComponent<zorvik::EnemyBulletLauncher>();
    launcher->health = health;
    launcher->muzzle = Child("Muzzle", on.GetTransform(), muzzleAt)->GetTransform();
    launcher->dangerShotWarning = TemplateComponent<zorvik::DangerShotWarning>("DangerShotWarning");
    launcher->dangerWarningTime = 0.8f;
    // The missile set also carries a warhead, while the bullet set leaves that field at its
    // default.
    if (missiles) {
        launcher->defaultProjectile = TemplateComponent<zorvik::EnemyBulletTracer>("Projectiles.EnemyBulletTracer");
        launcher->dangerProjectile = TemplateComponent<zorvik::EnemyDangerHomingMissile>("Projectiles.EnemyDangerHomingMissile");
        launcher->warhead = TemplateComponent<zorvik::Warhead>("Warheads.FX");
    } else {
        launcher->defaultProjectile = TemplateComponent<zorvik::Projectile>("Projectiles.EnemyBullet");
        launcher->dangerProjectile = TemplateComponent<zorvik::Projectile>("Projectiles.EnemyDangerBullet");
    }
    return launcher;
}

// Builds a clip event that calls a function by name. A negative argument means none is sent, so 0
// is still a real argument: Call(1.2f, "Punch", 0) passes 0, while Call(0.1f, "Explosion") passes
// nothing. Negative values cannot be sent this way.
engine::AnimationEvent Call(float time, const char* function, int argument = -1) {
    engine::AnimationEvent event;
    event.time = time;
    event.functionName = function;
    if (argument >= 0) {
        event.argument = engine::AnimationEventArgument::Int;
        event.intParameter = argument;
    }
    return event;
}

// Takes time and value pairs, which callers list in rising time. A single pair gives a constant
// curve.
AnimationCurve Keys(std::initializer_list<std::pair<float, float>> points) {
    std::vector<Keyframe> keys;
    for (const auto& [time, value] : points) keys.push_back(Keyframe{time, value});
    return AnimationCurve(std::move(keys));
}

// Clip assets: made once on first load, shared by the template's controller and the level's steps.
template <class F>
void RegisterClip(const char* name, float length, bool loop, F fill) {
    // The factory runs on first load, long after this call has returned, so everything is captured
    // by value. The name is kept as a bare pointer and must therefore be a string literal or live
    // as long as the program.
    engine::Resources::Register("Animations", name, [name, length, loop, fill]() -> std::unique_ptr<engine::Object> {
        auto clip = std::make_unique<AnimationClip>(name, length, loop);
        fill(*clip);
        return clip;
    });
}

// The folder here must match the one RegisterClip registers under.
AnimationClip* Clip(const char* name) { return engine::Resources::Load<AnimationClip>(std::string("Animations/") + name); }

// The component and field are plain text, so renaming a blend field of BossBear without changing
// these strings is not caught by the compiler.
void SetBlend(AnimationClip& clip, const char* field, AnimationCurve curve) {
    clip.SetCurve(engine::CurveBinding{"", "BossBear", field}, std::move(curve));
}

// The idle holds blendLookAtHero at 0.3, and each attack that drives this blend starts and ends at
// 0.3, so moving to and from idle causes no jump.
void RegisterBearClips() {
    RegisterClip("BearIdle", 2.0f, true, [](AnimationClip& clip) { SetBlend(clip, "blendLookAtHero", Keys({{0, 0.3f}})); });
    for (int arm = 0; arm < 2; ++arm) {
        const char* name = arm == 0 ? "BearPunchLeft" : "BearPunchRight";
        // The arm is captured by value because the loop is over by the time the clip is filled.
        RegisterClip(name, 2.0f, false, [arm](AnimationClip& clip) {
            // Wind up while aiming, strike at 1.2 s, pull back.
            SetBlend(clip, arm == 0 ? "blendLeftAim" : "blendRightAim", Keys({{0, 0}, {0.6f, 1}, {1.6f, 1}, {2, 0}}));
            // The punch blend stays at 0 until 1.0 s, when the aim has been full since 0.6 s, and
            // reaches 1 at 1.2 s. The Punch event is set to that same moment, so if one is moved,
            // move the other too.
            SetBlend(clip, arm == 0 ? "blendLeftPunch" : "blendRightPunch", Keys({{0, 0}, {1.0f, 0}, {1.2f, 1}, {1.5f, 1}, {2, 0}}));
            SetBlend(clip, "blendLookAtHero", Keys({{0, 0.3f}, {1.0f, 1}, {2, 0.3f}}));
            // Arm 0 is the left one, the same order in which BuildBossBear fills punchingArms.
            clip.AddEvent(Call(1.2f, "Punch", arm));
        });
    }
    RegisterClip("BearTurretVolley", 1.6f, false, [](AnimationClip& clip) {
        SetBlend(clip, "blendLookAtHero", Keys({{0, 0.3f}, {0.4f, 1}, {1.6f, 0.3f}}));
        // Two shots 0.6 s apart, the first just after the look blend peaks at 0.4 s.
        clip.AddEvent(Call(0.5f, "PrepareShot", 0));
        clip.AddEvent(Call(1.1f, "PrepareShot", 0));
    });
    RegisterClip("BearBeamSweep", 2.4f, false, [](AnimationClip& clip) {
        SetBlend(clip, "blendLookAtHero", Keys({{0, 0.3f}, {0.8f, 1}, {2.4f, 0.3f}}));
        // The hit comes at 1.6 s, halfway through the look blend's return from 1 at 0.8 s to 0.3
        // at 2.4 s.
        clip.AddEvent(Call(1.6f, "BeamHit", 0));
    });
    RegisterClip("BearDamaged", 1.0f, false, [](AnimationClip& clip) {
        // No blend curves here, just two explosions inside one second.
        clip.AddEvent(Call(0.1f, "Explosion"));
        clip.AddEvent(Call(0.5f, "Explosion"));
    });
}

// Each attack is a trigger named as its clip, from any state; it plays once and returns to idle.
engine::AnimatorController* TriggeredController(const char* name, const char* idle,
                                                std::initializer_list<const char*> attacks) {
    engine::AnimatorController* controller = engine::AnimatorController::Create(name);
    controller->AddState(0, idle, Clip(idle));
    for (const char* attack : attacks) {
        // One string serves as state name, clip name and trigger name, so an attack added to the
        // list needs a clip registered under exactly that name.
        controller->AddState(0, attack, Clip(attack));
        controller->AddParameter(attack, engine::AnimatorControllerParameterType::Trigger);
        if (auto* in = controller->AddAnyStateTransition(0, attack)) in->When(engine::AnimatorConditionMode::If, attack);
        if (auto* out = controller->AddTransition(0, attack, idle)) out->ExitTime(1.0f);
    }
    return controller;
}

// Adds marker children at the given offsets and appends them to the list without clearing it.
// Numbering starts at 1 on each call, so three points give Explosion1 to Explosion3.
void ExplosionNodes(engine::Transform* on, std::vector<engine::Ref<engine::Transform>>& nodes,
                    std::initializer_list<engine::Vector3> points) {
    int i = 0;
    for (const engine::Vector3& at : points) {
        const std::string name = "Explosion" + std::to_string(++i);
        nodes.emplace_back(Child(name.c_str(), on, at)->GetTransform());
    }
}

// Arms, turrets and beam hang from Body, so they turn when the boss turns it through bodyLook.
// Each of these parts gets its own hit points, and the root itself has none.
void BuildBossBear(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::Enemy));
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(TriggeredController("BossBearController", "BearIdle",
                                                {"BearPunchLeft", "BearPunchRight", "BearTurretVolley", "BearBeamSweep",
                                                 "BearDamaged"}));
    auto* bear = root.AddComponent<zorvik::BossBear>();
    engine::GameObject* body = Child("Body", root.GetTransform(), {0.0f, 4.0f, 0.0f});
    bear->bodyLook = body->GetTransform();
    // The boss step flashes the torso each time a part is destroyed.
    auto* flash = root.AddComponent<zorvik::ProxyCurve>();
    // The flash starts at full strength and fades to nothing in 0.3 s.
    flash->curve = AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f);
    auto* damageEffect = root.AddComponent<zorvik::DamageEffect>();
    damageEffect->damageAnimation = flash;
    // The effect is given the body's renderer alone; arms, turrets and beam have their own.
    damageEffect->renderer = body->AddComponent<engine::MeshRenderer>();

    for (int side = 0; side < 2; ++side) {
        // Side 0 is the left at negative x, and every left or right choice in this loop follows
        // it. Turrets sit further in, at 2.4 * 0.6 = 1.44 from the middle.
        const float x = side == 0 ? -2.4f : 2.4f;
        engine::GameObject* pivot = Child(side == 0 ? "LeftArmPivot" : "RightArmPivot", body->GetTransform(), {x, 0.5f, 0.0f});
        // The arm's centre is 1 ahead of the pivot and its box is 2 long, so the box starts right
        // at the pivot and aiming swings it from that end. The fist is 1.2 beyond the centre, 0.2
        // past the box's far face.
        engine::GameObject* arm = Child(side == 0 ? "LeftArm" : "RightArm", pivot->GetTransform(), {0.0f, 0.0f, 1.0f});
        bear->punchingArms.emplace_back(Part(*arm, {1.0f, 1.0f, 2.0f}, 8.0f));
        engine::GameObject* fist = Child(side == 0 ? "LeftFist" : "RightFist", arm->GetTransform(), {0.0f, 0.0f, 1.2f});
        fist->AddComponent<engine::MeshRenderer>();
        // Sparks that trail behind the fist as it swings.
        Child("Sparks", fist->GetTransform())->AddComponent<zorvik::PilotBossSparks>();
        (side == 0 ? bear->leftArmAim : bear->rightArmAim) = pivot->GetTransform();
        (side == 0 ? bear->leftArmFist : bear->rightArmFist) = fist->GetTransform();

        engine::GameObject* turret = Child(side == 0 ? "LeftTurret" : "RightTurret", body->GetTransform(), {x * 0.6f, 1.6f, -0.4f});
        zorvik::Health* turretHealth = Part(*turret, {0.8f, 0.6f, 0.8f}, 5.0f);
        // The launcher shares the turret's hit points instead of having its own, so both always
        // refer to the same state.
        bear->turrets.emplace_back(Launcher(*turret, turretHealth, {0.0f, 0.0f, -0.8f}, false));
    }
    engine::GameObject* beam = Child("Beam", body->GetTransform(), {0.0f, 0.8f, -1.0f});
    bear->beamWeapons.emplace_back(Part(*beam, {0.8f, 0.8f, 0.8f}, 6.0f));
    bear->punchEffect = engine::Templates::Get("ArmourImpactEffect");
    ExplosionNodes(body->GetTransform(), bear->explosionNodes, {{-1.5f, 0.5f, 0.0f}, {1.5f, 0.5f, 0.0f}, {0.0f, 1.5f, 0.0f}});
    bear->randomOffset = 0.5f;
    bear->explosionTemplate = engine::Templates::Get("ExplosionEffect");
    // Tuning works on the finished hierarchy, so it stays last: a part added after it would not be
    // there to tune.
    content::ApplyTuning(root, "BossBear");
}

void RegisterTankasaurusClips() {
    // Standing by, it does nothing until its fight plays the stride.
    RegisterClip("TankasaurusStand", 2.0f, true, [](AnimationClip&) {});
    // The stride: a volley from the turrets, a bite at the hero, a puff of smoke, a second volley.
    RegisterClip("TankasaurusStride", 6.0f, true, [](AnimationClip& clip) {
        // As the stride loops every 6 s, the volleys at 1 s and 5 s are unevenly spaced: 4 s apart
        // within a stride, then 2 s across the loop.
        clip.AddEvent(Call(1.0f, "PrepareShot", 0));
        clip.AddEvent(Call(2.5f, "Explosion"));
        clip.AddEvent(Call(3.5f, "Bite"));
        clip.AddEvent(Call(5.0f, "PrepareShot", 0));
    });
}

// The one boss whose hit points belong to its body: a single box with 30 points, handed to the
// boss as its health.
void BuildTankasaurus(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::Enemy));
    engine::AnimatorController* controller = engine::AnimatorController::Create("TankasaurusController");
    // No transition joins the two states, so Stand goes on until something plays Stride by its
    // state name.
    controller->AddState(0, "Stand", Clip("TankasaurusStand"));
    controller->AddState(0, "Stride", Clip("TankasaurusStride"));
    root.AddComponent<engine::Animator>()->SetController(controller);
    engine::GameObject* body = Child("Body", root.GetTransform(), {0.0f, 3.0f, 0.0f});
    auto* boss = root.AddComponent<zorvik::Tankasaurus>();
    boss->health = Part(*body, {8.0f, 3.0f, 3.0f}, 30.0f);
    boss->destroyTurretsOnDeath = true;
    // The body box is 3 high, so its top is 1.5 above the centre and the mounts float 0.3 over it.
    // No field keeps them; they can be reached just through the hierarchy, so their names matter.
    Child("TurretMountFront", body->GetTransform(), {2.0f, 1.8f, 0.0f});
    Child("TurretMountBack", body->GetTransform(), {-2.0f, 1.8f, 0.0f});
    // The body reaches 4 to each side, which puts the jaw 0.5 beyond its end.
    engine::GameObject* jaw = Child("Jaw", body->GetTransform(), {4.5f, 0.5f, -1.0f});
    boss->biteTransform = jaw->GetTransform();
    boss->biteEffect = engine::Templates::Get("ArmourImpactEffect");
    ExplosionNodes(body->GetTransform(), boss->explosionNodes, {{-3.0f, 1.0f, 0.0f}, {0.0f, 1.5f, 0.0f}, {3.0f, 1.0f, 0.0f}});
    boss->randomOffset = 0.8f;
    boss->explosionTemplate = engine::Templates::Get("ExplosionEffect");
    content::ApplyTuning(root, "Tankasaurus");
}

void RegisterTrainClips() {
    RegisterClip("TrainIdle", 2.0f, true, [](AnimationClip&) {});
    // Without curves or events, this clip contributes its length: the OpenReactor state lasts 4 s
    // before it returns to Idle.
    RegisterClip("TrainOpenReactor", 4.0f, false, [](AnimationClip&) {});
    RegisterClip("TrainShootMissiles", 2.0f, false, [](AnimationClip& clip) {
        // The train's event is called OnPrepareShot, unlike PrepareShot on the other two bosses.
        // The double clip fires 0.8 s apart; the single one fires once, at 0.8 s.
        clip.AddEvent(Call(0.5f, "OnPrepareShot", 0));
        clip.AddEvent(Call(1.3f, "OnPrepareShot", 0));
    });
    RegisterClip("TrainShootMissilesSingle", 2.0f, false, [](AnimationClip& clip) {
        clip.AddEvent(Call(0.8f, "OnPrepareShot", 0));
    });
}

void BuildTrainBoss(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::Enemy));
    // The reactor's hit points come first, so they are set up when the boss reads them.
    auto* reactorHealth = root.AddComponent<zorvik::Health>();
    reactorHealth->maxHealth = 15.0f;
    engine::AnimatorController* controller = engine::AnimatorController::Create("TrainBossController");
    controller->AddState(0, "Idle", Clip("TrainIdle"));
    // State names drop the Train prefix of their clips. There are no parameters and no transitions
    // into these states, so they have to be played by state name; each goes back to Idle when its
    // clip ends.
    for (const auto& [state, clip] : {std::pair{"OpenReactor", "TrainOpenReactor"}, std::pair{"ShootMissiles", "TrainShootMissiles"},
                                      std::pair{"ShootMissilesSingle", "TrainShootMissilesSingle"}}) {
        controller->AddState(0, state, Clip(clip));
        if (auto* out = controller->AddTransition(0, state, "Idle")) out->ExitTime(1.0f);
    }
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* boss = root.AddComponent<zorvik::TrainBoss>();
    boss->trainBossAnimator = animator;
    boss->reactorOpenClip = Clip("TrainOpenReactor");
    boss->missileShootClip = Clip("TrainShootMissiles");
    boss->reactorHealth = reactorHealth;

    engine::GameObject* carriage = Child("Carriage", root.GetTransform(), {0.0f, 1.5f, 0.0f});
    carriage->AddComponent<engine::MeshRenderer>();
    engine::GameObject* reactor = Child("Reactor", carriage->GetTransform(), {0.0f, 1.2f, -1.2f});
    // Passes the root's health, so this box gets no hit points or death effect of its own.
    Part(*reactor, {1.4f, 1.4f, 1.0f}, 0.0f, reactorHealth);
    engine::GameObject* core = Child("Core", reactor->GetTransform());
    auto* spin = core->AddComponent<zorvik::Rotate>();
    // 180 degrees a second is one full turn every 2 s, around the local forward axis.
    spin->anglePerSecond = 180.0f;
    spin->axis = engine::Vector3::Forward();
    boss->coreSpin = spin;
    boss->coinSpawn = reactor->GetTransform();
    boss->coinTemplate = TemplateComponent<zorvik::Coin>("CoinToken");
    boss->coinQuantity = 12;
    // Neither launcher goes through Part, so they have no box to shoot and no health, and they use
    // the missile set.
    boss->launcher1 = Launcher(*Child("Launcher1", carriage->GetTransform(), {-4.0f, 1.5f, 0.0f}), nullptr, {0.0f, 0.5f, -0.5f}, true);
    boss->launcher2 = Launcher(*Child("Launcher2", carriage->GetTransform(), {4.0f, 1.5f, 0.0f}), nullptr, {0.0f, 0.5f, -0.5f}, true);
    ExplosionNodes(carriage->GetTransform(), boss->explosionPositions,
                   {{-6.0f, 1.0f, 0.0f}, {-2.0f, 1.5f, 0.0f}, {2.0f, 1.5f, 0.0f}, {6.0f, 1.0f, 0.0f}});
    boss->explosionEffect = engine::Templates::Get("ExplosionEffect");
    // The train rides its blender: the boss steps move it along x.
    root.AddComponent<zorvik::TargetPositionBlender>();
    content::ApplyTuning(root, "TrainBoss");
}

// Registered before the template and resource tables take their baselines, so resets keep them.
const engine::Statics::Registration content{"Content.BossTemplates", [] {
    // Later resets run this again; the flag keeps the clips and templates from being registered
    // twice.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBearClips();
    RegisterTankasaurusClips();
    RegisterTrainClips();
    engine::Templates::Register("Bosses.BossBear", BuildBossBear);
    engine::Templates::Register("Bosses.Tankasaurus", BuildTankasaurus);
    engine::Templates::Register("Bosses.TrainBoss", BuildTrainBoss);
}, -100};

}  // namespace
