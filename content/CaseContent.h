#pragma once

// Builders shared by the case screens: the opening popup, the summary, the slot buttons and the
// case details popup.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Animator;
class Component;
class GameObject;
class MeshRenderer;
class Material;
class ParticleSystem;
}  // namespace engine

namespace zorvik {
class RarityGraphicDefinition;
class SoundEffectDefinition;
class UIElement;
class WeaponUIMount;
}  // namespace zorvik

namespace content {

struct CaseClip {
    const char* name;
    float length;
    bool loop = false;
};

// A tap on the box calls `method` of `target` by name; the soak's taps reach it too.
zorvik::UIElement* CaseTappable(engine::GameObject& go, const engine::Vector3& size, engine::Component* target,
                                const char* type, const char* method);
// A screen-wide box behind a popup's content: touches meant for the menu below stop here.
void CaseInputBlocker(engine::GameObject& root);
// An animator on real time whose controller has one state per clip, the first the default.
engine::Animator* CaseAnimator(engine::GameObject& go, const std::string& key, const std::vector<CaseClip>& clips,
                               const std::function<void(engine::AnimationClip&)>& dress = nullptr);
// A 3D icon mount with its mount points and the interface materials.
zorvik::WeaponUIMount* CaseIconMount(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                                     const engine::Vector3& bounds);
// A quad drawn with a material shared by the case screens.
engine::MeshRenderer* CaseQuad(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                               const std::string& material);
// Draws `renderer` with a material shared by the case screens.
void CaseMaterial(engine::MeshRenderer& renderer, const std::string& material);
// A particle system that only bursts when told.
engine::ParticleSystem* CaseBurst(engine::GameObject& parent, const std::string& name, int min, int max);
// The four tier looks: badge, name colours and name.
std::vector<engine::Ref<zorvik::RarityGraphicDefinition>> CaseTierLooks(engine::GameObject& parent);
zorvik::SoundEffectDefinition* CaseSound(const char* name);

}  // namespace content
