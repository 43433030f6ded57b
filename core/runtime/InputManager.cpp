/*
 * Builds the frame's list of pointer samples in one pass of Update. The hover sample is replaced
 * first; then the capture recycles old samples, turns last frame's list into the old one, and
 * appends touches, the mouse press and queued fake touches in that order. Durations, start
 * positions and phases carry over by comparing each pointer with its sample from the previous
 * capture. Static accessors read through the single live instance and fall back to defaults
 * without one.
 */
#include "core/runtime/InputManager.h"

#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

engine::Ref<InputManager> InputManager::instance;

namespace {
constexpr size_t kPoolSize = 32;
constexpr size_t kListCapacity = 16;

// Input capture runs before every reader of the samples.
const engine::ClassRegistration<InputManager> registration{"InputManager", [](auto& c) { c.Order(-1000); }};

const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began: return "Began";
        case engine::TouchPhase::Moved: return "Moved";
        case engine::TouchPhase::Stationary: return "Stationary";
        case engine::TouchPhase::Ended: return "Ended";
        case engine::TouchPhase::Canceled: return "Canceled";
    }
    return "";
}

// Static and built on first use, so touches can be queued while no manager is alive; they wait for
// the next capture.
std::vector<std::unique_ptr<InputData>>& ExternalFakeTouches() {
    static std::vector<std::unique_ptr<InputData>> queue;
    return queue;
}

const engine::Statics::Registration reset{"InputManager", [] { ExternalFakeTouches().clear(); }};

// Both phases finish a press, so no release may follow them.
bool IsEndPhase(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

std::string FrameText() { return std::to_string(engine::Time::FrameCount()); }
}  // namespace

InputManager::InputManager() {
    inputDataList.reserve(kListCapacity);
    oldInputDataList.reserve(kListCapacity);
    hoverData = NewSample();
}

// The lists, pool and tap state start empty here; copying the pointers would make two managers
// recycle the same samples.
InputManager::InputManager(const InputManager& other)
    : engine::Behaviour(other), inputType(other.inputType), tapTime(other.tapTime),
      overrideSingleTapTimeout(other.overrideSingleTapTimeout), multiTapTimeout(other.multiTapTimeout),
      overrideMovedThreshold(other.overrideMovedThreshold), totalMovedThreshold(other.totalMovedThreshold),
      frameMovedThreshold(other.frameMovedThreshold), debugInput(other.debugInput),
      fakeTouchAxis(other.fakeTouchAxis) {
    inputDataList.reserve(kListCapacity);
    oldInputDataList.reserve(kListCapacity);
    hoverData = NewSample();
}

InputManager::~InputManager() = default;

InputManager* InputManager::GetInstance() { return instance.Get(); }

// Without a live manager the answer is MouseInput, the same as the field's default.
InputManager::InputType InputManager::CurrentInputType() {
    const InputManager* live = instance.Get();
    return live ? live->inputType : InputType::MouseInput;
}

// The reference is to the live list itself, so its contents change with the next capture or Flush.
const std::vector<InputData*>& InputManager::inputData() {
    static const std::vector<InputData*> none;
    const InputManager* live = instance.Get();
    return live ? live->inputDataList : none;
}

InputData* InputManager::HoverData() {
    const InputManager* live = instance.Get();
    return live ? live->hoverData : nullptr;
}

void InputManager::AddFakeTouch(const InputData* fakeTouch) {
    if (!fakeTouch) return;
    // The copy leaves the caller's sample untouched and free to be discarded at once.
    auto copy = std::make_unique<InputData>(*fakeTouch);
    copy->type = InputData::InputDataType::SoakModeTouch;
    ExternalFakeTouches().push_back(std::move(copy));
}

void InputManager::Flush() {
    // The samples still go back to the pool on their usual schedule.
    oldInputDataList.clear();
    // Both lists are emptied, so a finger still down finds no predecessor in the next capture and
    // counts its time and distance afresh. handedOut is left alone, and a held mouse press goes
    // on, since it is tracked by lastFakeMouseTouch.
    inputDataList.clear();
}

void InputManager::HandOut(InputData* sample) {
    inputDataList.push_back(sample);
    handedOut.push_back(sample);
}

InputData* InputManager::NewSample() {
    samples.push_back(std::make_unique<InputData>());
    return samples.back().get();
}

// The sample still carries its previous values; the GetNewInputData overloads initialise it before
// giving it out. An empty pool grows by a new sample instead of failing.
InputData* InputManager::PopInputData() {
    if (inputDataPool.empty()) return NewSample();
    InputData* sample = inputDataPool.back();
    inputDataPool.pop_back();
    return sample;
}

InputData* InputManager::GetNewInputData() {
    InputData* sample = PopInputData();
    sample->Initialise();
    return sample;
}

InputData* InputManager::GetNewInputData(const engine::Touch& touch) {
    InputData* sample = PopInputData();
    sample->Initialise(touch);
    return sample;
}

InputData* InputManager::GetNewInputData(const InputData& other) {
    InputData* sample = PopInputData();
    sample->Initialise(other);
    return sample;
}

