#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/NineSliceMesh.h"
#include "ui/widgets/NineWayAnchor.h"

namespace zorvik {

// Which of the two moves when a bubble is fitted.
enum class AnchorType {
    AnchorToContent = 0,     // the bubble moves onto the content
    AnchorOnBackground = 1,  // the content moves onto the bubble
};

enum class SpeechBubbleTagPosition { Right = 0, Left = 1, Center = 2 };

// The background of popups and speech bubbles: a nine-slice mesh whose middle quad is the size of
// the content (measured from its renderers) plus padding, with the caps outside it, and an
// optional speech tag on the lower edge.
class StretchyBubbleBackground : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> content;
    bool clampPadding = false;
    engine::Vector3 padding;
    engine::Vector3 offset;
    engine::Vector3 maxDimensions{-1.0f, -1.0f, -1.0f};  // negative: no limit on that axis
    engine::Vector3 minDimensions{-1.0f, -1.0f, -1.0f};
    NineWayAnchor anchor = NineWayAnchor::MiddleCenter;  // the side that stays put when clamped
    AnchorType anchorType = AnchorType::AnchorToContent;
    bool includeContentPivotX = false;
    bool includeContentPivotY = false;

    float topCapHeight = 1.0f;
    float bottomCapHeight = 1.0f;
    float leftCapWidth = 1.0f;
    float rightCapWidth = 1.0f;
    float topUV = 0.0f;
    float bottomUV = 1.0f;
    float leftUV = 0.0f;
    float rightUV = 1.0f;
    float topCapUVEnd = 0.333f;
    float bottomCapUVStart = 0.666f;
    float leftCapUVEnd = 0.333f;
    float rightCapUVStart = 0.666f;

    float speechBubbleTagScale = 1.0f;
    engine::Vector3 speechBubbleTagOffset;
    engine::Vector3 speechBubblePlacementScalar{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Renderer> speechBubbleTagRenderer;
    bool speechBubbleTag = false;
    SpeechBubbleTagPosition speechBubbleTagPosition = SpeechBubbleTagPosition::Right;
    // The tag art points left; Right mirrors it.
    SpeechBubbleTagPosition speechBubbleTagDirection = SpeechBubbleTagPosition::Left;

    bool makeBubbleFitContent = false;  // refit after every frame
    bool makeBubbleFitContentInEditMode = false;  // kept for scene data; there is no editor preview
    bool includeColliders = true;
    bool includeDisabled = false;
    bool fitContentOnStart = false;

    // The last fitted content box, padding included.
    engine::Bounds contentBounds;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // What popups call after changing their content.
    void MakeBubbleFitContent();
    void MakeBubbleFitContent(const engine::Vector3& maxDims, const engine::Vector3& minDims);
    void CalculateContentBounds(const engine::Vector3& maxDims, const engine::Vector3& minDims);

    // The middle quad is `centerSize` in world units; caps are in the bubble's local units.
    void SetVerticies(const engine::Vector3& centerSize);
    void SetUVs();
    void SetUV2(const engine::Vector3& size);

    // Looked up on the object and its children until one is found.
    engine::MeshFilter* GetMeshFilter();
    engine::Mesh* GetMesh() const { return slices.GetMesh(); }
    const NineSliceMesh& Slices() const { return slices; }
    bool IsInitialised() const { return slices.Exists(); }

private:
    // Once; logs and stays inert without a mesh filter.
    void Initialise();

    engine::Ref<engine::MeshFilter> meshFilter;
    NineSliceMesh slices;
};

}  // namespace zorvik
