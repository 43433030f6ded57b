// The hero: its animator controller (the Default, Weapon and AimMixer layers, every parameter, and
// a state per mode with the record that sets the hero up on entry), two looks with their models,
// and the hero template itself. A model is a bone tree under "Model" with one skinned body whose
// material carries the muzzle light and the mirror flag; the hero's hit zone is a capsule child.
#include <string>

#include "audiofx/RendererExtra.h"
#include "combat/ReloadAnimationState.h"
#include "combat/Shootable.h"
#include "combat/Weapon.h"
#include "content/SceneEffectTemplates.h"
#include "content/WeaponBuilders.h"
#include "core/save/Constants.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Statics.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroActiveJump.h"
#include "hero/HeroActiveRoll.h"
#include "hero/HeroAnimator.h"
#include "hero/HeroCollider.h"
#include "hero/HeroMovementStateParameters.h"
#include "items/HeroAvatar.h"
#include "screens/Callout.h"
#include "ui/widgets/SpeechBubble.h"

namespace content {
// Declared by hand in `content`, so the signatures must match their definitions. The namespace
// closes before the unnamed one opens; inside that one they would become separate internal
// functions.
void DressHero(engine::GameObject& root, zorvik::Hero& hero, zorvik::Shootable& shootable);
void AddRoboZorvik(engine::GameObject& heroRoot, zorvik::Hero& hero);
void ArmGrenade(engine::GameObject& root, zorvik::Weapon& grenade);
}

