#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Objective;
struct PrivateSaveData;

// The player's missions: every authored objective (the manager's children), three of them active
// at a time. Rerolled objectives sink down the list. Which are active, their progress, the completed
// and the rerolled ids are one record of the key-value store, merged with the cloud copy by the
// number of completed ids. All state is static.
class MissionObjectivesManager : public engine::Behaviour {
public:
    static constexpr int maxActiveObjectives = 3;
    static constexpr int rerollAdditionSortOrder = 20;
    static constexpr const char* saveKey = "OBJECTIVES_DATA";

    struct ObjectivesSaveData {
        std::vector<float> values = std::vector<float>(maxActiveObjectives, 0.0f);
        std::vector<bool> completeAndShown = std::vector<bool>(maxActiveObjectives, false);
        std::vector<std::string> activeIds;
        std::vector<std::string> completedIds;
        std::vector<std::string> rerolledIds;

        template <class V>
        void Fields(V& v) {
            v("values", values);
            v("completeAndShown", completeAndShown);
            v("activeIds", activeIds);
            v("completedIds", completedIds);
            v("rerolledIds", rerolledIds);
        }
    };

    void Awake() override;
    void Start() override;

    static std::vector<Objective*> Objectives();
    static int ObjectivesCount();
    static int ObjectivesCompletedCount();
    static Objective* GetObjective(const std::string& id);
    static std::vector<Objective*> GetCurrentObjectives();
    static bool CurrentGoalsComplete();
    static int ObjectivesRemaining();
    static bool HasObjectivesToReroll();

    static void SelectNewObjectives();
    static void RerollIncompleteObjectives();
    static void ReplaceActiveObjective(const std::string& id);
    static void ActivateCurrentObjectives();
    static void ResetObjectives();
    static void SyncObjectiveMap();
    // Negative when left comes first.
    static int SortObjectives(const Objective* left, const Objective* right);
    static void ForceCompleteObjective();

    static const ObjectivesSaveData& SaveData() { return saveData; }
    static void Reset();

    // Declared for listeners; nothing raises it.
    static engine::Event<Objective*> onGoalComplete;
    static engine::Event<> onGoalChanged;

private:
    void OnNewGame();
    void OnLoad();
    void OnSave();
    void OnMerge(PrivateSaveData& primary, PrivateSaveData& merge);

    static void Subscribe(Objective* objective);
    static void Unsubscribe(Objective* objective);
    static void ActivateWithHandlers(Objective* objective);
    static void OnObjectiveComplete(Objective* objective);
    static void OnObjectiveProgressChanged(Objective* objective);
    static bool IsActiveId(const std::string& id);

    static std::vector<engine::Ref<Objective>> objectives;
    static std::vector<std::string> objectiveIds;
    static ObjectivesSaveData saveData;
};

}  // namespace zorvik
