#include "engine/render/RenderScreen.h"

#include "engine/core/Statics.h"

namespace engine {

namespace {
constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
int width = kDefaultWidth;
int height = kDefaultHeight;

const Statics::Registration reset{"RenderScreen", [] {
                                      width = kDefaultWidth;
                                      height = kDefaultHeight;
                                  }};
}  // namespace

int RenderScreen::Width() { return width; }
int RenderScreen::Height() { return height; }

void RenderScreen::SetSize(int newWidth, int newHeight) {
    // A zero or negative size would divide by zero in every projection.
    width = newWidth > 0 ? newWidth : 1;
    height = newHeight > 0 ? newHeight : 1;
}

}  // namespace engine
