#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

// Position, rotation and scale of a game object, and its place in the hierarchy.
class Transform final : public Component {
public:
    Transform() = default;
    // A copy keeps the local pose only; the hierarchy is the clone's own.
    Transform(const Transform& other)
        : Component(other), localPosition(other.localPosition), localRotation(other.localRotation),
          localScale(other.localScale) {}
    ~Transform() override;

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& position);
    Vector3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& position);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& rotation);
    Quaternion GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 GetLossyScale() const;
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 GetLocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // Local position and rotation to zero, local scale to one.
    void ResetLocal();

    Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    Vector3 Up() const { return GetRotation() * Vector3::Up(); }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }

    Transform* GetParent() const { return parent; }
    // Keeps the world pose unless asked to keep the local values; nullptr moves to the scene root.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int GetChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    Transform* GetRoot() const;
    // True for this transform itself and for any descendant of `other`.
    bool IsChildOf(const Transform* other) const;
    // A descendant by path of names ("Arm/Hand").
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    Vector3 TransformPoint(const Vector3& point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const { return WorldToLocalMatrix().MultiplyPoint3x4(point); }
    Vector3 TransformDirection(const Vector3& direction) const { return GetRotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const {
        return Quaternion::Inverse(GetRotation()) * direction;
    }
    Vector3 TransformVector(const Vector3& vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(const Vector3& vector) const { return WorldToLocalMatrix().MultiplyVector(vector); }
    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    void LookAt(const Vector3& worldPosition, const Vector3& up = Vector3::Up());
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);

    // Rises whenever the world pose of this transform changes (its own or a parent's move).
    uint64_t GetVersion() const {
        if (unseen) MarkSeen();
        return version;
    }
    // The latest version handed to any transform: unchanged means nothing moved anywhere.
    static uint64_t LatestVersion();

    // A watched transform is listed, once, whenever its world pose changes, until the watcher takes
    // the list: the physics world watches its colliders' transforms and so finds the moved ones
    // without visiting them all. Destroyed transforms leave the list.
    void SetWatched(bool watched) {
        this->watched = watched;
        if (watched) MarkSeen();
    }
    // The watcher's own number for this transform (where it keeps what it watches here), so a listed
    // transform leads to its watches at once.
    static constexpr uint32_t kNoWatchSlot = ~0u;
    void SetWatchSlot(uint32_t slot) { watchSlot = slot; }
    uint32_t WatchSlot() const { return watchSlot; }
    // Hands over the transforms listed since the last call (`moved` is cleared first).
    static void TakeMoved(std::vector<Transform*>& moved);

private:
    friend class GameObject;
    friend class Instantiation;
    void Invalidate();
    // This transform and those above it have had their versions read since they last changed.
    void MarkSeen() const;
    void DetachFromParent();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    // World pose values, each worked out when first read after a change of this or a parent's pose.
    mutable Matrix4x4 world;
    mutable Matrix4x4 worldInverse;
    mutable Quaternion worldRotation;
    mutable Vector3 lossyScale;
    enum Stale : uint8_t { kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8, kAll = 15 };
    mutable uint8_t stale = kAll;
    uint64_t version = 0;
    // Changed and not read since (no pose, no version): true for all below it as well, so a change
    // above need not walk down again until something reads it.
    mutable bool unseen = false;
    bool watched = false;
    uint32_t watchSlot = kNoWatchSlot;
    static constexpr uint32_t kNotListed = ~0u;
    uint32_t listedAt = kNotListed;  // the place in the moved list
};

}  // namespace engine
