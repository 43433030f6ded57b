/*
 * Turns animated inputs into a visible and audible beam. Awake ties DisableBeam to the health's
 * death and reads the charge tint, Start opens a camera shake at zero strength, and each Update
 * samples the curves at beamBlend, casts for an obstacle and pushes the results into transforms,
 * shake, sound and material. DisableBeam ends the beam and its shake, while the sound voice that
 * Update reserved is given back in OnDisable.
 */
#include "combat/BeamWeapon.h"

#include <cmath>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/Health.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<BeamWeapon> registration{"BeamWeapon", [](auto& c) {
    c.Method("DisableBeam", &BeamWeapon::DisableBeam)
        .Field("beamBlend", &BeamWeapon::beamBlend)
        .Field("beamWidth", &BeamWeapon::beamWidth)
        .Field("beamLength", &BeamWeapon::beamLength)
        .Field("chargeColourAlpha", &BeamWeapon::chargeColourAlpha)
        .Field("chargeScrollSpeed", &BeamWeapon::chargeScrollSpeed)
        .Field("beamShake", &BeamWeapon::beamShake)
        .Field("health", &BeamWeapon::health)
        .Field("beamHitMask", &BeamWeapon::beamHitMask)
        .Field("beamLengthScaleDynamic", &BeamWeapon::beamLengthScaleDynamic)
        .Field("beamScaleDynamic", &BeamWeapon::beamScaleDynamic)
        .Field("beamImpactTransform", &BeamWeapon::beamImpactTransform)
        .Field("chargeRenderer", &BeamWeapon::chargeRenderer)
        .Field("laserShootSoundEffect", &BeamWeapon::laserShootSoundEffect)
        .Field("length", &BeamWeapon::length)
        .Field("maxLength", &BeamWeapon::maxLength)
        .Field("beamVolume", &BeamWeapon::beamVolume);
}};

// The impact glow's pulse: radians per second of game time.
constexpr float kPulseRate = 30.0f;
}  // namespace

// Runtime members are left at their defaults, since a copy holding the same voice or shake could
// stop the original's. A new scene field has to be listed here too, or copies fall back to its
// default.
BeamWeapon::BeamWeapon(const BeamWeapon& other)
    : Behaviour(other),
      beamBlend(other.beamBlend),
      beamWidth(other.beamWidth),
      beamLength(other.beamLength),
      chargeColourAlpha(other.chargeColourAlpha),
      chargeScrollSpeed(other.chargeScrollSpeed),
      beamShake(other.beamShake),
      health(other.health),
      beamHitMask(other.beamHitMask),
      beamLengthScaleDynamic(other.beamLengthScaleDynamic),
      beamScaleDynamic(other.beamScaleDynamic),
      beamImpactTransform(other.beamImpactTransform),
      chargeRenderer(other.chargeRenderer),
      laserShootSoundEffect(other.laserShootSoundEffect),
      length(other.length),
      maxLength(other.maxLength),
      beamVolume(other.beamVolume) {}

void BeamWeapon::Awake() {
    beamColourId = engine::Shader::PropertyToID("_TintColor");
    beamScrollId = engine::Shader::PropertyToID("_MainTex");
    if (zorvik::Health* own = health.Get()) own->onDeath.Add(this, &BeamWeapon::DisableBeam);
    const engine::Renderer* charge = chargeRenderer.Get();
    // The tint keeps the material's colour but starts fully transparent; Update then drives its
    // alpha from the curve. Without a material it stays white.
    if (const engine::Material* material = charge ? charge->GetSharedMaterial() : nullptr) {
        beamColor = material->GetColor(beamColourId);
        beamColor.a = 0.0f;
    }
}

// The handle is kept because Update sets its amplitude every frame.
void BeamWeapon::Start() { cameraShake = HeroCamera::ShakeContinuous(0.0f, shakeFrequency); }

void BeamWeapon::Update() {
    const float b = beamBlend;
    const float dt = engine::Time::DeltaTime();
    beamColor.a = chargeColourAlpha.Evaluate(b);
    chargeScroll.y += chargeScrollSpeed.Evaluate(b) * dt;

    const engine::Transform* own = GetTransform();
    const engine::Vector3 origin = own->GetPosition();
    const engine::Vector3 forward = own->Forward();
    engine::RaycastHit hit;
    float scale = 0.0f;
    // The scale is the reach divided by the mesh length. With a length of 2, a hit at 17 and the
    // curve at 1, the reach is 17 + 3 = 20 and the scale 10; the curve at 0.5 halves both. A hit
    // never stretches the beam past maxLength.
    if (engine::Physics::SphereCast(origin, castRadius, -forward, hit, maxLength, static_cast<uint32_t>(beamHitMask)))
        scale = std::fabs(std::fmin(maxLength, engine::Mathf::Lerp(0.0f, hit.distance + overshoot, beamLength.Evaluate(b))) /
                          length);
    else
        scale = beamLength.Evaluate(b) * maxLength / length;

    if (cameraShake) cameraShake->amplitude = beamShake.Evaluate(b);
    if (engine::Transform* lengthScale = beamLengthScaleDynamic.Get()) lengthScale->SetLocalScale({1.0f, 1.0f, scale});
    if (engine::Transform* widthScale = beamScaleDynamic.Get()) {
        const float width = beamWidth.Evaluate(b);
        widthScale->SetLocalScale({width, width, 1.0f});
    }
    if (engine::Transform* glow = beamImpactTransform.Get()) {
        // Scale times length turns the scale back into world units, so the glow sits at the beam's
        // end, overshoot included.
        glow->SetPosition(origin - forward * (scale * length));
        // The pulse swings between 0.70 and 1.00.
        const float pulse = 0.85f + 0.15f * std::sin(kPulseRate * static_cast<float>(engine::Time::GameTime()));
        glow->SetLocalScale(engine::Vector3::One() * pulse);
    }

    // The held voice keeps this from starting a second loop. If Play gives none, the next frame
    // tries again; once started, a volume of zero mutes the loop but does not end it.
    if (!lastShootSoundInstance && beamVolume > 0.0f && laserShootSoundEffect) {
        if (SoundEffectInstance* voice = SoundEffectManager::Play(laserShootSoundEffect.Get(), nullptr, 0.0f, 0)) {
            // Reserved because the voice is held across frames; OnDisable pairs this with Release.
            voice->Reserve();
            if (engine::AudioSource* source = voice->AudioSource()) source->loop = true;
            lastShootSoundInstance = voice;
        }
    }
    if (SoundEffectInstance* voice = lastShootSoundInstance.Get()) voice->Volume(beamVolume);

    if (engine::Renderer* charge = chargeRenderer.Get())
        if (engine::Material* material = charge->GetSharedMaterial()) {
            // Both writes go to the shared material, the same one Awake read the tint from.
            material->SetTextureOffset(beamScrollId, chargeScroll);
            material->SetColor(beamColourId, beamColor);
        }
}

void BeamWeapon::DisableBeam() {
    GetGameObject()->SetActive(false);
    HeroCamera::StopContinuousShake(cameraShake, 0.3f);
}

void BeamWeapon::OnDisable() {
    if (SoundEffectInstance* voice = lastShootSoundInstance.Get()) {
        voice->Stop();
        voice->Release();
    }
    // Clearing the reference lets Update start a fresh voice if the beam is enabled again.
    lastShootSoundInstance.Reset();
}

}  // namespace zorvik
