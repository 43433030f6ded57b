#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/startup/InitialisationParameters.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Creates the long-lived managers of the initialisation scene in list order, then raises the two
// post-load waves. Handlers that register after the waves run at once.
class InitialisationController : public engine::Behaviour {
public:
    template <class T>
    static void RegisterPostLoadMessageObject(T* owner, void (T::*handler)()) {
        onPostLoad.Add(owner, handler);
        if (postLoadingCalled) (owner->*handler)();
    }
    template <class T>
    static void RegisterPostLoadMessageObject2(T* owner, void (T::*handler)()) {
        onPostLoad2.Add(owner, handler);
        if (postLoadingCalled) (owner->*handler)();
    }
    template <class T>
    static void UnregisterPostLoadMessageObject(T* owner, void (T::*handler)()) {
        onPostLoad.Remove(owner, handler);
    }
    template <class T>
    static void UnregisterPostLoadMessageObject2(T* owner, void (T::*handler)()) {
        onPostLoad2.Remove(owner, handler);
    }
    static bool PostLoadingCalled() { return postLoadingCalled; }

    void SpawnTemplates(InitialisationController& owner, std::vector<InitialisationParameters>& list);
    // Editor tidy-up: drops entries without a template and empty tags.
    void RemoveNullEntries();

    void Awake() override;
    void Start() override;

    // Scene data.
    std::vector<InitialisationParameters> initialisationOrder;
    std::vector<std::string> cacheTags;

    std::vector<std::string> cacheTagsList;
    // Template id to the one object made from it.
    std::map<engine::ObjectId, engine::Ref<engine::GameObject>> singletons;

    static engine::Event<> onPostLoad;
    static engine::Event<> onPostLoad2;
    static bool postLoadingCalled;
    static engine::Ref<InitialisationController> instance;

private:
    void PostLoad();
};

}  // namespace zorvik
