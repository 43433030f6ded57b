#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Renderer;

// The headless render step: each frame, every enabled camera in depth order tells its object it
// is about to render and has rendered, and tells the objects of the renderers it would draw (live,
// layer in its mask, bounds in its view) once each. Trails sample their objects just before.
class RenderPass {
public:
    // Runs the pass now (the frame driver does this at the render point of every frame).
    static void Run();
    // Counts the passes run so far (0 before the first).
    static int64_t LastPass();

    // Engine side: the lists the pass walks.
    static void CollectRenderers(std::vector<Renderer*>& out);
    static void CollectCameras(std::vector<Camera*>& out);
    static void SimulateRenderers(float deltaTime);
};

}  // namespace engine
