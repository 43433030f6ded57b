#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/ArmourPartId.h"
#include "hero/HeroAttachPointId.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Renderer;
class Transform;
}  // namespace engine

namespace zorvik {

class Hero;
class HeroAudio;
class HeroAvatar;

// One wearable part of the hero's look (body piece, armour layer, invincibility suit or wig): what
// it asks of the hero model, where it hangs, the renderers that follow the hero's visibility, its
// hit effect and what it throws off when the hero loses it.
class ArmourPiece : public engine::Behaviour {
public:
    void Attach(engine::Transform* attachTransform);
    void Attach(engine::Transform* attachTransform, const engine::Vector3& localPosition);
    void ShowAttachment(bool show);
    // Throws the piece up and back off the hero from its spawn point.
    void SpawnFlyOffEffect(Hero& hero);
    // The thrown pooled copy, or none when the piece has nothing to throw. Item icons call this with
    // their own pose.
    engine::GameObject* SpawnFlyOffEffect(const engine::Transform* spawn, const engine::Vector3& velocity, bool isKinematic);

    // Set on the template.
    engine::Ref<engine::Material> material;
    engine::Ref<engine::Mesh> heroMesh;
    engine::Ref<HeroAvatar> heroAvatar;
    WigId wigId = WigId::FullWig;
    engine::Ref<HeroAudio> heroAudio;
    HeroAttachPointId attachPoint = HeroAttachPointId::Helmet;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::GameObject> impactEffect;
    engine::Ref<engine::GameObject> flyOffEffect;
    engine::Ref<engine::Mesh> customFlyOffMesh;
    engine::Ref<engine::Material> customFlyOffMaterial;
    HeroAttachPointId flyFromSpawnPoint = HeroAttachPointId::Helmet;
    std::string flyOffObjective;
};

}  // namespace zorvik
