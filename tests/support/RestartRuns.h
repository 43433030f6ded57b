#pragma once

// The booted game ended part-way through a flow and started again from what is on disk: each run in
// a forked copy of the test, the data folder copied first, the game rebooted from it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneManager.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace testing_support {

// The game started again from the data folder, up to its main menu.
inline bool RebootFrom(const std::string& folder) {
    engine::Statics::ResetAll();
    engine::Paths::SetPersistentDataPath(folder);
    engine::SceneManager::LoadScene(0);
    return RunUntilMenu(zorvik::Constants::Menus::MainMenu, 1200);
}

inline void CopyFolder(const std::string& from, const std::string& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// Runs `body` in a forked copy of this process and hands back what it wrote: what the copy does to
// the game and the disk stays there.
template <class R>
R InChild(const std::function<R()>& body) {
    int pipeEnds[2];
    R result{};
    if (pipe(pipeEnds) != 0) return result;
    // What this process has printed so far is printed by it alone.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const R made = body();
        std::fflush(stdout);
        const bool sent = write(pipeEnds[1], &made, sizeof made) == static_cast<ssize_t>(sizeof made);
        _exit(sent && !::testing::Test::HasFailure() ? 0 : 1);
    }
    close(pipeEnds[1]);
    const bool read_ = read(pipeEnds[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(read_ && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the forked run failed";
    return result;
}

// The ways a flow is ended part-way.
enum class Stop { PopupDestroyed, SceneChanged, Restarted };

inline const char* Name(const Stop stop) {
    switch (stop) {
        case Stop::PopupDestroyed: return "the popup destroyed";
        case Stop::SceneChanged: return "the scene changed";
        default: return "restarted from the save";
    }
}

// Ends the flow; after a scene change or a restart the game runs again from what is on disk.
inline void EndPartWay(const Stop stop, const std::string& folder) {
    switch (stop) {
        case Stop::PopupDestroyed:
            if (const zorvik::UIMenu* top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu())
                zorvik::UIPopupMananger::DismissObject(top->GetGameObject(), zorvik::UIMenuManager::TransitionType::Forward);
            engine::Engine::RunFrames(60, 1.0f / 60.0f);
            break;
        case Stop::SceneChanged: {
            zorvik::UIFlowController::ShowMainMenu();
            // A flow that goes on by itself may take the game on to the armoury meanwhile.
            bool arrived = false;
            for (int frame = 0; frame < 600 && !arrived; ++frame) {
                engine::Engine::RunFrame(1.0f / 60.0f);
                const std::string top = TopMenuName();
                arrived = (top == zorvik::Constants::Menus::MainMenu || top == zorvik::Constants::Menus::ArmouryMenu) &&
                          !zorvik::UIMenuManager::GetInstance()->Transitioning();
            }
            EXPECT_TRUE(arrived);
            // What the change wrote is what a restart reads.
            EXPECT_TRUE(RebootFrom(folder));
            break;
        }
        case Stop::Restarted:
            // Another part of the game saves at this moment, and the game ends.
            zorvik::LoadSaveManager::Save();
            EXPECT_TRUE(RebootFrom(folder));
            break;
    }
}

}  // namespace testing_support
