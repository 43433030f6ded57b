/*
 * Runs HTTP requests against a server on the loopback interface and checks when and how their
 * results reach the caller. A request works in the background, but its result shows only once a
 * frame runs the Deliveries phase, so the tests drive frames by hand with Frame and RunUntilDone.
 * HttpRequestTest starts a well-behaved server for each test, while RawServer sends fixed bytes
 * for replies that such a server would not give. Further tests replace the network with a fake
 * transport, or drop, reset or fork while a request is still open.
 */
#include "engine/net/HttpRequest.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/core/FrameHooks.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/KillRuns.h"

namespace {

// Does the two parts of a frame that matter here: the clock moves on first, then the hooks of the
// delivery phase run, which is where finished requests are handed over.
void Frame() {
    engine::Time::BeginFrame(1.0f / 60.0f);
    engine::FrameHooks::Run(engine::FramePhase::Deliveries);
}

// Runs frames (with a short real pause each) until the request is done or about ten seconds pass.
bool RunUntilDone(const engine::HttpRequest& request) {
    for (int i = 0; i < 2000 && !request.IsDone(); ++i) {
        // The pause gives the worker and the server real time to get on, since the frames
        // themselves take next to none.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame();
    }
    return request.IsDone();
}

// A loopback server with a few answers, stopped and joined at the end of each test.
class HttpRequestTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Echoes a request header in the body, so that a test can see from the answer whether its
        // header was sent.
        server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("hello " + request.get_header_value("Cache-Control"), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("nothing here", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the answer back for up to three seconds, in short naps, so that TearDown can
            // end the wait early through the flag.
            for (int i = 0; i < 300 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content("late", "text/plain");
        });
        server.Get("/brief", [](const httplib::Request&, httplib::Response& response) {
            // Long enough for a request to be still open when the test forks, yet short enough to
            // wait for.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            response.set_content("brief", "text/plain");
        });
        server.Get("/picture", [](const httplib::Request&, httplib::Response& response) {
            // The length is given because the data holds a zero byte, at which a plain C string
            // would end.
            response.set_content(std::string("\x89PNG\r\n\x1a\n\0\x01", 10), "image/png");
        });
        // 50 MB with a length announced, and the same streamed in chunks without one.
        server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(50u * 1024 * 1024, 'x'), "application/octet-stream");
        });
        server.Get("/stream", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream", [this](size_t offset, httplib::DataSink& sink) {
                // The offset counts what was sent so far, so the body ends after 800 chunks of 64
                // KB, or sooner when the test is being torn down.
                if (stopping || offset >= 50u * 1024 * 1024) {
                    sink.done();
                    return true;
                }
                const std::string chunk(64 * 1024, 'y');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Binding before the thread starts makes the port known here, and letting the system pick
        // it keeps parallel runs from colliding. The loop at the end waits until the server is
        // really running, so that no test connects too early.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void TearDown() override {
        // The order matters. Requests are ended first, while the server still exists, then the
        // flag frees handlers that are still waiting or streaming, and only then is the server
        // stopped and its thread joined. The thread has to be joined before the members go,
        // because destroying a joinable std::thread ends the process.
        engine::HttpRequest::Reset();
        stopping = true;
        server.stop();
        // TearDown runs even when the port check in SetUp failed, and then no thread was started.
        if (thread.joinable()) thread.join();
        EngineTest::TearDown();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::thread thread;
    // Written by the test's thread and read by the server's handler threads, hence atomic.
    std::atomic<bool> stopping{false};
    int port = 0;
};

TEST_F(HttpRequestTest, GetsTextWithHeadersOnALaterFrame) {
    engine::HttpOptions options;
    options.headers = {{"Cache-Control", "no-cache"}};
    const auto request = engine::HttpRequest::Get(Url("/hello"), options);
    // Time for the answer to arrive, but no frame runs in between.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(request->IsDone()) << "a result is only handed over at a delivery point";
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "hello no-cache");
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->BytesReceived(), request->Text().size());
    EXPECT_EQ(engine::HttpRequest::InFlight(), 0u);
}