void InputManager::Awake() {
    lastFakeMouseTouch = NewSample();
    // A second manager removes its whole game object and leaves the instance as it was.
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance = this;
    hoverData = NewSample();
    inputDataPool.reserve(kPoolSize * 2);
    for (size_t i = 0; i < kPoolSize; ++i) inputDataPool.push_back(NewSample());
}

void InputManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the live manager.
    if (instance.Get() == this) instance.Reset();
}

void InputManager::Update() {
    // Keeps a duplicate from capturing the same input a second time.
    if (instance.Get() != this) return;
    const float frameDelta = engine::Time::DeltaTime();
    if (inputType == InputType::MouseInput) HoverStep(frameDelta);
    CaptureStep(frameDelta);
}

void InputManager::HoverStep(float frameDelta) {
    // Taken before the old hover sample is returned, so the two are different objects and the
    // delta can be computed.
    InputData* sample = GetNewInputData();
    const engine::Vector2 mouse = engine::Input::MousePosition();
    sample->position = engine::Vector3(mouse.x, mouse.y, 0.0f);
    sample->deltaTime = sample->totalTime = sample->phaseTime = frameDelta;
    sample->deltaPosition = hoverData ? sample->position - hoverData->position : engine::Vector3();
    sample->phase = engine::TouchPhase::Ended;
    sample->id = 0;
    sample->type = InputData::InputDataType::Mouse;
    sample->frameCount = 0;
    sample->tapCount = 0;
    sample->valid = true;
    if (hoverData) {
        // The hover sample is not recorded in handedOut, so it goes back here. It may be reused
        // within this same Update, which is why HoverData should be fetched anew each frame.
        hoverData->valid = false;
        ReturnToPool(hoverData);
    }
    hoverData = sample;
}

void InputManager::CaptureStep(float frameDelta) {
    // A tap sets this timer to multiTapTimeout; once it runs below zero, the next press starts its
    // count at 1 again.
    lastTapTimer -= frameDelta;
    if (lastTapTimer < 0.0f) lastTapCount = 1;

    // Recycled from the manager's own record, not from the lists, which readers may edit.
    inputDataPool.insert(inputDataPool.end(), oldHandedOut.begin(), oldHandedOut.end());
    // A sample handed out in capture 1 moves to oldHandedOut in capture 2 and reaches the pool in
    // capture 3. After the swap handedOut holds the pointers just recycled, so it must be cleared
    // or they would enter the pool twice.
    oldHandedOut.swap(handedOut);
    handedOut.clear();
    // Last frame's list becomes the one CaptureTouch searches for predecessors, so this must come
    // before any touch is captured.
    oldInputDataList.swap(inputDataList);
    inputDataList.clear();

    const int touchCount = engine::Input::TouchCount();
    // Captured before the touches but appended after them; a finger on the screen suppresses the
    // mouse press.
    InputData* mouse = CaptureMouse(frameDelta, touchCount > 0);

    if (debugInput && touchCount > 0)
        engine::Log::Info("DebugTouch: frame: " + FrameText() + " touches.Length: " + std::to_string(touchCount));
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (debugInput) {
            engine::Log::Info("Id: " + std::to_string(touch.fingerId));
            engine::Log::Info(std::string("Phase: ") + PhaseName(touch.phase));
        }
        CaptureTouch(touch);
    }

    if (mouse->valid) {
        if (debugInput) engine::Log::Info("DebugInput: frame: " + FrameText() + " Adding mouse input.");
        HandOut(mouse);
    } else {
        ReturnToPool(mouse);
        // The unused sample is back in the pool and may be given to another pointer, so it must
        // not be remembered as the last press.
        lastFakeMouseTouch = nullptr;
    }

    // Copied into pooled samples: a soak hands over several a second for hours.
    for (const std::unique_ptr<InputData>& fake : ExternalFakeTouches()) HandOut(GetNewInputData(*fake));
    // Each queued touch is delivered once.
    ExternalFakeTouches().clear();

    if (debugInput) LogFrame();
}

