// The companion who briefs the hero: "Companions.Girlfriend", with her briefing and holiday
// models (an animator whose states are named after her clips), her happy and distressed portraits
// of both kinds, her dialogue prefix and her voice sounds on the UI group; her clips are in the
// "AnimationClips" folder.
#include <memory>
#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "content/ObjectBuilders.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "levels/Companion.h"

namespace {

using zorvik::SoundEffectDefinition;

// The name does several jobs at once: it is the key of the clip in "SoundClips", the key of the
// definition in "SoundDefinitions" and the name given to both objects.
struct VoiceEntry {
    const char* name;
    float length;
};

// BuildCompanion asks for these four by the same literal names, so a name changed here has to
// change there too.
constexpr VoiceEntry kVoices[] = {
    {"CompanionTalk", 0.8f}, {"CompanionGasp", 0.5f}, {"CompanionShock", 0.7f}, {"CompanionSigh", 0.9f}};

// The clips of a briefing model; the states bear their names.
constexpr const char* kClips[] = {"CompanionIdle", "CompanionTalk", "CompanionWave", "CompanionWorried"};

// Registers two factories for each voice, one for the clip and one for the definition that plays
// it. They are tied only by path: the definition "CompanionTalk" loads "SoundClips/CompanionTalk".
// Each lambda copies its entry, whose name points to a string literal, so it stays valid after the
// loop ends.
void RegisterVoices() {
    for (const VoiceEntry& entry : kVoices) {
        engine::Resources::Register("SoundClips", entry.name, [entry]() -> std::unique_ptr<engine::Object> {
            return std::make_unique<engine::AudioClip>(entry.name, entry.length);
        });
        engine::Resources::Register(
            "SoundDefinitions", entry.name, [entry]() -> std::unique_ptr<engine::Object> {
                auto definition = std::make_unique<SoundEffectDefinition>(entry.name);
                // Without a mixer the definition is still made and simply keeps its default group.
                if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
                    definition->audioMixerGroup = mixer->FindGroup("UI");
                definition->clips.emplace_back(
                    engine::Resources::Load<engine::AudioClip>(std::string("SoundClips/") + entry.name));
                // The limit is set on each definition, so the four sounds have one each rather
                // than sharing one.
                definition->voiceLimit = 1;
                return definition;
            });
    }
}

SoundEffectDefinition* Voice(const char* name) {
    return engine::Resources::Load<SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

// Shares one material per name, under a prefixed key: "GirlfriendHappy" is kept as
// "PortraitGirlfriendHappy" while the material itself is called "GirlfriendHappy". BuildModel uses
// it for body materials as well. The lambda holds the name by reference, so it is valid only
// during this call.
engine::Material* Portrait(const std::string& name) {
    return content::Shared<engine::Material>(
        "Portrait" + name, [&name] { return engine::World::CreateAsset<engine::Material>(name); });
}

// The clips live in the "AnimationClips" folder, so that briefing steps can name them.
void RegisterClips() {
    for (const char* clip : kClips)
        engine::Resources::Register("AnimationClips", clip, [clip]() -> std::unique_ptr<engine::Object> {
            // The last argument is false for the wave alone, the one clip that BuildModel gives a
            // transition out. The std::string makes the comparison one of text; two const char
            // pointers would compare addresses.
            return std::make_unique<engine::AnimationClip>(clip, 2.0f, std::string(clip) != "CompanionWave");
        });
}

// Builds either model from the same four clips; only the look differs. "GirlfriendHoliday" gives
// "GirlfriendHolidayController" and the body material "GirlfriendHolidayBody".
void BuildModel(engine::GameObject& root, const std::string& look) {
    engine::AnimatorController* controller = engine::AnimatorController::Create(look + "Controller");
    // The layer comes first because the states, the default and the transition below all address
    // it as index 0.
    controller->AddLayer("Default");
    for (const char* clip : kClips)
        controller->AddState(
            0, clip, engine::Resources::Load<engine::AnimationClip>(std::string("AnimationClips/") + clip));
    controller->SetDefaultState(0, "CompanionIdle");
    // The wave plays through once, exit time 1.0 being the end of the clip, then blends back to
    // idle. The other states have no transition and stay until something else changes them.
    controller->AddTransition(0, "CompanionWave", "CompanionIdle")->ExitTime(1.0f).Duration(0.3f);
    root.AddComponent<engine::Animator>()->SetController(controller);
    engine::GameObject* body = content::Child(root, "Body", {0.0f, 0.9f, 0.0f});
    body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Portrait(look + "Body"));
}

void BuildCompanion(engine::GameObject& root) {
    auto* companion = root.AddComponent<zorvik::Companion>();
    companion->briefingCompanionAsset = engine::Templates::Get("Companions.GirlfriendModel");
    companion->holidayCompanionAsset = engine::Templates::Get("Companions.GirlfriendHolidayModel");
    companion->popupAvatarHappy = Portrait("GirlfriendHappy");
    companion->popupAvatarDistressed = Portrait("GirlfriendDistressed");
    companion->popupHolidayAvatarHappy = Portrait("GirlfriendHolidayHappy");
    companion->popupHolidayAvatarDistressed = Portrait("GirlfriendHolidayDistressed");
    companion->stringIdPrefix = zorvik::Companion::DefaultStringIdPrefix;
    companion->talkSound = Voice("CompanionTalk");
    companion->gaspSound = Voice("CompanionGasp");
    companion->shockSound = Voice("CompanionShock");
    companion->sighSound = Voice("CompanionSigh");
}

// Registered at the first reset (the template and resource tables keep what is registered then
// across later resets).
const engine::Statics::Registration content{
    "Content.CompanionTemplates",
    [] {
        // The flag outlives resets, so a later run of this initialiser returns at once instead of
        // registering the same names again.
        static bool done = false;
        if (done) return;
        done = true;
        RegisterVoices();
        RegisterClips();
        engine::Templates::Register("Companions.GirlfriendModel",
                                    [](engine::GameObject& root) { BuildModel(root, "Girlfriend"); });
        engine::Templates::Register("Companions.GirlfriendHolidayModel",
                                    [](engine::GameObject& root) { BuildModel(root, "GirlfriendHoliday"); });
        // Comes after the two models because BuildCompanion looks both up by name.
        engine::Templates::Register("Companions.Girlfriend", BuildCompanion);
    },
    -100};

}  // namespace