TEST_F(HttpRequestTest, PictureBytesArriveUnchanged) {
    const auto request = engine::HttpRequest::Get(Url("/picture"));
    ASSERT_TRUE(RunUntilDone(*request));
    ASSERT_EQ(request->Bytes().size(), 10u);
    // Checks the two bytes most easily damaged: one above 127 and the zero in the middle of the
    // data.
    EXPECT_EQ(request->Bytes()[0], 0x89);
    EXPECT_EQ(request->Bytes()[8], 0x00);
}

TEST_F(HttpRequestTest, FailuresGiveAnErrorText) {
    struct Case {
        const char* what;
        std::string url;
        const char* errorPart;
    };
    // The first case does get an answer, the second finds no listener, and the others are refused
    // for their address. All must end in the same way, with an error text on a later frame.
    const Case cases[] = {
        {"HTTP error status", Url("/missing"), "404"},
        {"nobody listening", "http://127.0.0.1:1/", "connect"},
        {"other scheme", "ftp://127.0.0.1/file", "only http:// and https://"},
        {"file address", "file:///etc/passwd", "only http:// and https://"},
        {"no host", "http:///path", "only http:// and https://"},
    };
    for (const Case& c : cases) {
        const auto request = engine::HttpRequest::Get(c.url);
        EXPECT_FALSE(request->IsDone()) << c.what << ": even a refusal is delivered later";
        ASSERT_TRUE(RunUntilDone(*request)) << c.what;
        EXPECT_NE(request->Error().find(c.errorPart), std::string::npos) << c.what << ": " << request->Error();
    }
}

TEST_F(HttpRequestTest, ASlowAnswerTimesOut) {
    engine::HttpOptions options;
    // Well below the three seconds the handler may take, so the limit has to end the request.
    options.timeoutSeconds = 0.3;
    const auto request = engine::HttpRequest::Get(Url("/slow"), options);
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Text(), "");
}

TEST_F(HttpRequestTest, ABodyOverTheLimitIsCutOff) {
    // The first path announces its length up front, while the second has none to announce, so
    // there the limit can only be found by counting what arrives.
    for (const char* path : {"/big", "/stream"}) {
        engine::HttpOptions options;
        options.maxBytes = 1024 * 1024;
        const auto request = engine::HttpRequest::Get(Url(path), options);
        ASSERT_TRUE(RunUntilDone(*request)) << path;
        EXPECT_NE(request->Error().find("larger than 1048576 bytes"), std::string::npos) << path << ": " << request->Error();
        EXPECT_LE(request->BytesReceived(), options.maxBytes) << path;
        // The part that did arrive is not handed out as if it were the whole body.
        EXPECT_TRUE(request->Text().empty()) << path;
    }
}

