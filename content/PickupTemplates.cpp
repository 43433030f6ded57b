// The reward tokens and pickups of the levels: the coin token that flies to the HUD coin counter,
// the blink that times a pickup out, and the armour and coin pickups a rescued hostage drops.
#include <string>

#include "audiofx/RendererExtra.h"
#include "content/ActorTuning.h"
#include "audiofx/SoundEffectDefinition.h"
#include "core/runtime/RecycleObject.h"
#include "core/util/ProxyCurve.h"
#include "enemies/ArmourPickup.h"
#include "enemies/Coin.h"
#include "enemies/CoinsPickup.h"
#include "enemies/Pickup.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "ui/input/UIElement.h"
#include "ui/widgets/Blinker.h"

namespace content {

namespace {

constexpr float kPickupLifetime = 6.0f;

void BuildCoinToken(engine::GameObject& root) {
    root.AddComponent<engine::MeshFilter>();
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("CoinToken"));
    auto* coin = root.AddComponent<zorvik::Coin>();
    coin->pickupSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/UIBlip");
    ApplyTuning(root, "CoinToken");
}

// Steady for two thirds of the lifetime, then blinking ever faster.
void BuildPickupBlink(engine::GameObject& root) {
    auto* blinker = root.AddComponent<zorvik::Blinker>();
    auto* curve = root.AddComponent<zorvik::ProxyCurve>();
    curve->curve = engine::AnimationCurve(
        {{0.0f, 1.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 0.0f, 0.0f}, {4.3f, 0.0f, 0.0f, 0.0f}, {4.6f, 1.0f, 0.0f, 0.0f},
         {5.0f, 0.0f, 0.0f, 0.0f}, {5.3f, 1.0f, 0.0f, 0.0f}, {5.6f, 0.0f, 0.0f, 0.0f}, {kPickupLifetime, 0.0f, 0.0f, 0.0f}});
    blinker->blink = curve;
}

// A tappable pickup: its box takes the touch through its UI element.
zorvik::Pickup* BuildPickup(engine::GameObject& root, const char* material) {
    root.AddComponent<engine::MeshFilter>();
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>(material));
    root.AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1.2f, 1.2f});
    root.AddComponent<zorvik::UIElement>();
    auto* extra = root.AddComponent<zorvik::RendererExtra>();
    extra->mainRenderer = renderer;
    // Recycled by the pickup itself: no sound or particles to wait for.
    auto* recycler = root.AddComponent<zorvik::RecycleObject>();
    recycler->recycleWhen = zorvik::RecycleWhen::Custom;
    recycler->onSoundEnd = false;
    recycler->onEmitterLifetime = false;
    auto* pickup = root.AddComponent<zorvik::Pickup>();
    pickup->rendererExtra = extra;
    pickup->recycler = recycler;
    if (engine::GameObject* blink = engine::Templates::Get("PickupBlink")) pickup->timeoutBlinker = blink->GetComponent<zorvik::Blinker>();
    return pickup;
}

const engine::Statics::Registration registration{"Content.PickupTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("CoinToken", BuildCoinToken);
    engine::Templates::Register("PickupBlink", BuildPickupBlink);
    engine::Templates::Register("ArmourPickup", [](engine::GameObject& root) {
        zorvik::Pickup* pickup = BuildPickup(root, "ArmourPickup");
        root.AddComponent<zorvik::ArmourPickup>()->pickup = pickup;
        ApplyTuning(root, "ArmourPickup");
    });
    engine::Templates::Register("CoinsPickup", [](engine::GameObject& root) {
        zorvik::Pickup* pickup = BuildPickup(root, "CoinsPickup");
        auto* coins = root.AddComponent<zorvik::CoinsPickup>();
        coins->pickup = pickup;
        if (engine::GameObject* token = engine::Templates::Get("CoinToken")) coins->coinTemplate = token->GetComponent<zorvik::Coin>();
        ApplyTuning(root, "CoinsPickup");
    });
}, -100};

}  // namespace

}  // namespace content
