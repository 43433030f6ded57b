/*
 * Measures the content, clamps and pads the box, moves either the bubble or the content, then
 * reshapes the nine-slice mesh and places the tag. contentBounds carries the box from the
 * measuring step to the later ones, so it has to be computed first. Initialise creates the mesh
 * that a fit reshapes; fits come from Start, from LateUpdate or from direct calls.
 */
#include "ui/widgets/StretchyBubbleBackground.h"

#include <vector>

#include "core/util/SceneObjectExtensions.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {

using engine::Bounds;
using engine::Transform;
using engine::Vector3;

const engine::ClassRegistration<StretchyBubbleBackground> registration{"StretchyBubbleBackground", [](auto& c) {
    c.Method("MakeBubbleFitContent",
             static_cast<void (StretchyBubbleBackground::*)()>(&StretchyBubbleBackground::MakeBubbleFitContent));
}};

float Sign(bool left, bool right) { return left ? 0.5f : (right ? -0.5f : 0.0f); }

}  // namespace

void StretchyBubbleBackground::Awake() { Initialise(); }

void StretchyBubbleBackground::Start() {
    if (fitContentOnStart) MakeBubbleFitContent();
}

void StretchyBubbleBackground::LateUpdate() {
    if (!makeBubbleFitContent) return;
    // Returns at once when the mesh exists, and otherwise retries the setup in case a mesh filter
    // has since appeared.
    Initialise();
    MakeBubbleFitContent();
}

void StretchyBubbleBackground::OnDestroy() { slices.Destroy(); }

engine::MeshFilter* StretchyBubbleBackground::GetMeshFilter() {
    if (!meshFilter) meshFilter = GetComponentInChildren<engine::MeshFilter>(true);
    return meshFilter.Get();
}

void StretchyBubbleBackground::Initialise() {
    if (slices.Exists()) return;
    engine::MeshFilter* holder = GetMeshFilter();
    if (!holder) {
        engine::Log::Warning("StretchyBubbleBackground on \"" + GetGameObject()->GetName() +
                             "\" has no mesh filter to draw on");
        return;
    }
    slices.Create(*holder, "StretchyBubbleBackground");
    SetVerticies(Vector3::One());
    SetUVs();
    SetUV2(Vector3::One());
}

void StretchyBubbleBackground::MakeBubbleFitContent() { MakeBubbleFitContent(maxDimensions, minDimensions); }

// Clamping comes before padding, so the result can exceed maxDims: a limit of 6 with padding 1
// gives 8.
void StretchyBubbleBackground::CalculateContentBounds(const Vector3& maxDims, const Vector3& minDims) {
    Transform* self = GetTransform();
    Bounds box(self->GetPosition(), minDims);
    if (content) {
        box = SceneObjectExtensions::CalculateBounds(content->GetGameObject(), engine::Space::Self, Vector3::Zero(),
                                                     includeColliders, includeDisabled);
        box.SetSize(Vector3::Scale(box.Size(), content->GetLossyScale()));
        const Vector3 c = box.center;
        // Stretches the box to the content's origin on the flagged axes: one spanning 2 to 6
        // becomes 0 to 6. An unflagged axis passes its own centre, which changes nothing.
        box.Encapsulate(Vector3(includeContentPivotX ? 0.0f : c.x, includeContentPivotY ? 0.0f : c.y, c.z));
    }

    // The anchored edge (or the centre) stays where it was.
    const Vector3 q(Sign(IsLeft(anchor), IsRight(anchor)), -Sign(IsUpper(anchor), IsLower(anchor)), 0.0f);
    // Anchored left, a box from -5 to 5 cut to width 6 gets its centre at 0 - 5 + 3 = -2, so it
    // spans -5 to 1 and the left edge holds.
    const Vector3 oldSize = box.Size();
    Vector3 size = oldSize;
    for (int i = 0; i < 3; ++i) {
        // The minimum wins over a smaller maximum: with max 2 and min 3, a size of 5 becomes 3.
        if (maxDims[i] >= 0.0f) size[i] = std::min(size[i], std::max(maxDims[i], minDims[i]));
        if (minDims[i] >= 0.0f) size[i] = std::max(size[i], minDims[i]);
    }
    contentBounds = Bounds(box.center - Vector3::Scale(q, oldSize) + Vector3::Scale(q, size), size);

    if (clampPadding) contentBounds.extents = Vector3::Max(contentBounds.extents, Vector3::Zero());
    contentBounds.Expand(padding * 2.0f);
}

