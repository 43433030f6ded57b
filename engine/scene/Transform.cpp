/*
 * Keeps a local pose per transform and works out world values lazily. The setters store local
 * values and end in Invalidate, which marks the cached world values stale here and below, raises
 * the version and lists watched transforms. The getters recompute a stale value from the parent's
 * and clear its bit. One version counter and one moved list serve all transforms.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
uint64_t& PoseVersion() {
    static uint64_t version = 0;
    return version;
}

// Never destroyed: transforms that outlive it at exit still leave it.
std::vector<Transform*>& MovedList() {
    static auto* moved = new std::vector<Transform*>();
    return *moved;
}
}  // namespace

uint64_t Transform::LatestVersion() { return PoseVersion(); }

Transform::~Transform() {
    if (listedAt == kNotListed) return;
    // The last entry is swapped into the gap, and its listedAt must follow it: from A, B, C,
    // destroying A leaves C, B with C at 0.
    std::vector<Transform*>& moved = MovedList();
    Transform* last = moved.back();
    moved[listedAt] = last;
    last->listedAt = listedAt;
    moved.pop_back();
}

// The caller's emptied vector becomes the new list, so its storage is reused. Once taken, a
// transform no longer removes itself from the vector when destroyed, so the result has to be used
// before anything in it dies.
void Transform::TakeMoved(std::vector<Transform*>& moved) {
    moved.clear();
    moved.swap(MovedList());
    // Whoever takes the list has these versions: the next change above lists them again.
    for (Transform* t : moved) {
        t->listedAt = kNotListed;
        t->MarkSeen();
    }
}

void Transform::MarkSeen() const {
    // An unseen transform has only unseen ones below it, so a seen one has only seen ones above,
    // and the walk can stop at the first of those.
    for (const Transform* t = this; t && t->unseen; t = t->parent) t->unseen = false;
}

// Reading a world value leaves the same bit clear in every ancestor, so a child with all bits
// stale has nothing cached below it either. If its version is unread too, the walk stops there: of
// 100 moves of a parent between reads, the first walks the subtree and the rest only check the
// direct children.
void Transform::Invalidate() {
    stale = kAll;
    version = ++PoseVersion();
    unseen = true;
    if (watched && listedAt == kNotListed) {
        std::vector<Transform*>& moved = MovedList();
        listedAt = static_cast<uint32_t>(moved.size());
        moved.push_back(this);
    }
    // A child untouched since its last change holds nothing of this pose, nor does any below it.
    for (Transform* child : children)
        if (!child->unseen || child->stale != kAll) child->Invalidate();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (stale & kMatrix) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
        world = parent ? parent->LocalToWorldMatrix() * local : local;
        stale &= static_cast<uint8_t>(~kMatrix);
    }
    return world;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    if (stale & kInverse) {
        worldInverse = LocalToWorldMatrix().Inverse();
        stale &= static_cast<uint8_t>(~kInverse);
    }
    return worldInverse;
}

Vector3 Transform::GetPosition() const {
    const Matrix4x4& m = LocalToWorldMatrix();
    return {m(0, 3), m(1, 3), m(2, 3)};
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition = position;
    Invalidate();
}

Quaternion Transform::GetRotation() const {
    if (stale & kRotation) {
        worldRotation = parent ? parent->GetRotation() * localRotation : localRotation.Normalized();
        stale &= static_cast<uint8_t>(~kRotation);
    }
    return worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent ? Quaternion::Inverse(parent->GetRotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation = rotation.Normalized();
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale = scale;
    Invalidate();
}

Vector3 Transform::GetLossyScale() const {
    if (stale & kScale) {
        // Multiplied axis by axis, leaving out rotation: 3 under a parent of 2 gives 6. With
        // uneven scales and rotated children the matrix can hold a skew that this doesn't show.
        lossyScale = parent ? Vector3::Scale(parent->GetLossyScale(), localScale) : localScale;
        stale &= static_cast<uint8_t>(~kScale);
    }
    return lossyScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (parent) {
        localPosition = parent->InverseTransformPoint(position);
        localRotation = (Quaternion::Inverse(parent->GetRotation()) * rotation).Normalized();
    } else {
        localPosition = position;
        localRotation = rotation.Normalized();
    }
    Invalidate();
}

void Transform::ResetLocal() {
    localPosition = Vector3::Zero();
    localRotation = Quaternion::Identity();
    localScale = Vector3::One();
    Invalidate();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        Log::Error("Transform child out of bounds.", this);
        return nullptr;
    }
    return children[static_cast<size_t>(index)];
}

Transform* Transform::GetRoot() const {
    const Transform* t = this;
    while (t->parent) t = t->parent;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == other) return true;
    return false;
}

// For "Arm/Hand" it tries each child named Arm and looks for Hand directly beneath it, so a first
// Arm without a Hand does not hide a second one that has it.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->GetGameObject()->GetName() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    const auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    std::erase(list, this);
    // Clamped after the removal, so the index counts places among the other children: with A, B,
    // C, moving A to 1 gives B, A, C, and 9 puts it last.
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::DetachFromParent() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // IsChildOf is true for the transform itself too, so this also refuses to make it its own
    // parent, which would turn the upward walks into endless loops.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("A transform can't become a child of its own descendant.", this);
        return;
    }
    // Read while the old parent is still attached; after the detach, a stale value would be worked
    // out without it.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        if (parent) {
            localPosition = parent->InverseTransformPoint(position);
            localRotation = (Quaternion::Inverse(parent->GetRotation()) * rotation).Normalized();
            const Vector3 ps = parent->GetLossyScale();
            // A world scale of 6 under a parent of 2 becomes 3. Where the parent's is 0, no local
            // value can restore it, so the world value is kept instead of dividing by zero.
            localScale = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                          ps.z != 0 ? scale.z / ps.z : scale.z};
        } else {
            localPosition = position;
            localRotation = rotation;
            localScale = scale;
        }
    }
    Invalidate();
    GetGameObject()->OnParentChanged();
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& up) {
    const Vector3 direction = worldPosition - GetPosition();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * delta);
    else
        SetRotation(delta * GetRotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion delta = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * delta);
    else
        SetRotation(delta * GetRotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion delta = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned along with the transform: (1, 0, 0) turned 180 degrees
    // about Y around the origin ends at (-1, 0, 0).
    SetPositionAndRotation(point + delta * (GetPosition() - point), delta * GetRotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // TransformDirection leaves scale out, so a Self move of 2 covers 2 world units under any
    // scale.
    SetPosition(GetPosition() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

}  // namespace engine