namespace {

using zorvik::HeroAnimationHelper;
using zorvik::HeroAnimationProperty;
using zorvik::HeroAnimationStates;
using zorvik::HeroGamePlayState;
using zorvik::HeroMovementStateParameters;
using zorvik::HeroSpeedState;
using zorvik::WeaponAimState;
using Mode = engine::AnimatorConditionMode;
using Kind = engine::AnimatorControllerParameterType;

// State and parameter names both come from HeroAnimationHelper, so the controller built here
// agrees with any code that asks the helper for a name.
const char* Name(HeroAnimationStates state) { return HeroAnimationHelper::Name(state); }
const char* Name(HeroAnimationProperty property) { return HeroAnimationHelper::Name(property); }

// Sorts each animator property into its parameter type. This relies on the order of the enum: a
// new property placed between two range ends takes that range's type, and one placed outside them
// becomes a Float. Check this function whenever the enum changes.
Kind KindOf(HeroAnimationProperty p) {
    using P = HeroAnimationProperty;
    // Tested before the ranges, so these two are Int wherever they stand in the enum.
    if (p == P::GrenadeState || p == P::PodiumMenuState) return Kind::Int;
    if (p >= P::Shooting && p <= P::BelowLastGroundedHeight) return Kind::Bool;
    if (p >= P::Jump && p <= P::MotorcycleDismount) return Kind::Trigger;
    return Kind::Float;
}

// A clip with a footstep event at each of the given seconds, numbered from 0.
engine::AnimationClip* Clip(const char* name, float length, bool loop, std::initializer_list<float> footsteps = {}) {
    // For "Run" the times 0.1 and 0.4 give two events, carrying 0 and 1. Without a list the clip
    // gets no footsteps.
    engine::AnimationClip* clip = engine::AnimationClip::Create(name, length, loop);
    int index = 0;
    for (const float time : footsteps) {
        engine::AnimationEvent step;
        step.time = time;
        step.functionName = "OnFootstep";
        // Marks the integer as the argument the event carries; the number below is what tells one
        // step from the next.
        step.argument = engine::AnimationEventArgument::Int;
        step.intParameter = index++;
        clip->AddEvent(step);
    }
    return clip;
}

// A Default-layer state with its record; the record names its own state so that the hero's current
// state follows the controller's own transitions.
HeroMovementStateParameters* State(engine::AnimatorController& controller, HeroAnimationStates state,
                                   engine::AnimationClip* clip) {
    // Adds to layer 0, the Default layer. Callers then set only the fields that differ, and the
    // rest keep the defaults of HeroMovementStateParameters, so changing a default there affects
    // each state that doesn't set that field.
    engine::AnimatorState* added = controller.AddState(0, Name(state), clip);
    auto* record = added->AddStateMachineBehaviour<HeroMovementStateParameters>();
    record->triggerState = state;
    return record;
}

// Leaves `from` as soon as the trigger property is set, without waiting for the clip to end. In
// this file both states are added before their transition is.
void Transition(engine::AnimatorController& controller, int layer, HeroAnimationStates from, HeroAnimationStates to,
                HeroAnimationProperty trigger) {
    controller.AddTransition(layer, Name(from), Name(to))->When(Mode::If, Name(trigger)).Duration(0.1f);
}

// Has no condition, only an exit time of 1, the end of the clip. Jump, with a clip of 0.5 seconds,
// therefore moves on to Fall after half a second.
void AtEnd(engine::AnimatorController& controller, int layer, HeroAnimationStates from, HeroAnimationStates to) {
    controller.AddTransition(layer, Name(from), Name(to))->ExitTime(1.0f).Duration(0.1f);
}

// Builds a new controller on each call, in the order layers, parameters, states, transitions, so
// that each step can name what the earlier ones made.
engine::AnimatorController* HeroController() {
    using S = HeroAnimationStates;
    using P = HeroAnimationProperty;
    engine::AnimatorController* controller = engine::AnimatorController::Create("HeroController");
    // Must be the first layer added: State and the Default transitions use the fixed index 0,
    // while the other two layers keep the index they are given.
    controller->AddLayer("Default");
    // This layer and the next start with a weight of 0, so they don't shape the pose until
    // something raises it.
    const int weaponLayer = controller->AddLayer("Weapon", 0.0f);
    const int aimLayer = controller->AddLayer("AimMixer", 0.0f);
    // Walks the whole enum, so a new property gets its parameter without a change here. That needs
    // the values to run from 0 to Count without gaps.
    for (int p = 0; p < static_cast<int>(P::Count); ++p)
        controller->AddParameter(Name(static_cast<P>(p)), KindOf(static_cast<P>(p)));

    // Running and shooting on the move: the default.
    auto* run = State(*controller, S::Run, Clip("Run", 0.6f, true, {0.1f, 0.4f}));
    run->gameplayState = HeroGamePlayState::RunNGun;
    run->movementSpeed = HeroSpeedState::Run;
    run->heroActionState = zorvik::HeroActionState::Jump;
    run->placeOnGround = true;

    engine::AnimationClip* jumpClip = Clip("Jump", 0.5f, false);
    // The trail events go on the clip itself; the trail they belong with is added to the model in
    // BuildModel.
    content::AddJumpTrailEvents(*jumpClip);
    auto* jump = State(*controller, S::Jump, jumpClip);
    jump->jumpState = true;
    jump->canJump = false;
    // A jump allows no second jump and no roll, but shooting is not turned off.
    jump->canRoll = false;
    jump->movementSpeed = HeroSpeedState::Jump;
    // PreviousState instead of a mode of its own: a jump, roll or fall is a short interruption and
    // is not meant to replace the mode the hero was in.
    jump->gameplayState = HeroGamePlayState::PreviousState;
    jump->heroActionState = zorvik::HeroActionState::PreviousState;

    // The single footstep at 0.45 falls just before the clip ends at 0.5, as the hero comes out of
    // the roll.
    auto* roll = State(*controller, S::Roll, Clip("Roll", 0.5f, false, {0.45f}));
    roll->isDodgeState = true;
    roll->canShoot = false;
    roll->canJump = false;
    roll->canRoll = false;
    roll->movementSpeed = HeroSpeedState::Roll;
    roll->gameplayState = HeroGamePlayState::PreviousState;
    roll->heroActionState = zorvik::HeroActionState::PreviousState;
    roll->soundId = zorvik::AnimationStateSound::Roll;

    auto* cover = State(*controller, S::CoverStand, Clip("CoverStand", 1.0f, true));
    cover->isCoverState = true;
    // Only jumping is blocked. Rolling is left alone because a Roll transition leads out of cover
    // below.
    cover->canJump = false;
    cover->canActivateGrenade = true;
    cover->placeOnGround = true;

    auto* fall = State(*controller, S::Fall, Clip("Fall", 0.5f, true));
    fall->canJump = false;
    fall->canRoll = false;
    // Fall carries the earlier speed on instead of naming one, so a jump that turns into a fall
    // doesn't change pace at that moment. The clip loops because the length of a drop isn't known.
    fall->maintainPreviousSpeed = true;
    fall->gameplayState = HeroGamePlayState::PreviousState;
    fall->heroActionState = zorvik::HeroActionState::PreviousState;

    auto* hang = State(*controller, S::Hang, Clip("Hang", 1.0f, true));
    // Attached and kinematic, so the hero is held by what he hangs from. Unlike the two climbing
    // states below, he may still shoot here, with the secondary arm.
    hang->attach = true;
    hang->isKinematic = true;
    hang->canJump = false;
    hang->canRoll = false;
    hang->gameplayState = HeroGamePlayState::Climbing;
    hang->weaponAimState = WeaponAimState::HangSecondaryArm;
    hang->soundId = zorvik::AnimationStateSound::Hang;

    auto* climb = State(*controller, S::Climb, Clip("Climb", 0.8f, false));
    climb->attach = true;
    climb->isKinematic = true;
    climb->canShoot = false;
    climb->canJump = false;
    climb->canRoll = false;
    climb->gameplayState = HeroGamePlayState::Climbing;
    climb->weaponAimState = WeaponAimState::NoAim;
    climb->soundId = zorvik::AnimationStateSound::Climb;
    // The only state in this controller that turns this off. Climb leaves through its own
    // transition to Run when its clip ends.
    climb->triggerFollowOnState = false;

    // Set up like Climb, but it loops and has its own speed. None of the transitions below leaves
    // it, so it goes on until the state is changed from outside the controller.
    auto* ladder = State(*controller, S::LadderClimb, Clip("LadderClimb", 0.8f, true));
    ladder->attach = true;
    ladder->isKinematic = true;
    ladder->canShoot = false;
    ladder->canJump = false;
    ladder->canRoll = false;
    ladder->movementSpeed = HeroSpeedState::LadderClimb;
    ladder->gameplayState = HeroGamePlayState::Climbing;
    ladder->weaponAimState = WeaponAimState::NoAim;

    // Deaths: nothing may be done; the hero lies still (and bleeds) where it fell.
    for (auto [state, sound] : {std::pair{S::Death, zorvik::AnimationStateSound::Death},
                                std::pair{S::FallDeath, zorvik::AnimationStateSound::DeathFall},
                                std::pair{S::VehicleDeath, zorvik::AnimationStateSound::DeathExplode}}) {
        auto* death = State(*controller, state, Clip(Name(state), 1.5f, false));
        death->canShoot = death->canReload = death->canJump = death->canRoll = false;
        // FallDeath alone is left non-kinematic, so the body can go on falling. On landing, the
        // Grounded transition below takes it to Death, which is kinematic and holds it in place.
        death->isKinematic = state != S::FallDeath;
        death->isTriggerable = false;
        death->gameplayState = HeroGamePlayState::PreviousState;
        death->weaponAimState = WeaponAimState::NoAim;
        death->soundId = sound;
    }

    auto* revive = State(*controller, S::Revive, Clip("Revive", 1.0f, false));
    revive->canShoot = revive->canJump = revive->canRoll = false;
    // Drops whatever the hero was attached to, so he doesn't come back still tied to a ladder or
    // vehicle.
    revive->clearAttachment = true;
    revive->gameplayState = HeroGamePlayState::Revive;
    revive->soundId = zorvik::AnimationStateSound::Revive;

    for (const S state : {S::GrenadeReady, S::GrenadeThrow}) {
        // Only GrenadeReady loops, since it waits for the throw. GrenadeThrow plays once, for 0.6
        // seconds, and then returns to cover.
        auto* grenade = State(*controller, state, Clip(Name(state), 0.6f, state == S::GrenadeReady));
        grenade->canActivateGrenade = true;
        grenade->canReload = false;
        grenade->maintainPreviousSpeed = true;
        grenade->gameplayState = HeroGamePlayState::PreviousState;
        grenade->heroActionState = zorvik::HeroActionState::PreviousState;
        grenade->weaponAimState = WeaponAimState::GrenadeAim;
    }

    for (const S state : {S::MotorcycleMount, S::MotorcycleRide, S::MotorcycleDismount}) {
        // One loop sets up three phases. Mounting and dismounting are single clips of 0.6 seconds;
        // riding loops over 1 second and is the only phase with shooting.
        auto* bike = State(*controller, state, Clip(Name(state), state == S::MotorcycleRide ? 1.0f : 0.6f,
                                                    state == S::MotorcycleRide));
        bike->canJump = bike->canRoll = false;
        bike->canShoot = state == S::MotorcycleRide;
        // Attaching and clearing are exact opposites here: the hero is tied to the bike through
        // mounting and riding, and dismounting releases him and gives up the kinematic and riding
        // flags as well.
        bike->attach = state != S::MotorcycleDismount;
        bike->clearAttachment = state == S::MotorcycleDismount;
        bike->isKinematic = state != S::MotorcycleDismount;
        bike->isRidingVehicleState = state != S::MotorcycleDismount;
        bike->gameplayState = HeroGamePlayState::Vehicle;
        bike->weaponAimState = WeaponAimState::MotorcycleSecondaryArm;
    }

    auto* chopper = State(*controller, S::HangFromChopper, Clip("HangFromChopper", 1.0f, true));
    chopper->attach = true;
    chopper->isKinematic = true;
    chopper->canJump = chopper->canRoll = false;
    // Aims like Hang, with the secondary arm, but counts as Vehicle and not as Climbing.
    chopper->gameplayState = HeroGamePlayState::Vehicle;
    chopper->weaponAimState = WeaponAimState::HangSecondaryArm;

    auto* zeroG = State(*controller, S::ZeroG, Clip("ZeroG", 1.0f, true));
    zeroG->gameplayState = HeroGamePlayState::ZeroG;
    zeroG->movementSpeed = HeroSpeedState::Run;

    auto* podium = State(*controller, S::Podium, Clip("Podium", 2.0f, true));
    podium->canShoot = podium->canReload = podium->canJump = podium->canRoll = false;
    podium->isKinematic = true;
    // The camera stops tracking the hero for this state, and nothing can be done in it.
    podium->cameraTracking = false;
    podium->gameplayState = HeroGamePlayState::Podium;

    auto* idle = State(*controller, S::IdleStand, Clip("IdleStand", 2.0f, true));
    idle->canJump = idle->canRoll = false;
    idle->gameplayState = HeroGamePlayState::Idle;

    // No transition below leaves IdleStand, so the hero waits there until another state is set
    // from outside the controller.
    controller->SetDefaultState(0, Name(S::IdleStand));
    // Jumps start only from Run, and rolls from Run or cover. These must agree with the canJump
    // and canRoll flags above: cover has no Jump transition and also clears canJump.
    Transition(*controller, 0, S::Run, S::Jump, P::Jump);
    Transition(*controller, 0, S::Run, S::Roll, P::Roll);
    Transition(*controller, 0, S::CoverStand, S::Roll, P::Roll);
    AtEnd(*controller, 0, S::Jump, S::Fall);
    // A roll ends in Run even when it began in cover.
    AtEnd(*controller, 0, S::Roll, S::Run);
    // Grenades are caught and thrown only in cover, so a throw goes back to it.
    AtEnd(*controller, 0, S::GrenadeThrow, S::CoverStand);
    AtEnd(*controller, 0, S::MotorcycleMount, S::MotorcycleRide);
    Transition(*controller, 0, S::MotorcycleRide, S::MotorcycleDismount, P::MotorcycleDismount);
    AtEnd(*controller, 0, S::MotorcycleDismount, S::Run);
    AtEnd(*controller, 0, S::Climb, S::Run);
    // Completes the chain Jump, Fall, Run: the clip's end starts the fall, and only touching the
    // ground ends it.
    controller->AddTransition(0, Name(S::Fall), Name(S::Run))->When(Mode::If, Name(P::Grounded)).Duration(0.1f);
    controller->AddTransition(0, Name(S::FallDeath), Name(S::Death))->When(Mode::If, Name(P::Grounded)).Duration(0.1f);

    // The gun pose: idle, aiming on a press, reloading.
    controller->AddState(weaponLayer, Name(S::WeaponIdle), Clip("WeaponIdle", 1.0f, true));
    controller->AddState(weaponLayer, Name(S::Aim), Clip("Aim", 0.3f, false));
    // The weapon states get no movement record, so a change of gun pose leaves the hero's movement
    // settings alone. Reload alone carries a behaviour of its own.
    controller->AddState(weaponLayer, Name(S::Reload), Clip("Reload", 1.2f, false))
        ->AddStateMachineBehaviour<zorvik::ReloadAnimationState>();
    Transition(*controller, weaponLayer, S::WeaponIdle, S::Aim, P::Aim);
    Transition(*controller, weaponLayer, S::WeaponIdle, S::Reload, P::Reload);
    Transition(*controller, weaponLayer, S::Aim, S::Reload, P::Reload);
    // Reload has two ways out, this trigger and the end of its clip after 1.2 seconds, whichever
    // comes first. No transition leads from Reload to Aim, so a press can't cut a reload short.
    Transition(*controller, weaponLayer, S::Reload, S::WeaponIdle, P::ReloadFinished);
    AtEnd(*controller, weaponLayer, S::Aim, S::WeaponIdle);
    AtEnd(*controller, weaponLayer, S::Reload, S::WeaponIdle);
    controller->AddState(aimLayer, "AimPose", Clip("AimPose", 1.0f, true));
    return controller;
}

// Creates one node of the bone tree. The position is relative to the parent, so moving a bone
// moves everything below it: the head sits at 1 + 0.4 + 0.35 = 1.75 above the model's root.
engine::GameObject* Bone(const char* name, engine::Transform* parent, const engine::Vector3& at) {
    engine::GameObject* bone = engine::GameObject::Create(name);
    bone->GetTransform()->SetParent(parent, false);
    bone->GetTransform()->SetLocalPosition(at);
    return bone;
}

// A model under `model`: the hip at 1, chest and head above it, arms with the attach bones and the
// hand bones, and the skinned body. Returns the body.
engine::SkinnedMeshRenderer* BuildModel(engine::GameObject& model, const char* materialName) {
    using Bones = zorvik::Constants::HeroBones;
    using Shader = zorvik::Constants::ShaderProperties;
    // BuildHero finds the hip, chest and hands again by path, with names such as
    // "Hip/Chest/Shoulder_Left". Renaming a bone or putting a new level between two of them means
    // changing those paths too.
    engine::Transform* root = model.GetTransform();
    engine::Transform* hip = Bone(Bones::RootNode, root, {0.0f, 1.0f, 0.0f})->GetTransform();
    engine::Transform* chest = Bone(Bones::AimOrigin, hip, {0.0f, 0.4f, 0.0f})->GetTransform();
    engine::Transform* head = Bone("Head", chest, {0.0f, 0.35f, 0.0f})->GetTransform();
    content::AddJumpTrail(model, hip);
    Bone("Helmet", head, {0.0f, 0.15f, 0.0f});
    // The arms mirror each other through the sign of x. On the left, the hand ends up at x -0.2 -
    // 0.1 = -0.3, height 1.4 + 0.25 - 0.3 - 0.1 = 1.25, and 0.3 forward.
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        engine::Transform* shoulder =
            Bone(left ? "Shoulder_Left" : "Shoulder_Right", chest, {0.2f * side, 0.25f, 0.0f})->GetTransform();
        engine::Transform* arm =
            Bone(left ? "WeaponAttachLeft" : "WeaponAttachRight", shoulder, {0.1f * side, -0.3f, 0.1f})->GetTransform();
        // Two names that look alike: the literal "WeaponAttach" names are the arm, and the
        // constants spelled "WeaponAttatch" are the hand bone beneath it.
        Bone(left ? Bones::WeaponAttatchLeft : Bones::WeaponAttatchRight, arm, {0.0f, -0.1f, 0.2f});
    }
    engine::GameObject* bodyObject = engine::GameObject::Create("Body");
    bodyObject->GetTransform()->SetParent(root, false);
    auto* body = bodyObject->AddComponent<engine::SkinnedMeshRenderer>();
    auto* material = engine::World::CreateAsset<engine::Material>(materialName);
    // The muzzle light starts dark, with no texture and no strength, until something sets both.
    material->SetTexture(Shader::MuzzleLightTexture, nullptr);
    material->SetFloat(Shader::MuzzleLightStrength, 0.0f);
    material->SetFloat("_Mirror", 1.0f);
    body->SetSharedMaterial(material);
    // Sits on the same object as the body renderer, where BuildHero looks for it.
    auto* extra = bodyObject->AddComponent<zorvik::RendererExtra>();
    extra->mainRenderer = body;
    return body;
}

