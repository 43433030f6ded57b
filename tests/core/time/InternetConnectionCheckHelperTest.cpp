#include "core/time/InternetConnectionCheckHelper.h"

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "core/time/TimeController.h"
#include "core/time/UnbiasedTime.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"
#include "LoopbackTimeServer.h"

namespace {

using zorvik::InternetConnectionCheckHelper;
using zorvik::UIPopupMananger;

class InternetConnectionCheckHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server = std::make_unique<testing_support::LoopbackTimeServer>();
        zorvik::UnbiasedTime::timeServiceBaseAddress() = server->BaseAddress();
        ui_scene::MakeFrameServices();
        engine::GameObject* generic = engine::Templates::Build("GenericPopup", [](engine::GameObject& root) {
            ui_scene::AddMenu(&root, 0.2f, 0.2f);
            auto* popup = root.AddComponent<zorvik::GenericPopup>();
            engine::GameObject* dismiss = engine::GameObject::Create("DismissButton");
            dismiss->GetTransform()->SetParent(root.GetTransform(), false);
            popup->dismissButton = dismiss;
        });
        ui_scene::MakeManager("PopupLayer", [&](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(generic);
            go.AddComponent<UIPopupMananger>();
        });
    }
    void TearDown() override {
        // The server first: its held answers end, so no request waits out its time-out.
        server.reset();
        engine::HttpRequest::Reset();
        EngineTest::TearDown();
    }

    void Check() {
        InternetConnectionCheckHelper::CheckInternetConnectionOrOfflineEnabled([this](bool connected) {
            ++answers;
            answer = connected;
        });
    }

    // Frames of 1/20 s with a short wall-clock pause each, until answered or `limit` frames pass.
    void RunUntilAnswered(int limit = 400) {
        for (int i = 0; i < limit && answers == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunFrame(0.05f);
        }
    }

    std::unique_ptr<testing_support::LoopbackTimeServer> server;
    int answers = 0;
    std::optional<bool> answer;
};

TEST_F(InternetConnectionCheckHelperTest, OfflineModeOrAVerifiedClockAnswersAtOnceWithoutPopup) {
    zorvik::UnbiasedTime::OnLoad();  // a load turns offline mode on
    Check();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
    EXPECT_EQ(server->RequestCount(), 0u);
}

TEST_F(InternetConnectionCheckHelperTest, ASilentServerClosesThePopupAfterFiveRealSecondsWithFalse) {
    server->StaySilent();
    zorvik::TimeController::PauseStatic();  // the wait runs on real time
    Check();
    EXPECT_TRUE(UIPopupMananger::IsCurrentPopup("GenericPopup"));
    const double start = engine::Time::RealTime();
    RunUntilAnswered();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, false);
    EXPECT_NEAR(engine::Time::RealTime() - start, 5.0, 0.11);
    RunFrames(10, 0.05f);
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
}

TEST_F(InternetConnectionCheckHelperTest, EnoughBytesOfAnyAnswerEndTheWaitWithTrue) {
    // Eleven bytes after two seconds of wall time, and the rest never.
    testing_support::LoopbackTimeServer* slow = server.get();
    server->Handle([slow](const httplib::Request&, httplib::Response& r) {
        r.set_chunked_content_provider("text/plain", [slow](size_t offset, httplib::DataSink& sink) {
            if (offset == 0) {
                std::this_thread::sleep_for(std::chrono::seconds(2));
                return sink.write("2019-3-5-10", 11);
            }
            while (!slow->Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            sink.done();
            return true;
        });
    });
    Check();
    const auto start = std::chrono::steady_clock::now();
    // Small frames, so the five-second limit of virtual real time is not what ends it.
    for (int i = 0; i < 3000 && answers == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        RunFrame(0.001f);
    }
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(answer, true);
    EXPECT_GE(waited, 1.9);
    EXPECT_LT(waited, 4.0);
}

TEST_F(InternetConnectionCheckHelperTest, AnErrorAnswersFalseAndACancelledProbeAnswersNothing) {
    server->Handle([](const httplib::Request&, httplib::Response& r) {
        // No body: received bytes alone count as a connection, so the error must decide.
        r.status = 503;
    });
    Check();
    RunUntilAnswered();
    EXPECT_EQ(answer, false);

    answers = 0;
    server->StaySilent();
    Check();
    auto* popup = UIPopupMananger::GetInstance()->GetCurrentMenu()->GetGameObject()->GetComponent<zorvik::GenericPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Dismiss();
    RunFrames(200, 0.05f);
    EXPECT_EQ(answers, 0) << "the probe ended with its popup";
}

// A popup pushed over the waiting popup does not stop the probe: the answer still comes, the
// waiting popup leaves the stack under the cover, and nothing waits once the cover goes.
TEST_F(InternetConnectionCheckHelperTest, ACoveredProbeStillAnswersAndLeavesNoWaitingPopupBehind) {
    server->StaySilent();
    Check();
    RunFrames(20, 0.05f);
    const engine::Ref<engine::GameObject> waiting = UIPopupMananger::GetInstance()->GetCurrentMenu()->GetGameObject();
    zorvik::GenericPopup* cover = zorvik::GenericPopup::GetInstance(zorvik::GenericPopup::StackOptions::Push);
    ASSERT_NE(cover, nullptr);
    cover->Show("cover", "", nullptr, "OK", nullptr, false, "");
    RunUntilAnswered();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(UIPopupMananger::IsInStack(waiting.Get()));
    EXPECT_TRUE(UIPopupMananger::IsInStack(cover->GetGameObject()));
    cover->Dismiss();
    RunFrames(10, 0.05f);
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
}

}  // namespace