void StretchyBubbleBackground::MakeBubbleFitContent(const Vector3& maxDims, const Vector3& minDims) {
    CalculateContentBounds(maxDims, minDims);
    Transform* self = GetTransform();
    const Vector3 p = contentBounds.center + offset;
    if (content) {
        if (anchorType == AnchorType::AnchorOnBackground)
            content->SetPosition(self->GetPosition() - self->TransformPoint(p));
        else
            self->SetPosition(content->TransformPoint(p));
    }

    const Vector3 e = contentBounds.extents;
    const float tagX = speechBubbleTagPosition == SpeechBubbleTagPosition::Right  ? e.x
                       : speechBubbleTagPosition == SpeechBubbleTagPosition::Left ? -e.x
                                                                                 : 0.0f;

    // A mesh on a child is lined up with this object, whose local space the vertices use. When the
    // filter sits on this object the reset is skipped, as it would undo the move just made.
    if (engine::MeshFilter* holder = GetMeshFilter(); holder && holder->GetGameObject() != GetGameObject()) {
        Transform* t = holder->GetTransform();
        t->SetLocalPosition(Vector3::Zero());
        t->SetLocalRotation(engine::Quaternion::Identity());
        t->SetLocalScale(Vector3::One());
    }

    SetVerticies(contentBounds.Size());
    SetUVs();
    SetUV2(contentBounds.Size());

    if (engine::Renderer* tag = speechBubbleTagRenderer.Get()) {
        tag->SetEnabled(speechBubbleTag);
        const Vector3 local = Vector3::Scale(Vector3(tagX, -e.y, -e.z), speechBubblePlacementScalar) + speechBubbleTagOffset;
        Transform* t = tag->GetTransform();
        // Converted after the bubble has moved; done earlier, the tag would be placed from the old
        // position.
        t->SetPosition(self->TransformPoint(local));
        const float s = speechBubbleTagScale;
        t->SetLocalScale(Vector3(speechBubbleTagDirection == SpeechBubbleTagPosition::Right ? -s : s, s, s));
    }
}

// Halves the world size and divides by the world scale: 6 at scale 2 gives 1.5, so a left cap of 1
// starts at -2.5. An axis with zero scale gets 0 instead of a division by zero.
void StretchyBubbleBackground::SetVerticies(const Vector3& centerSize) {
    const Vector3 scale = GetTransform()->GetLossyScale();
    Vector3 h;
    for (int i = 0; i < 3; ++i) h[i] = scale[i] == 0.0f ? 0.0f : centerSize[i] * 0.5f / scale[i];
    const NineSliceMesh::Line columns{-h.x - leftCapWidth, -h.x, h.x, h.x + rightCapWidth};
    const NineSliceMesh::Line rows{h.y + topCapHeight, h.y, -h.y, -h.y - bottomCapHeight};
    slices.SetPositions(columns, rows, 0.0f);
}

void StretchyBubbleBackground::SetUVs() {
    NineSliceMesh::Line u, v;
    NineSliceMesh::SliceTexture({topUV, bottomUV, leftUV, rightUV, topCapUVEnd, bottomCapUVStart, leftCapUVEnd,
                                 rightCapUVStart},
                                u, v);
    slices.SetUV(u, v);
}

// Unlike SetUVs, this depends on the size, so it has to be redone with each fit.
void StretchyBubbleBackground::SetUV2(const Vector3& size) {
    NineSliceMesh::Line u, v;
    NineSliceMesh::RelativeTexture({size.x, size.y}, topCapHeight, bottomCapHeight, leftCapWidth, rightCapWidth, u, v);
    slices.SetUV2(u, v);
}

}  // namespace zorvik
