/*
 * Keeps one shared frame clock and divides its game time into fixed steps. The driver calls
 * BeginFrame, asks ConsumeFixedSteps how many steps are due, then brackets each one with
 * BeginFixedStep and EndFixedStep. Between those two calls DeltaTime and GameTime answer with the
 * step's values instead of the frame's.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine {

namespace {
struct Clock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double gameTime = 0.0;
    double realTime = 0.0;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    float fixedDelta = 0.02f;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    bool inFixedStep = false;
    float maximumDelta = 0.3333333f;
    float maximumParticleDelta = 0.03f;
    float smoothDelta = 0.0f;
    double levelLoadGameTime = 0.0;
    int targetFrameRate = -1;
};

// Created on first use, so it is ready even for calls made during static initialization.
Clock& C() {
    static Clock clock;
    return clock;
}

const Statics::Registration reset{"Time", [] { Time::Reset(); }, -100};
}  // namespace

float Time::DeltaTime() { return C().inFixedStep ? C().fixedDelta : C().delta; }
float Time::UnscaledDeltaTime() { return C().unscaledDelta; }
double Time::GameTime() { return C().inFixedStep ? C().fixedTime : C().gameTime; }
double Time::FrameTime() { return C().gameTime; }
double Time::RealTime() { return C().realTime; }
float Time::TimeScale() { return C().timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
int64_t Time::FrameCount() { return C().frameCount; }
float Time::FixedDeltaTime() { return C().fixedDelta; }
// The lower bound keeps the loop in ConsumeFixedSteps finite; a zero step would never use up the
// accumulator.
void Time::SetFixedDeltaTime(float step) { C().fixedDelta = std::max(0.0001f, step); }
double Time::FixedTime() { return C().fixedTime; }
bool Time::InFixedStep() { return C().inFixedStep; }
float Time::MaximumDeltaTime() { return C().maximumDelta; }
void Time::SetMaximumDeltaTime(float delta) { C().maximumDelta = std::max(0.0001f, delta); }
float Time::MaximumParticleDeltaTime() { return C().maximumParticleDelta; }
void Time::SetMaximumParticleDeltaTime(float delta) { C().maximumParticleDelta = std::max(0.0001f, delta); }
float Time::SmoothDeltaTime() { return C().smoothDelta; }
double Time::TimeSinceLevelLoad() { return C().gameTime - C().levelLoadGameTime; }
int Time::TargetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }

void Time::BeginFrame(float realDelta) {
    Clock& c = C();
    c.unscaledDelta = std::max(0.0f, realDelta);
    // The cap applies before the scale: 0.5 real seconds at scale 2 give about 0.667, not 1. Real
    // time below still gains the full 0.5.
    c.delta = std::min(c.unscaledDelta, c.maximumDelta) * c.timeScale;
    c.realTime += c.unscaledDelta;
    c.gameTime += c.delta;
    // The first frame seeds the average, which would otherwise climb slowly from 0.
    c.smoothDelta = c.frameCount == 0 ? c.delta : c.smoothDelta + (c.delta - c.smoothDelta) * 0.2f;
    c.fixedAccumulator += c.delta;
    ++c.frameCount;
}

int Time::ConsumeFixedSteps() {
    Clock& c = C();
    int steps = 0;
    // A small tolerance keeps float drift from dropping a step that is due.
    while (c.fixedAccumulator + 1e-7 >= c.fixedDelta && c.timeScale > 0.0f) {
        // What is left carries over: with a 0.02 step, a 0.05 frame yields 2 steps and leaves 0.01
        // for the next frame.
        c.fixedAccumulator -= c.fixedDelta;
        ++steps;
    }
    // The tolerance can take the remainder just below zero.
    if (c.fixedAccumulator < 0.0) c.fixedAccumulator = 0.0;
    return steps;
}

void Time::BeginFixedStep() {
    C().inFixedStep = true;
    // Time moves before the step runs, so the first step after a reset sees one step's length, not
    // 0.
    C().fixedTime += C().fixedDelta;
}

void Time::EndFixedStep() { C().inFixedStep = false; }
void Time::MarkLevelLoaded() { C().levelLoadGameTime = C().gameTime; }
void Time::Reset() { C() = Clock{}; }

}  // namespace engine
