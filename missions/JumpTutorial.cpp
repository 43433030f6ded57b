/*
 * Waits for the hero to respawn and then runs a timed lesson. The start of its own sequence hooks
 * the respawn event, each respawn restarts the lesson task, and the task shows one bubble, freezes
 * time, shows the second and resumes. The start of the completion sequence sets the flag and
 * unhooks the listeners. The paused flag tells OnDisable whether a freeze has to be undone.
 */
#include "missions/JumpTutorial.h"

#include "core/save/UnlockablesManager.h"
#include "core/time/TimeController.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "hero/Hero.h"
#include "hero/HeroAudioController.h"
#include "levels/LevelSequence.h"
#include "missions/TutorialManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<JumpTutorial> registration{"JumpTutorial", [](auto& c) {
    c.Field("tutorialCompletedSequence", &JumpTutorial::tutorialCompletedSequence)
        .Field("bubbleTemplate", &JumpTutorial::bubbleTemplate)
        .Field("bubblePosition", &JumpTutorial::bubblePosition);
}};

constexpr float kFreezeBlendSpeed = 0.1f;
constexpr float kResumeBlendSpeed = 0.3f;
}  // namespace

void JumpTutorial::Awake() {
    complete = UnlockablesManager::IsUnlocked(kFlag);
    tutorialSequence = GetGameObject()->GetComponent<LevelSequence>();
    if (LevelSequence* own = tutorialSequence.Get()) own->onSequenceStart.Add(this, &JumpTutorial::OnSequenceStart);
    if (LevelSequence* done = tutorialCompletedSequence.Get())
        done->onSequenceStart.Add(this, &JumpTutorial::TutorialComplete);
}

void JumpTutorial::OnSequenceStart(LevelSequence* /*sequence*/) {
    // A tutorial finished earlier stays quiet, and a hero already held is not hooked twice. If no
    // hero was found, the next start tries again.
    if (complete || hero) return;
    TutorialManager::MarkTutorialStart(kFlag);
    hero = Hero::GetHero();
    if (Hero* player = hero.Get()) player->onRespawn.Add(this, &JumpTutorial::OnFall);
}

void JumpTutorial::OnFall() {
    // A second respawn during the lesson would otherwise leave two tasks competing for the bubble
    // and the time scale.
    StopTask(lesson);
    lesson = StartTask(StartTutorial());
}

void JumpTutorial::Show(const char* key) {
    bubble.Replace(bubbleTemplate.Get(), {key, bubblePosition, SpeechBubbleTagPosition::Right,
                                          PopupAvatarType::Default, 1.0f, true, {}});
}

engine::Task JumpTutorial::StartTutorial() {
    TutorialManager::TutorialSectionActive(true);
    Show("ID_TUTORIAL_JUMP_HAZARD_01");
    co_await engine::NextFrame{};
    // Holds the freeze back until the hero's death trigger has cleared; a hero that is gone ends
    // the wait as well.
    while (const Hero* player = hero.Get()) {
        if (!player->DeathTrigger) break;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (const Hero* player = hero.Get())
        if (HeroAudioController* voice = player->heroAudio.Get()) voice->Stop();
    TimeController::BlendToTimeScale(0.0f, kFreezeBlendSpeed);
    // Set from the freeze until the resume, the span in which OnDisable has to restore time.
    paused = true;
    // Waits for the first bubble to be done with, so that the second does not replace it unread.
    co_await engine::WaitUntil([this] { return bubble.Free(); });
    Show("ID_TUTORIAL_JUMP_01");
    co_await engine::WaitUntil([this] { return bubble.Free(); });
    TimeController::BlendToTimeScale(1.0f, kResumeBlendSpeed);
    paused = false;
}

void JumpTutorial::TutorialComplete(LevelSequence* /*sequence*/) {
    // The flag may have been unlocked before this level began; it is then not marked again, but
    // the listeners below still come off.
    if (!complete) {
        complete = true;
        TutorialManager::MarkTutorialComplete(kFlag);
    }
    if (Hero* player = hero.Get()) player->onRespawn.Remove(this, &JumpTutorial::OnFall);
    if (LevelSequence* own = tutorialSequence.Get()) own->onSequenceStart.Remove(this, &JumpTutorial::OnSequenceStart);
    if (LevelSequence* done = tutorialCompletedSequence.Get())
        done->onSequenceStart.Remove(this, &JumpTutorial::TutorialComplete);
    TutorialManager::TutorialSectionActive(false);
}

// The lesson stops with the tutorial's object, so a freeze it left in force is undone here.
void JumpTutorial::OnDisable() {
    if (paused) TimeController::BlendToTimeScale(1.0f, kResumeBlendSpeed);
    paused = false;
}

void JumpTutorial::OnDestroy() {
    if (LevelSequence* own = tutorialSequence.Get()) own->onSequenceStart.Remove(this, &JumpTutorial::OnSequenceStart);
}

}  // namespace zorvik
