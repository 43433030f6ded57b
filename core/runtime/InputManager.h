#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/InputData.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Owner of the frame's pointer samples: touches, the mouse button as a touch, the hover sample and
// injected touches, filled first of all in the frame so every reader sees the finished list.
// Samples come from an object pool and are reused two frames after they were handed out, so
// readers must not keep one longer.
class InputManager : public engine::Behaviour {
public:
    enum class InputType { MouseInput = 0, TouchInput = 1 };

    InputManager();
    // Tuned values only; every manager keeps its own samples.
    InputManager(const InputManager& other);
    ~InputManager() override;

    static InputManager* GetInstance();
    static InputType CurrentInputType();
    // Empty without a live manager.
    static const std::vector<InputData*>& inputData();
    static InputData* HoverData();
    // Delivered, as a SoakModeTouch, after the touches and the mouse in the next capture.
    static void AddFakeTouch(const InputData* fakeTouch);

    // Drops this frame's and last frame's samples from the lists; they return to the pool on time.
    void Flush();
    InputData* PopInputData();
    InputData* GetNewInputData();
    InputData* GetNewInputData(const engine::Touch& touch);
    InputData* GetNewInputData(const InputData& other);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Tuned values.
    InputType inputType = InputType::MouseInput;
    float tapTime = 0.3f;
    bool overrideSingleTapTimeout = true;
    float multiTapTimeout = 0.3f;
    bool overrideMovedThreshold = true;
    int32_t totalMovedThreshold = 0;
    int32_t frameMovedThreshold = 0;
    bool debugInput = false;
    std::string fakeTouchAxis = "Fire1";

    std::vector<InputData*> inputDataList;

private:
    InputData* NewSample();
    void ReturnToPool(InputData* sample) { inputDataPool.push_back(sample); }
    // Appends to this frame's list and records the sample for its return to the pool.
    void HandOut(InputData* sample);
    void HoverStep(float frameDelta);
    void CaptureStep(float frameDelta);
    InputData* CaptureMouse(float frameDelta, bool touchDown);
    void CaptureTouch(const engine::Touch& touch);
    void ApplyMovementRule(InputData& sample) const;
    void LogFrame() const;

    // Every sample this manager made; the pool and lists point into it.
    std::vector<std::unique_ptr<InputData>> samples;
    std::vector<InputData*> inputDataPool;
    std::vector<InputData*> oldInputDataList;
    // The samples handed out by this and the previous capture. Readers may remove samples from
    // the public list (the level map drops soak touches), so the pool is refilled from here.
    std::vector<InputData*> handedOut;
    std::vector<InputData*> oldHandedOut;
    InputData* hoverData = nullptr;
    InputData* lastFakeMouseTouch = nullptr;
    float lastTapTimer = 0.0f;
    int lastTapCount = 0;

    static engine::Ref<InputManager> instance;
};

}  // namespace zorvik
