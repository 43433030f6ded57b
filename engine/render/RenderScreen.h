#pragma once

namespace engine {

// The screen size the cameras project to. It stands in for the platform's screen metrics and is
// meant to forward to them; until then it keeps a settable size, 1920x1080 by default.
class RenderScreen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace engine
