/*
 * Spawns the managers listed in the scene and tells registered objects when that is done. Awake
 * finds or creates the object of each entry and gathers tags for the tag cache; Start then raises
 * the two waves, so objects that register while being spawned are reached by them. The first
 * controller becomes the owner and holds the singletons; a later one spawns its own list against
 * that owner instead of replacing it.
 */
#include "core/startup/InitialisationController.h"

#include <algorithm>

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/SceneManager.h"

namespace zorvik {

engine::Event<> InitialisationController::onPostLoad;
engine::Event<> InitialisationController::onPostLoad2;
bool InitialisationController::postLoadingCalled = false;
engine::Ref<InitialisationController> InitialisationController::instance;

namespace {
const engine::ClassRegistration<InitialisationController> registration{"InitialisationController"};
const engine::Statics::Registration reset{"InitialisationController", [] {
    InitialisationController::onPostLoad.Clear();
    InitialisationController::onPostLoad2.Clear();
    InitialisationController::postLoadingCalled = false;
    InitialisationController::instance.Reset();
}};
}  // namespace

void InitialisationController::Awake() {
    GetTransform()->SetPosition(engine::Vector3());
    InitialisationController* owner = instance.Get();
    if (owner && owner != this) {
        // A later controller opens a new round: handlers that register during its spawning wait
        // for its Start, which raises both waves again for everyone still registered.
        postLoadingCalled = false;
    } else {
        owner = this;
        instance = this;
        engine::SceneManager::DontDestroyOnLoad(GetGameObject());
        postLoadingCalled = false;
        cacheTagsList.insert(cacheTagsList.end(), cacheTags.begin(), cacheTags.end());
    }
    SpawnTemplates(*owner, initialisationOrder);
    CachedUniqueTagObjectMap::AquireCachedObjects(cacheTagsList);
}

void InitialisationController::Start() { PostLoad(); }

void InitialisationController::PostLoad() {
    // Set before the waves, so an object that registers from inside a handler is called at once.
    postLoadingCalled = true;
    onPostLoad.Raise();
    onPostLoad2.Raise();
}

void InitialisationController::SpawnTemplates(InitialisationController& owner,
                                              std::vector<InitialisationParameters>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        InitialisationParameters parameters = list[i];
        engine::GameObject* templateObject = parameters.template_.Get();
        if (!templateObject) {
            engine::Log::Error("parameters.template == null cannot instantiate.", this);
            continue;
        }
        // Called for its side effect: a uniquely tagged entry picks up an object that already
        // exists, which keeps the steps below from creating a second.
        parameters.Instance();
        if (parameters.singleton && !parameters.Instance()) {
            const auto it = owner.singletons.find(templateObject->GetInstanceId());
            if (it != owner.singletons.end()) parameters.instance = it->second;
        }
        // An entry that is not activated may still be bound to an existing object above, but it
        // never creates one.
        if (parameters.activated && !parameters.Instance()) {
            parameters.Instantiate();
            engine::GameObject* made = parameters.instance.Get();
            if (made && parameters.singleton) {
                owner.singletons[templateObject->GetInstanceId()] = made;
                // Under the owner a singleton stays with the owner's object, which is kept across
                // scene loads.
                made->GetTransform()->SetParent(owner.GetTransform(), true);
                made->GetTransform()->SetLocalPosition(engine::Vector3());
            }
        }
        if (parameters.uniquelyTagged) {
            if (const engine::GameObject* made = parameters.Instance()) {
                const std::string& tag = made->GetTag();
                if (std::find(owner.cacheTagsList.begin(), owner.cacheTagsList.end(), tag) == owner.cacheTagsList.end())
                    owner.cacheTagsList.push_back(tag);
            }
        }
        // The loop worked on a copy; without this the found or created object would be lost to the
        // list.
        list[i] = parameters;
    }
}

void InitialisationController::RemoveNullEntries() {
    std::erase_if(initialisationOrder, [](const InitialisationParameters& p) { return !p.template_; });
    std::erase_if(cacheTags, [](const std::string& tag) { return tag.empty(); });
}

}  // namespace zorvik
