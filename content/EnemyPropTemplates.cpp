// The radio henchman: a henchman with a radio pack on his back that falls off, jumping away from
// him, once a hit leaves him at half health or less, and hangs back in place for his next spawn.
// He fires as the plain henchman does; tuned numbers are the plain henchman's data.
#include "audiofx/SoundEffectDefinition.h"
#include "content/EnemyBuilders.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyProp.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace {

void BuildRadioHenchman(engine::GameObject& root) {
    content::BuildPlainHenchman(root);
    auto* enemy = root.GetComponent<zorvik::Enemy>();
    engine::Transform* spine = enemy ? enemy->heroTrackingNode.Get() : nullptr;
    if (!spine) return;
    engine::GameObject* radio = engine::GameObject::Create("Radio");
    radio->SetLayer(root.GetLayer());
    radio->GetTransform()->SetParent(spine, false);
    radio->GetTransform()->SetLocalPosition({0.0f, 0.1f, 0.45f});
    radio->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.6f, 0.25f});
    auto* body = radio->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(0.5f);
    radio->AddComponent<engine::MeshRenderer>();
    auto* prop = radio->AddComponent<zorvik::EnemyProp>();
    prop->enemy = enemy;
    prop->Rigidbody = body;
    prop->parent = spine;
    prop->dorpPropHealthPercent = 0.5f;
    prop->dropSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/ImpactBullet");
}

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration content{"Content.EnemyPropTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("RadioHenchman", BuildRadioHenchman);
}, -100};

}  // namespace