// A look's model template: the bone tree with an animator and the relay.
void BuildAvatarModel(engine::GameObject& root, const char* materialName) {
    root.SetLayer(engine::Layers::NameToLayer(zorvik::Constants::Layers::Hero));
    // Each look's model gets its own controller from this call. BuildAvatar later takes it from
    // the model instead of building another.
    root.AddComponent<engine::Animator>()->SetController(HeroController());
    root.AddComponent<zorvik::HeroAnimator>();
    BuildModel(root, materialName);
}

// Ties a look to its model by template name, so the model must be registered before this runs.
void BuildAvatar(engine::GameObject& root, const char* modelTemplate, float weaponScale) {
    auto* avatar = root.AddComponent<zorvik::HeroAvatar>();
    avatar->avatar = engine::Templates::Get(modelTemplate);
    // Without a model, or with one that has no animator, animationController stays unset, and
    // BuildHero would pass that on to the hero's animator.
    if (const engine::GameObject* model = avatar->avatar.Get())
        if (const auto* animator = model->GetComponent<engine::Animator>())
            avatar->animationController = animator->GetController();
    avatar->weaponScale = weaponScale;
    avatar->headOffset = {0.0f, 0.05f, 0.0f};
    avatar->helmetOffset = {0.0f, 0.1f, 0.0f};
}

