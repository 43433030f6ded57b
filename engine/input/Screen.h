#pragma once

namespace engine {

struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Screen metrics in pixels, settable by tests. The safe area is the whole screen unless set.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetResolution(int width, int height);
    static float Dpi();  // 0 when the platform does not report it
    static void SetDpi(float dpi);
    static ScreenRect SafeArea();
    static void SetSafeArea(const ScreenRect& area);
    static void ClearSafeArea();
    static void Reset();
};

}  // namespace engine
