/*
 * Runs a level as a tree of steps: a parent starts its child nodes, hears their ends and ends
 * itself after the last. Starts and ends both pass through a queue of delayed actions, so
 * StartSequence and EndSequence only ask, and the Internal methods do the work once the wait is
 * over. Initialise must come before a start, since it gathers the children and hooks their end
 * events. Each child's end reaches OnSubSequenceEnd, which picks the next child, repeats the run
 * or queues the node's own end.
 */
#include "levels/LevelSequence.h"

#include <algorithm>

#include "core/time/TimeController.h"
#include "core/util/ListExtensions.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"

namespace zorvik {

engine::Event<> LevelSequence::forceEndDebugEvent;

namespace {
const engine::ClassRegistration<LevelSequence> registration{"LevelSequence", [](auto& c) {
    c.Field("subSequenceOrdering", &LevelSequence::subSequenceOrdering)
        .Field("subSequenceExecution", &LevelSequence::subSequenceExecution)
        .Field("startSelf", &LevelSequence::startSelf)
        .Field("endSelf", &LevelSequence::endSelf)
        .Field("repeat", &LevelSequence::repeat)
        .Field("disabledOnFirstPlay", &LevelSequence::disabledOnFirstPlay)
        .Field("limitSubSequences", &LevelSequence::limitSubSequences)
        .Field("subSequenceLimit", &LevelSequence::subSequenceLimit)
        .Field("staggerSimultaneousLimit", &LevelSequence::staggerSimultaneousLimit)
        .Field("limitSimultaneousSubSequences", &LevelSequence::limitSimultaneousSubSequences)
        .Field("subSequenceSimultaneousLimit", &LevelSequence::subSequenceSimultaneousLimit)
        .Field("startDelay", &LevelSequence::startDelay)
        .Field("endDelay", &LevelSequence::endDelay);
}};
const engine::Statics::Registration reset{"LevelSequence", [] { LevelSequence::forceEndDebugEvent.Clear(); }};
const engine::EnumRegistration<SubSequenceOrdering> orderingNames{
    "LevelSequence.SubSequenceOrdering",
    {{"SceneHierarchyOrder", SubSequenceOrdering::SceneHierarchyOrder},
     {"AlphabeticalOrder", SubSequenceOrdering::AlphabeticalOrder},
     {"RandomOrder", SubSequenceOrdering::RandomOrder}}};
const engine::EnumRegistration<SubSequenceExecution> executionNames{
    "LevelSequence.SubSequenceExecution",
    {{"Sequential", SubSequenceExecution::Sequential}, {"Simultaneous", SubSequenceExecution::Simultaneous}}};

// Decides which nodes count as children; one left out is neither started nor waited for.
bool Takes(const LevelSequence* node) { return node && node->IsEnabled() && !node->IsDisabledForFirstPlay(); }
}  // namespace

LevelSequence::LevelSequence() = default;

// Whatever the list leaves out takes its default: a copy has no parent, no queued waits and
// initialised false, so it gathers its own children. A new authored field must be added here as
// well as to the registration.
LevelSequence::LevelSequence(const LevelSequence& other)
    : engine::Behaviour(other),
      subSequenceOrdering(other.subSequenceOrdering),
      subSequenceExecution(other.subSequenceExecution),
      startSelf(other.startSelf),
      endSelf(other.endSelf),
      repeat(other.repeat),
      disabledOnFirstPlay(other.disabledOnFirstPlay),
      limitSubSequences(other.limitSubSequences),
      subSequenceLimit(other.subSequenceLimit),
      staggerSimultaneousLimit(other.staggerSimultaneousLimit),
      limitSimultaneousSubSequences(other.limitSimultaneousSubSequences),
      subSequenceSimultaneousLimit(other.subSequenceSimultaneousLimit),
      startDelay(other.startDelay),
      endDelay(other.endDelay) {}

void LevelSequence::Awake() {
    if (!engine::Application::IsPlaying() || IsDisabledForFirstPlay()) return;
    // Only the upper bound is halved: an authored 2 to 8 seconds becomes 2 to 4.
    startDelay.SetMinMax(startDelay.Min(), startDelay.Max() * 0.5f);
    Initialise();
}

void LevelSequence::Start() {
    if (startSelf) StartSequence();
}

void LevelSequence::Update() {
    if (updateEnabled) UpdateDelayedActions();
}

void LevelSequence::OnDestroy() {
    if (forceEndSubscribed) forceEndDebugEvent.Remove(this, &LevelSequence::ForceEndSequence);
    forceEndSubscribed = false;
}

// Runs from the node's own Awake and from its parent's Initialise. Each call clears the run flags,
// but children are gathered and hooked just once, behind initialised; hooking them again would
// count a child's end twice.
void LevelSequence::Initialise() {
    // Once per node: a second subscription would end the node twice on a forced end.
    if (!forceEndSubscribed) {
        forceEndDebugEvent.Add(this, &LevelSequence::ForceEndSequence);
        forceEndSubscribed = true;
    }
    running = false;
    ended = false;
    paused = false;
    if (initialised) return;
    initialised = true;
    subSequences.clear();

    for (const engine::Transform* child : GetTransform()->Children())
        for (LevelSequence* node : child->GetGameObject()->GetComponents<LevelSequence>())
            if (Takes(node)) subSequences.emplace_back(node);

    // Backwards, so an erase leaves the indexes still to visit unchanged. The second check matters
    // when a handler of one child's initialised event has disabled another.
    for (size_t i = subSequences.size(); i-- > 0;) {
        LevelSequence* node = subSequences[i].Get();
        if (!Takes(node)) {
            subSequences.erase(subSequences.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        node->parentSequence = this;
        node->Initialise();
    }

    switch (subSequenceOrdering) {
        case SubSequenceOrdering::SceneHierarchyOrder: break;
        case SubSequenceOrdering::AlphabeticalOrder:
            std::stable_sort(subSequences.begin(), subSequences.end(),
                             [](const engine::Ref<LevelSequence>& a, const engine::Ref<LevelSequence>& b) {
                                 return engine::Format::CompareCulture(a->GetGameObject()->GetName(),
                                                                       b->GetGameObject()->GetName()) < 0;
                             });
            break;
        case SubSequenceOrdering::RandomOrder: ListExtensions::Shuffle(subSequences); break;
    }

    for (size_t i = subSequences.size(); i-- > 0;)
        if (LevelSequence* node = subSequences[i].Get()) node->onSequenceEnd.Add(this, &LevelSequence::OnSubSequenceEnd);

    onSequenceInitialised.Raise(this);
}

void LevelSequence::StartSequence() {
    // A node that has ended starts again only if it repeats or was reset. running turns true after
    // the start delay, not here, so until then ForceEndSequence passes the node by.
    if (!engine::Application::IsPlaying() || (ended && !repeat) || running) return;
    running = false;
    ended = false;
    GetGameObject()->SetActive(true);
    currentSubSequenceIndex = 0;
    endedSubSequenceCount = 0;
    DelayAction(startDelay.RandomRange(), [this] { StartSequenceInternal(); });
}

void LevelSequence::EndSequence() {
    DelayAction(endDelay.RandomRange(), [this] { EndSequenceInternal(); });
}

void LevelSequence::ForceEndSequence() {
    if (running) EndSequence();
}

void LevelSequence::PauseSequence() {
    if (!running) return;
    paused = true;
    for (const engine::Ref<LevelSequence>& child : subSequences)
        if (LevelSequence* node = child.Get(); node && (node->running || node->ended)) node->PauseSequence();
    onSequencePaused.Raise(this);
}

void LevelSequence::ResumeSequence() {
    paused = false;
    for (const engine::Ref<LevelSequence>& child : subSequences)
        if (LevelSequence* node = child.Get(); node && (node->running || node->ended)) node->ResumeSequence();
    onSequenceResumed.Raise(this);
}

// Clears the flags of the whole subtree; without this a repeating parent could not restart its
// ended children, as StartSequence refuses them. The counters are left to StartSequence, and waits
// already queued stay queued.
void LevelSequence::ResetSequence() {
    running = false;
    ended = false;
    paused = false;
    for (const engine::Ref<LevelSequence>& child : subSequences)
        if (LevelSequence* node = child.Get()) node->ResetSequence();
    onSequenceReset.Raise(this);
}

void LevelSequence::CompleteSequence() { onSequenceComplete.Raise(this); }

// First in, first out: only the head counts down, so a new wait begins once those before it are
// done. With an empty queue and a delay of 0 the action runs inside this call if the hero lives
// and the node is not paused, so callers must expect changed state on return.
void LevelSequence::DelayAction(float newDelay, std::function<void()> action) {
    const bool head = delayedActions.empty();
    delayedActions.push_back({newDelay, std::move(action), engine::Time::FrameCount()});
    // Queued by a timer that fired late: the wait began when that timer was due.
    if (head) delayedActions.back().delay -= static_cast<float>(engine::Scheduler::Lateness());
    updateEnabled = true;
    UpdateDelayedActions();
}

void LevelSequence::StartSubSequence(int index) {
    if (index < 0 || index >= static_cast<int>(subSequences.size())) return;
    if (limitSubSequences && index >= subSequenceLimit) return;
    if (LevelSequence* node = subSequences[static_cast<size_t>(index)].Get()) node->StartSequence();
}

void LevelSequence::StartNextSubSequence() {
    if (ended) return;
    // The index moves even when nothing starts: with 3 children, a call at index 2 leaves it at 3
    // and starts none.
    if (currentSubSequenceIndex < static_cast<int>(subSequences.size())) StartSubSequence(++currentSubSequenceIndex);
}

int LevelSequence::GetSubSequenceCount() const {
    const int count = static_cast<int>(subSequences.size());
    return limitSubSequences ? std::min(subSequenceLimit, count) : count;
}

int LevelSequence::ProgressLeft() const { return GetSubSequenceCount() - endedSubSequenceCount; }

// Indexes count from zero, hence the 1: at index 2 with one child ended, three have had their turn
// and two are active.
int LevelSequence::ActiveSubSequenceCount() const { return currentSubSequenceIndex - endedSubSequenceCount + 1; }

bool LevelSequence::IsDisabledForFirstPlay() const {
    if (!disabledOnFirstPlay) return false;
    // No selected level is no level: nothing is left out.
    const LevelDefinition* level = LevelController::CurrentLevel();
    return level && !level->IsComplete();
}

void LevelSequence::ForceEndCurrentSequences() { forceEndDebugEvent.Raise(); }

void LevelSequence::UpdateDelayedActions() {
    if (delayedActions.empty()) {
        updateEnabled = false;
        return;
    }
    const int64_t frame = engine::Time::FrameCount();
    const float delta = TimeController::deltaTime();
    const engine::ObjectId self = GetInstanceId();
    while (!delayedActions.empty()) {
        if (!hero) hero = Hero::GetHero();
        const Hero* liveHero = hero.Get();
        // The wait freezes here: entries stay queued and the countdown stays enabled until the
        // hero lives and the node is resumed.
        if (!liveHero || paused || !liveHero->IsAlive()) return;
        DelayedAction& head = delayedActions.front();
        // DelayAction can lead here several times in a frame; the stamp lets the frame's delta
        // come off only once.
        if (head.countedFrame != frame) {
            head.delay -= delta;
            head.countedFrame = frame;
        }
        if (head.delay > 0.0f) return;
        // The overshoot is handed on: a head with 0.02 s left in a 0.05 s frame is 0.03 s late, so
        // a following wait of 0.5 s becomes 0.47 s. That entry is stamped too, or this frame's
        // delta would come off it again.
        const float late = std::min(-head.delay, static_cast<float>(engine::Scheduler::MaximumLateness()));
        // The action may queue more; take it out first.
        std::function<void()> action = std::move(head.action);
        delayedActions.pop_front();
        if (!delayedActions.empty()) {
            delayedActions.front().delay -= late;
            delayedActions.front().countedFrame = frame;
        }
        // A wait the action queues on an empty queue takes this lateness off in DelayAction, so
        // chained delays do not each gain part of a frame.
        const engine::Scheduler::LateScope scope(late, late);
        action();
        // The action may have destroyed this node, so no member may be touched before this check;
        // the id was copied up front for it.
        if (!engine::Object::IsAlive(self)) return;
    }
}

void LevelSequence::StartSequenceInternal() {
    running = true;
    // An empty step with nobody listening ends at once, or a sequential parent could wait on it
    // for ever.
    if (!onSequenceStart.HasSubscribers() && GetSubSequenceCount() == 0) {
        EndSequence();
        return;
    }
    onSequenceStart.Raise(this);
    currentSubSequenceIndex = 0;
    endedSubSequenceCount = 0;
    if (subSequenceExecution == SubSequenceExecution::Sequential) {
        StartSubSequence(0);
    } else {
        StartSubSequence(0);
        // A child may have started and ended inside that call: read the counters afresh.
        for (int i = currentSubSequenceIndex; i < GetSubSequenceCount(); ++i) {
            StartNextSubSequence();
            if (limitSimultaneousSubSequences && ActiveSubSequenceCount() >= subSequenceSimultaneousLimit) break;
        }
    }
    if (endSelf) EndSequence();
}

void LevelSequence::EndSequenceInternal() {
    // Two ends asked before the first lands (its own and a forced one) end the node once: a second
    // would count for the parent again and skip its next step.
    if (ended) return;
    // ended is set before the children are told, so their ends return early from OnSubSequenceEnd
    // and start no further step. The parent hears last, when a child's own end delay may still be
    // running.
    running = false;
    ended = true;
    for (const engine::Ref<LevelSequence>& child : subSequences)
        if (LevelSequence* node = child.Get(); node && node->running) node->EndSequence();
    onSequenceEnd.Raise(this);
}

void LevelSequence::OnSubSequenceEnd(LevelSequence* /*subSequence*/) {
    if (ended) return;
    ++endedSubSequenceCount;
    if (endedSubSequenceCount < GetSubSequenceCount()) {
        if (subSequenceExecution == SubSequenceExecution::Sequential) {
            StartNextSubSequence();
        } else if (limitSimultaneousSubSequences) {
            if (!staggerSimultaneousLimit) {
                StartNextSubSequence();
            } else if (currentSubSequenceIndex + 1 == endedSubSequenceCount) {
                // Staggered, nothing new starts until the whole batch has ended. With a limit of 2
                // and 4 children, index 1 and two ends give 1 + 1 == 2, and the loop then starts
                // children 2 and 3.
                while (!ended && ActiveSubSequenceCount() < subSequenceSimultaneousLimit &&
                       currentSubSequenceIndex + 1 < GetSubSequenceCount())
                    StartNextSubSequence();
            }
        }
    } else if (endedSubSequenceCount >= currentSubSequenceIndex) {
        if (repeat) {
            ResetSequence();
            StartSequence();
        } else {
            EndSequence();
        }
    }
    // An end without delay may already have landed by now, in which case the last child raises no
    // progress event.
    if (!ended) onSequenceProgressed.Raise(this);
}

}  // namespace zorvik