// The grenade held in the throwing hand: the game's grenade, thrown on release.
void BuildGrenade(engine::GameObject& root) {
    zorvik::Weapon* grenade = content::BuildWeapon(root, "Grenade");
    // With no weapon built there is nothing to arm, and the root is left as it is.
    if (!grenade) return;
    grenade->lookAtTarget = false;
    content::ArmGrenade(root, *grenade);
}

// Assembles the hero from the outside in: root movement parts, model, hit zone, then the Hero
// component, whose fields point at all of these. The model must exist before the bone lookups
// further down.
void BuildHero(engine::GameObject& root) {
    const int heroLayer = engine::Layers::NameToLayer(zorvik::Constants::Layers::Hero);
    root.SetLayer(heroLayer);
    auto* controller = root.AddComponent<engine::CharacterController>();
    // Centre 1 and height 2 put the capsule between 0 and 2, so the root's origin is at the hero's
    // feet.
    controller->SetCenter({0.0f, 1.0f, 0.0f});
    controller->SetRadius(0.4f);
    controller->SetHeight(2.0f);
    root.AddComponent<zorvik::HeroActiveJump>();
    root.AddComponent<zorvik::HeroActiveRoll>();

    engine::GameObject* model = engine::GameObject::Create("Model");
    model->SetLayer(heroLayer);
    model->GetTransform()->SetParent(root.GetTransform(), false);
    // Added without a controller; it gets one near the end, from the default look.
    auto* animator = model->AddComponent<engine::Animator>();
    model->AddComponent<zorvik::HeroAnimator>();
    engine::SkinnedMeshRenderer* body = BuildModel(*model, "HeroBody");

    engine::GameObject* hitZone = engine::GameObject::Create("HitZone");
    hitZone->SetLayer(heroLayer);
    hitZone->GetTransform()->SetParent(root.GetTransform(), false);
    auto* capsule = hitZone->AddComponent<engine::CapsuleCollider>();
    // The hit zone reaches from 0.1 to 1.9 with a radius of 0.35, so it fits inside the movement
    // capsule. Keep the two in step if the hero's size changes.
    capsule->SetCenter({0.0f, 1.0f, 0.0f});
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    // As a trigger it registers hits without pushing against other bodies.
    capsule->SetIsTrigger(true);
    auto* shootable = hitZone->AddComponent<zorvik::Shootable>();
    shootable->Collider = capsule;
    // Not friendly: the friendly rule lets only hurtsFriendly shots through, and enemy shots never
    // carry it, so a friendly hit zone would shrug off every danger shot that reaches him. His own
    // shots keep off him by their layers (no warhead's layers hold the hero's), and he has no Health,
    // so he never becomes a target.
    hitZone->AddComponent<zorvik::HeroCollider>();

    auto* hero = root.AddComponent<zorvik::Hero>();
    hero->controller = controller;
    hero->animator = animator;
    hero->bodyRenderer = body;
    hero->rendererExtra = body->GetGameObject()->GetComponent<zorvik::RendererExtra>();
    using Bones = zorvik::Constants::HeroBones;
    // The path repeats the bone names from BuildModel level by level, ending in the hand bone.
    hero->leftHand = model->GetTransform()->Find(std::string("Hip/Chest/Shoulder_Left/WeaponAttachLeft/") + Bones::WeaponAttatchLeft);
    hero->rightHand =
        model->GetTransform()->Find(std::string("Hip/Chest/Shoulder_Right/WeaponAttachRight/") + Bones::WeaponAttatchRight);
    hero->aimOrigin = model->GetTransform()->Find("Hip/Chest");
    // Points the hit zone at the chest bone, since the zone's own origin lies at the feet.
    shootable->transformOverride = hero->aimOrigin;
    hero->rootNode = model->GetTransform()->Find("Hip");
    // "HeroGrenade" has to be registered before a hero is built, because the result is used
    // without a test. The callout, bubble and look below may be absent.
    hero->grenadeTemplate = engine::Templates::Get("HeroGrenade")->GetComponent<zorvik::Weapon>();
    hero->newWeaponEffect = engine::Templates::Get("NewWeaponEffect");
    if (const engine::GameObject* callout = engine::Templates::Get("Callout.CloseShave"))
        hero->closeShaveCallout = callout->GetComponent<zorvik::Callout>();
    if (const engine::GameObject* bubble = engine::Templates::Get("SpeechBubble"))
        hero->tutorialPopup = bubble->GetComponent<zorvik::SpeechBubble>();
    const engine::GameObject* look = engine::Templates::Get("HeroAvatarDefault");
    hero->defaultHeroAvatar = look ? look->GetComponent<zorvik::HeroAvatar>() : nullptr;
    // The hero's animator shares the look's controller. With no default look it is left without
    // one.
    if (const zorvik::HeroAvatar* avatar = hero->defaultHeroAvatar.Get()) animator->SetController(avatar->animationController.Get());
    // These two come last because they are handed the hero with its renderer, hands and animator
    // already in place.
    content::DressHero(root, *hero, *shootable);
    content::AddRoboZorvik(root, *hero);
}

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration content{"Content.HeroTemplates", [] {
    // Later resets may run the callback again; the flag makes it return at once.
    static bool done = false;
    if (done) return;
    done = true;
    // Models come first, then the looks that ask for them by name, then the grenade and the hero
    // that uses both. Keep that order when adding a look.
    engine::Templates::Register("HeroModelDefault", [](engine::GameObject& root) { BuildAvatarModel(root, "HeroBody"); });
    engine::Templates::Register("HeroModelAlternate",
                                [](engine::GameObject& root) { BuildAvatarModel(root, "HeroBodyAlternate"); });
    engine::Templates::Register("HeroAvatarDefault",
                                [](engine::GameObject& root) { BuildAvatar(root, "HeroModelDefault", 1.0f); });
    // The alternate look differs in its body material and in its weapon scale, 1.25 against 1.
    engine::Templates::Register("HeroAvatarAlternate",
                                [](engine::GameObject& root) { BuildAvatar(root, "HeroModelAlternate", 1.25f); });
    engine::Templates::Register("HeroGrenade", BuildGrenade);
    engine::Templates::Register("Hero", BuildHero);
}, -100};

}  // namespace