TEST_F(HttpRequestTest, AnAbandonedRequestIsCollectedWithoutResult) {
    auto request = engine::HttpRequest::Get(Url("/slow"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    request.reset();
    // Waits about two seconds at most, less than the handler's three, so a worker that simply sat
    // out the answer would fail the test.
    for (int i = 0; i < 400 && engine::HttpRequest::InFlight() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame();
    }
    EXPECT_EQ(engine::HttpRequest::InFlight(), 0u) << "dropping the handle stops the worker soon";
}

TEST_F(HttpRequestTest, ResetJoinsRunningRequests) {
    const auto first = engine::HttpRequest::Get(Url("/slow"));
    const auto second = engine::HttpRequest::Get(Url("/stream"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Both handles are still held here, so the reset has to end the requests itself. They stay
    // undone afterwards, even when another frame runs, because their results are dropped.
    engine::HttpRequest::Reset();
    EXPECT_EQ(engine::HttpRequest::InFlight(), 0u);
    EXPECT_FALSE(first->IsDone());
    Frame();
    EXPECT_FALSE(second->IsDone());
}

// A process forked while a request is under way (as the tests that restart the game do) holds a
// copy of it without its worker: its reset must neither wait for that worker nor stop the parent's
// connection.
TEST_F(HttpRequestTest, AForkedProcessLeavesItsParentsRequestsAlone) {
    // The answer takes 300 ms and the fork comes after about 50, so the request is open at that
    // moment.
    const auto request = engine::HttpRequest::Get(Url("/brief"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const testing_support::KillRun child =
        testing_support::RunKilledAfter([] {}, [] { engine::HttpRequest::Reset(); }, std::chrono::seconds(5));
    EXPECT_TRUE(child.finished) << "the child's reset ended by itself";
    // Parent and child share one connection after a fork, and shutting it down in the child would
    // cut it off for the parent as well. Only a full answer here shows that this did not happen.
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Text(), "brief") << "the parent's request was answered";
}

// Answers one connection with the given bytes, whatever was asked.
class RawServer {
public:
    // The port is left at zero, so the system picks a free one, and getsockname reads it back. The
    // socket is already listening before the thread starts, so a client can connect as soon as the
    // constructor returns.
    explicit RawServer(std::string reply) : reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            const int client = ::accept(listener_, nullptr, nullptr);
            // The accept fails when the destructor shuts the listener down before a client came.
            if (client < 0) return;
            // The request is read once and ignored. The send asks for no signal, because writing
            // to a client that has already gone would otherwise raise SIGPIPE and end the test
            // process.
            char buffer[4096];
            (void)::recv(client, buffer, sizeof(buffer), 0);
            (void)::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::close(client);
        });
    }
    // Shutting the listener down wakes a thread that is still waiting in accept. Without it, the
    // join would hang whenever no client had connected. The join also keeps the members alive for
    // as long as the thread uses them.
    ~RawServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }

private:
    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(HttpRequestTest, AStatusOutsideTheHttpRangeIsAnError) {
    // Values on both sides of the valid range of 100 to 599, including its nearest neighbours 99
    // and 600.
    for (const int status : {0, 32, 99, 600, 999}) {
        SCOPED_TRACE(status);
        char line[64];
        // The status is padded to three digits, so 32 goes out as 032, and the announced length of
        // 2 matches the body "ok".
        std::snprintf(line, sizeof(line), "HTTP/1.1 %03d Odd\r\nContent-Length: 2\r\n\r\nok", status);
        RawServer server(line);
        const auto request = engine::HttpRequest::Get(server.Url());
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_NE(request->Error(), "");

        // The same status through the fake transport, which skips the network and its parsing, so
        // the check on the status has to catch it.
        engine::HttpRequest::SetFakeTransport([status](const std::string&, const engine::HttpHeaders&) {
            return engine::HttpFakeReply{status, "ok", ""};
        });
        const auto faked = engine::HttpRequest::Get("https://time.example/now");
        Frame();
        ASSERT_TRUE(faked->IsDone());
        EXPECT_NE(faked->Error().find("invalid status"), std::string::npos) << faked->Error();
        // Back to the real network, which the next round's RawServer needs.
        engine::HttpRequest::SetFakeTransport(nullptr);
    }
    // An empty answer with a status inside the range is a success, not an error.
    RawServer fine("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
    const auto request = engine::HttpRequest::Get(fine.Url());
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->StatusCode(), 204);
}

TEST_F(HttpRequestTest, AFakeTransportAnswersOnTheNextFrame) {
    std::string seenHeader;
    engine::HttpRequest::SetFakeTransport([&](const std::string& url, const engine::HttpHeaders& headers) {
        seenHeader = headers.empty() ? "" : headers[0].second;
        return engine::HttpFakeReply{200, "fake " + url, ""};
    });
    engine::HttpOptions options;
    options.headers = {{"Cache-Control", "no-cache"}};
    const auto request = engine::HttpRequest::Get("https://time.example/now", options);
    // Even a fake that answers at once keeps to the rule that results come with a frame.
    EXPECT_FALSE(request->IsDone());
    Frame();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), "fake https://time.example/now");
    EXPECT_EQ(seenHeader, "no-cache");
}

}  // namespace
