#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;

enum class SubSequenceOrdering { SceneHierarchyOrder = 0, AlphabeticalOrder = 1, RandomOrder = 2 };
enum class SubSequenceExecution { Sequential = 0, Simultaneous = 1 };

// One wait of a node's queue: seconds of game time still to wait, then the action.
struct DelayedAction {
    float delay = 0.0f;
    std::function<void()> action;
    // The frame whose delta the countdown has taken off last: a wait queued during a frame has
    // waited none of it.
    int64_t countedFrame = 0;
};

// The node of a level's script tree and the base of every sequence step (the composite pattern):
// its children are the enabled nodes on the direct child objects; it starts them one after another
// or several at once, waits its delays and ends, reporting each change through its events. A step
// adds its work by subscribing to these events; it overrides nothing. Every wait counts game time,
// and only while the hero lives and the node is not paused.
class LevelSequence : public engine::Behaviour {
public:
    using SequenceEvent = engine::Event<LevelSequence*>;

    LevelSequence();
    // A clone copies the authored fields; its events, children and run state start empty.
    LevelSequence(const LevelSequence& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartSequence();
    // Queues the node's end after its end delay: the call by which a step ends itself.
    void EndSequence();
    void ForceEndSequence();
    void PauseSequence();
    void ResumeSequence();
    void ResetSequence();
    void CompleteSequence();
    void DelayAction(float newDelay, std::function<void()> action);
    void StartSubSequence(int index);
    void StartNextSubSequence();
    int GetSubSequenceCount() const;
    int ProgressLeft() const;
    int ActiveSubSequenceCount() const;
    bool IsDisabledForFirstPlay() const;
    // Every initialised node that is running ends (a debug entry).
    static void ForceEndCurrentSequences();

    // Finds the children, initialises them and hooks their ends; safe to call again.
    void Initialise();

    bool Running() const { return running; }
    void Running(bool value) { running = value; }
    bool Ended() const { return ended; }
    void Ended(bool value) { ended = value; }
    bool Paused() const { return paused; }
    void Paused(bool value) { paused = value; }
    LevelSequence* ParentSequence() const { return parentSequence.Get(); }
    const std::vector<engine::Ref<LevelSequence>>& SubSequences() const { return subSequences; }
    int CurrentSubSequenceIndex() const { return currentSubSequenceIndex; }
    int EndedSubSequenceCount() const { return endedSubSequenceCount; }
    // Whether the per-frame countdown runs: only while the queue holds entries.
    bool IsCountingDown() const { return updateEnabled; }

    SequenceEvent onSequenceInitialised;
    SequenceEvent onSequenceStart;
    SequenceEvent onSequencePaused;
    SequenceEvent onSequenceResumed;
    SequenceEvent onSequenceReset;
    SequenceEvent onSequenceProgressed;
    SequenceEvent onSequenceEnd;
    SequenceEvent onSequenceComplete;

    static engine::Event<> forceEndDebugEvent;

    // Authored fields.
    SubSequenceOrdering subSequenceOrdering = SubSequenceOrdering::SceneHierarchyOrder;
    SubSequenceExecution subSequenceExecution = SubSequenceExecution::Sequential;
    bool startSelf = false;
    bool endSelf = false;
    bool repeat = false;
    bool disabledOnFirstPlay = false;
    bool limitSubSequences = false;
    int subSequenceLimit = 1;
    bool staggerSimultaneousLimit = false;
    bool limitSimultaneousSubSequences = false;
    int subSequenceSimultaneousLimit = 2;
    MinMaxValue startDelay;
    MinMaxValue endDelay;

private:
    // The head counts down; every action due runs, each counting from when the one before it was due.
    void UpdateDelayedActions();
    void StartSequenceInternal();
    void EndSequenceInternal();
    void OnSubSequenceEnd(LevelSequence* subSequence);

    std::vector<engine::Ref<LevelSequence>> subSequences;
    int currentSubSequenceIndex = 0;
    int endedSubSequenceCount = 0;
    engine::Ref<LevelSequence> parentSequence;
    bool running = false;
    bool ended = false;
    bool paused = false;
    bool initialised = false;
    bool forceEndSubscribed = false;
    bool updateEnabled = false;
    std::deque<DelayedAction> delayedActions;
    engine::Ref<Hero> hero;
};

}  // namespace zorvik