InputData* InputManager::CaptureMouse(float frameDelta, bool touchDown) {
    InputData* m = GetNewInputData();
    const InputData* last = lastFakeMouseTouch;
    // With the button up or a finger down, control goes to the release branch, so touching the
    // screen also ends a held mouse press.
    if (engine::Input::GetAxisRaw(fakeTouchAxis) > 0.1f && !touchDown) {
        if (debugInput) engine::Log::Info("DebugInput: frame: " + FrameText() + " Processing mouse input.");
        const engine::Vector2 pointer = engine::Input::MousePosition();
        m->position = m->startPosition = engine::Vector3(pointer.x, pointer.y, 0.0f);
        m->deltaTime = m->totalTime = m->phaseTime = frameDelta;
        m->deltaPosition = engine::Vector3();
        m->phase = engine::TouchPhase::Began;
        m->id = 0;
        m->type = InputData::InputDataType::FakeMouseTouch;
        m->frameCount = 1;
        m->tapCount = lastTapCount;
        m->valid = true;
        // The press continues: the start position stays, while time and frame count grow from the
        // last sample, which is not yet back in the pool.
        if (last && last->valid) {
            m->deltaPosition = m->position - last->position;
            m->startPosition = last->startPosition;
            m->totalDeltaPosition = m->position - m->startPosition;
            m->deltaTime = frameDelta;
            m->totalTime = last->totalTime + frameDelta;
            m->frameCount = last->frameCount + 1;
            const float total = static_cast<float>(totalMovedThreshold);
            const float frame = static_cast<float>(frameMovedThreshold);
            // Both limits must be exceeded, compared as squares to avoid roots. With limits of 10
            // total and 2 per frame, a pointer 12 pixels from its start that moved 1 this frame is
            // Stationary: 144 > 100 holds, but 1 > 4 does not.
            const bool moving = m->totalDeltaPosition.SqrMagnitude() > total * total &&
                                m->deltaPosition.SqrMagnitude() > frame * frame;
            m->phase = moving ? engine::TouchPhase::Moved : engine::TouchPhase::Stationary;
            // The time in a phase restarts whenever the phase changes.
            m->phaseTime = m->phase == last->phase ? last->phaseTime + frameDelta : frameDelta;
        }
    } else if (last && last->valid && !IsEndPhase(last->phase)) {
        // The release repeats the last held sample, position and totalTime included, so this
        // frame's time does not count against tapTime. The end-phase test above keeps a release
        // from being reported again in the next frame.
        m->Initialise(*last);
        // The copied flag may have been set by a reader; the release has to arrive as unhandled.
        m->processed = false;
        m->phase = engine::TouchPhase::Ended;
        if (last->totalTime < tapTime) {
            m->tapCount += 1;
            m->wasTap = true;
            lastTapCount = m->tapCount;
            lastTapTimer = multiTapTimeout;
        }
    }
    lastFakeMouseTouch = m;
    // Without a press or a release the sample is still blank and not valid, which tells
    // CaptureStep to take it back.
    return m;
}

void InputManager::CaptureTouch(const engine::Touch& touch) {
    InputData* t = GetNewInputData(touch);
    t->frameCount = 1;
    const InputData* previous = nullptr;
    // The search relies on last frame's list as readers left it; a touch whose sample was removed
    // starts over with the values from Initialise.
    for (const InputData* old : oldInputDataList)
        if (old->id == t->id) {
            previous = old;
            break;
        }
    if (previous) {
        // Time comes from the game clock stored in both samples, replacing the delta the touch
        // itself reported.
        t->deltaTime = t->frameTime - previous->frameTime;
        t->totalTime = previous->totalTime + t->deltaTime;
        t->startPosition = previous->startPosition;
        t->totalDeltaPosition = t->position - t->startPosition;
        t->deltaPosition = t->position - previous->position;
        t->frameCount = previous->frameCount + 1;
    }
    // With the override on, the touch must also be short: at a tapTime of 0.3, one ending after
    // 0.25 s is a tap and one ending after 0.4 s is not. With it off, the reported tap count
    // decides alone.
    t->wasTap = t->phase == engine::TouchPhase::Ended && t->tapCount >= 1 &&
                (!overrideSingleTapTimeout || t->totalTime < tapTime);
    if (overrideMovedThreshold) ApplyMovementRule(*t);
    // Must follow the movement rule, which may change the phase; the previous sample's phase was
    // settled the same way.
    t->phaseTime = previous && t->phase == previous->phase ? previous->phaseTime + t->deltaTime : t->deltaTime;
    HandOut(t);
}

// Only Moved and Stationary are rewritten, so presses and releases pass unchanged. A value exactly
// on a limit keeps the reported phase: with limits of 10 and 2, a total of 10 and a step of 2
// leaves Moved as Moved and Stationary as Stationary.
void InputManager::ApplyMovementRule(InputData& sample) const {
    const float total = static_cast<float>(totalMovedThreshold) * static_cast<float>(totalMovedThreshold);
    const float frame = static_cast<float>(frameMovedThreshold) * static_cast<float>(frameMovedThreshold);
    const float totalMoved = sample.totalDeltaPosition.SqrMagnitude();
    const float frameMoved = sample.deltaPosition.SqrMagnitude();
    if (sample.phase == engine::TouchPhase::Moved) {
        if (totalMoved < total || frameMoved < frame) sample.phase = engine::TouchPhase::Stationary;
    } else if (sample.phase == engine::TouchPhase::Stationary) {
        if (totalMoved > total && frameMoved > frame) sample.phase = engine::TouchPhase::Moved;
    }
}

void InputManager::LogFrame() const {
    if (inputDataList.empty()) return;
    engine::Log::Info("DebugInput: frame: " + FrameText() + " inputDataList.Count: " +
                      std::to_string(inputDataList.size()));
    for (const InputData* sample : inputDataList) {
        engine::Log::Info("Id: " + std::to_string(sample->id));
        engine::Log::Info(std::string("Phase: ") + PhaseName(sample->phase));
        engine::Log::Info(std::string("WasTap: ") + (sample->wasTap ? "True" : "False"));
    }
}

}  // namespace zorvik
