// HTTP replies: whatever a server sends back (the input, byte for byte, then the connection
// closes), the request ends with a result on a later frame, a success only with a status of 100 to
// 399, and never more body than the limit.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "FuzzSupport.h"
#include "engine/core/FrameHooks.h"
#include "engine/net/HttpRequest.h"
#include "engine/time/Time.h"

namespace {

// One listening socket for the whole run; each input is one accepted connection.
int Listener(int& port) {
    static int listener = -1;
    static int bound = 0;
    if (listener < 0) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener, 4);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        bound = ntohs(address.sin_port);
    }
    port = bound;
    return listener;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::EngineForInput fresh;
    int port = 0;
    const int listener = Listener(port);
    const std::string reply(fuzz::Text(data, size));
    std::thread server([listener, &reply] {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) return;
        char buffer[4096];
        (void)::recv(client, buffer, sizeof(buffer), 0);
        (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::shutdown(client, SHUT_WR);
        ::close(client);
    });

    engine::HttpOptions options;
    options.timeoutSeconds = 1.0;
    options.maxBytes = 4096;
    const auto request = engine::HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/time", options);
    for (int i = 0; i < 2000 && !request->IsDone(); ++i) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::FrameHooks::Run(engine::FramePhase::Deliveries);
        if (!request->IsDone()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    server.join();
    if (!request->IsDone()) fuzz::Fail("a reply never finished the request", reply);
    const int status = request->StatusCode();
    if (request->Error().empty() && (status < 100 || status > 399))
        fuzz::Fail("a reply with status " + std::to_string(status) + " passed as a success", reply);
    if (request->Text().size() > options.maxBytes || request->BytesReceived() > options.maxBytes)
        fuzz::Fail("a reply body grew past the limit", reply);
    return 0;
}
