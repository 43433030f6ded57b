#pragma once

namespace engine {

class Mesh;

// Prepares meshes for a wireframe shader: every triangle gets vertices of its own whose colours
// carry barycentric corner coordinates (corner k has 1 in channel k, 0 in the other two; alpha 1).
// The shader draws a line where a channel nears 0, that is along the edge opposite that corner.
// In quad mode two triangles that together make a quad hide their shared diagonal: the channel of
// the corner facing it is 1 on all three corners of each, so it never nears 0.
class WireframeMesh {
public:
    struct Options {
        bool quadMode = true;
        // Weights of the three measures of how much two triangles look like one quad: how flat
        // they lie (face normals), how square the four corners are, and how equal their areas are.
        float normalCoefficient = 1.0f;
        float angleCoefficient = 1.0f;
        float areaCoefficient = 1.0f;
    };

    // Weighted mean of the three measures (each 0..1) at or above which a pair becomes a quad.
    static constexpr float quadThreshold = 0.85f;

    // A new run-time mesh (freed by Object::Destroy): the source's triangles with their positions,
    // normals, texture coordinates and skinning copied corner by corner, and the barycentric
    // colours. The source is left as it was.
    static Mesh* Generate(const Mesh& source, const Options& options);
};

}  // namespace engine
