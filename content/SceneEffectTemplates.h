#pragma once

namespace engine {
class AnimationClip;
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The jump streak: a trail manager on a hero model that the Jump clip's events start and end.
void AddJumpTrail(engine::GameObject& model, engine::Transform* trailParent);
void AddJumpTrailEvents(engine::AnimationClip& jump);
// A menu's whoosh when it comes on, and a clean sweep of the shared particles when it goes.
void AddMenuTransitionSound(engine::GameObject& menuRoot);

}  // namespace content
