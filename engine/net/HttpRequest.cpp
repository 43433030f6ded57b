/*
 * Runs HTTP GET requests on one worker thread each and hands the results to the main thread at a
 * fixed point of the frame. Get creates a Job shared by the returned handle and the registry; the
 * worker fills it and sets `finished`, and Collect later joins the worker and sets `delivered`,
 * which is what the accessors look at. Refused and faked requests go through the same steps
 * without a worker. Cancelled or timed-out jobs stay registered until their worker has ended.
 */
#include "engine/net/HttpRequest.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <thread>

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/net/HttpTransport.h"
#include "engine/time/Time.h"

namespace engine {

// The state of one request. The worker holds only a raw pointer to it, so the registry must keep
// its reference until the worker has been joined, even if the handle is gone.
struct HttpRequest::Job {
    std::string url;
    std::string origin;  // scheme://host[:port]
    std::string path;
    HttpOptions options;
    int64_t startFrame = 0;
    double startTime = 0.0;  // the engine's real time
    std::chrono::steady_clock::time_point startWall;

    // Written by the worker before `finished` is set, read by the main thread after.
    int status = 0;
    std::string body;
    std::string error;

    // These are atomic because one thread may read them while the other writes.
    std::atomic<size_t> bytes{0};
    std::atomic<bool> finished{false};
    std::atomic<bool> cancelled{false};
    std::unique_ptr<detail::HttpTransportClient> client;
    std::thread worker;
    // The process that started the worker.
    pid_t owner = getpid();

    // Main thread only.
    bool delivered = false;
    // Given up on by its time-out: the worker may still write the fields above, which are not read.
    bool timedOut = false;
    std::string timeoutError;
};

namespace {
using Job = HttpRequest::Job;

// A process forked while a request was under way holds a copy of it, but not its worker: the copy
// is kept as it is, since stopping its client waits on a lock the worker may hold and joining waits
// for a thread that is not there.
bool Inherited(const Job& job) { return job.owner != getpid(); }

// The vector is deliberately never destroyed: destroying a Job whose std::thread is still joinable
// would call std::terminate.
void KeepInherited(std::shared_ptr<Job> job) {
    static auto* inherited = new std::vector<std::shared_ptr<Job>>;
    inherited->push_back(std::move(job));
}

// The list has no lock. Workers touch only their own Job, never this registry.
struct Registry {
    std::vector<std::shared_ptr<Job>> jobs;
    HttpRequest::FakeTransport fake;
    ~Registry() { StopAll(); }

    void StopAll() {
        std::erase_if(jobs, [](const std::shared_ptr<Job>& job) {
            if (!Inherited(*job)) return false;
            KeepInherited(job);
            return true;
        });
        // Every worker is told to stop before the first join, so the waits overlap instead of
        // adding up.
        for (const std::shared_ptr<Job>& job : jobs) {
            job->cancelled = true;
            if (job->client) job->client->Stop();
        }
        for (const std::shared_ptr<Job>& job : jobs) {
            if (job->worker.joinable()) job->worker.join();
        }
        jobs.clear();
    }
};

Registry& R() {
    static Registry registry;
    return registry;
}

// The least machine time a request is given before its time-out on the engine's clock counts.
constexpr double kLeastWallSeconds = 1.0;

// Both clocks must agree. With a 10 s time-out, an engine clock that leaps 10 s ahead still leaves
// the request 1 s of machine time; with a 0.25 s time-out the machine minimum is 0.25 s.
bool PastTimeOut(const Job& job) {
    const double timeout = job.options.timeoutSeconds;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - job.startWall).count();
    return Time::RealTime() - job.startTime >= timeout && wall >= std::min(timeout, kLeastWallSeconds);
}

void Collect() {
    const int64_t frame = Time::FrameCount();
    std::vector<std::shared_ptr<Job>>& jobs = R().jobs;
    std::erase_if(jobs, [frame](const std::shared_ptr<Job>& job) {
        if (Inherited(*job)) {
            KeepInherited(job);
            return true;
        }
        // Pairs with the release store that ends Run, so the worker's plain fields are visible
        // once this reads true.
        if (!job->finished.load(std::memory_order_acquire)) {
            if (!job->cancelled && !job->delivered && PastTimeOut(*job)) {
                // Set before Stop so that the worker's callbacks refuse further data.
                job->cancelled = true;
                if (job->client) job->client->Stop();
                job->timedOut = true;
                // Uses a field of its own because the worker may be writing `error` at this
                // moment.
                job->timeoutError = "Request to " + job->origin + " timed out after " +
                                    Format::Text(job->options.timeoutSeconds) + " s";
                job->delivered = true;
            }
            // Kept in the list so that the worker can be joined on a later pass, without blocking
            // this frame.
            return false;
        }
        // Abandoned jobs end here without being delivered; timed-out ones were delivered earlier.
        if (job->cancelled) {
            if (job->worker.joinable()) job->worker.join();
            return true;
        }
        // A result never arrives in the frame that started it: a request made in frame 10 is
        // delivered in frame 11 at the earliest, even if refused or faked at once.
        if (job->startFrame >= frame) return false;
        if (job->worker.joinable()) job->worker.join();
        job->delivered = true;
        return true;
    });
}

const Statics::Registration reset{"HttpRequest", [] { HttpRequest::Reset(); }};
const FrameHooks::Registration hook{FramePhase::Deliveries, "HttpRequest", [] { Collect(); }};

// Splits an address into scheme://host[:port] and the path with its query; false when it is not
// an http or https address.
bool SplitUrl(const std::string& url, std::string& origin, std::string& path) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos) return false;
    std::string scheme = url.substr(0, sep);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return false;
    const std::string rest = url.substr(sep + 3);
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string host = rest.substr(0, hostEnd);
    // An @ would bring user information into the origin, and white space cannot be part of a host.
    if (host.empty() || host.find_first_of(" \t\r\n@") != std::string::npos) return false;
    origin = scheme + "://" + host;
    path = hostEnd == std::string::npos ? "/" : rest.substr(hostEnd);
    // The fragment is not sent to a server.
    if (const size_t hash = path.find('#'); hash != std::string::npos) path.resize(hash);
    if (path.empty() || path[0] != '/') path = "/" + path;
    return true;
}

// The error text of an answer's status: none for 100 to 399, the status for 400 to 599, and any other
// number is no HTTP answer at all.
std::string StatusError(int status, const std::string& reason) {
    // 404 with the reason Not Found becomes "HTTP 404 Not Found"; 0 or 700 is reported as invalid.
    if (status < 100 || status > 599) return "HTTP reply with an invalid status " + std::to_string(status);
    if (status >= 400) return "HTTP " + std::to_string(status) + (reason.empty() ? "" : " " + reason);
    return {};
}

// Worker thread body. It catches everything, since an exception leaving a std::thread ends the
// process.
void Run(Job& job) {
    try {
        const size_t limit = job.options.maxBytes;
        bool tooLarge = false;
        std::string body;
        const detail::HttpTransportReply result = job.client->Get(
            job.path, job.options.headers, job.options.timeoutSeconds,
            [&](const std::string& length) {
                if (job.cancelled) return false;
                // Refuses early on the announced length. An empty or non-numeric length passes, so
                // the received bytes are counted as well.
                if (!length.empty() && std::strtoull(length.c_str(), nullptr, 10) > limit) {
                    tooLarge = true;
                    return false;
                }
                return true;
            },
            [&](const char* data, size_t size) {
                if (job.cancelled) return false;
                // Checked before appending, so the stored body never exceeds the limit.
                if (body.size() + size > limit) {
                    tooLarge = true;
                    return false;
                }
                body.append(data, size);
                // Relaxed is enough because this is only a progress count; the body is published
                // by `finished`.
                job.bytes.fetch_add(size, std::memory_order_relaxed);
                return true;
            });

        if (result.answered) job.status = result.status;
        // Our own reasons come first, because a transfer refused by the callbacks may also be
        // reported as a transport failure.
        if (tooLarge) {
            job.error = "Response from " + job.origin + " is larger than " + std::to_string(limit) + " bytes";
            body.clear();
        } else if (job.cancelled) {
            job.error = "Request cancelled";
        } else if (!result.answered) {
            job.error = result.transportError;
        } else {
            // A 4xx or 5xx answer sets an error but keeps its body.
            job.error = StatusError(result.status, result.reason);
        }
        job.body = std::move(body);
    } catch (const std::exception& e) {
        job.error = std::string("HTTP request failed: ") + e.what();
    } catch (...) {
        job.error = "HTTP request failed";
    }
    // Must stay the last access to the job's results: after it the main thread may read them.
    job.finished.store(true, std::memory_order_release);
}

// Completes a job that has no running worker; the result still waits for Collect.
void Finish(Job& job, int status, std::string body, std::string error) {
    job.status = status;
    job.bytes = body.size();
    job.body = std::move(body);
    job.error = std::move(error);
    job.finished.store(true, std::memory_order_release);
}
}  // namespace

// Always returns a handle. Failures are reported through Error after delivery, not thrown from the
// transport setup.
std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, const HttpOptions& options) {
    auto job = std::make_shared<Job>();
    job->url = url;
    job->options = options;
    job->startFrame = Time::FrameCount();
    job->startTime = Time::RealTime();
    job->startWall = std::chrono::steady_clock::now();
    // Registered before any check, so that refused requests are delivered by Collect too.
    R().jobs.push_back(job);
    std::shared_ptr<HttpRequest> request(new HttpRequest(job));

    if (!SplitUrl(url, job->origin, job->path)) {
        Log::Warning("HTTP request refused, only http:// and https:// addresses are allowed: " + url);
        Finish(*job, 0, {}, "Unsupported address (only http:// and https://): " + url);
        return request;
    }
    if (R().fake) {
        HttpFakeReply reply;
        try {
            // The fake runs right here on the calling thread, and whatever it throws becomes an
            // ordinary request error.
            reply = R().fake(url, options.headers);
        } catch (...) {
            reply.error = "Fake transport failed";
        }
        // An error set by the fake wins over one derived from its status.
        if (reply.error.empty()) reply.error = StatusError(reply.status, {});
        if (reply.body.size() > options.maxBytes) {
            reply.body.clear();
            reply.error = "Response from " + job->origin + " is larger than " + std::to_string(options.maxBytes) + " bytes";
        }
        Finish(*job, reply.status, std::move(reply.body), std::move(reply.error));
        return request;
    }
    try {
        const detail::HttpTransportModule* transport = detail::HttpTransport();
        if (transport) job->client = transport->makeClient(job->origin);
        // Also covers a missing transport module, which leaves the client null.
        if (!job->client || !job->client->IsValid()) {
            Finish(*job, 0, {}, "HTTP client could not be set up for " + job->origin);
            return request;
        }
        // Started last, when every field the worker reads has been set.
        job->worker = std::thread([raw = job.get()] { Run(*raw); });
    } catch (const std::exception& e) {
        Finish(*job, 0, {}, std::string("HTTP request could not start: ") + e.what());
    }
    return request;
}

HttpRequest::HttpRequest(std::shared_ptr<Job> j) : job(std::move(j)) {}

HttpRequest::~HttpRequest() {
    // Dropping the handle early cancels the request; the registry still cleans up the worker.
    if (!job->delivered) Abandon();
}

bool HttpRequest::IsDone() const { return job->delivered; }

const std::string& HttpRequest::Error() const {
    static const std::string none;
    // Empty also while the request is pending, so check IsDone before taking it as success.
    if (!job->delivered) return none;
    return job->timedOut ? job->timeoutError : job->error;
}

const std::string& HttpRequest::Text() const {
    static const std::string none;
    return job->delivered && !job->timedOut ? job->body : none;
}

std::span<const uint8_t> HttpRequest::Bytes() const {
    const std::string& text = Text();
    // A view into the job's own text, not a copy; do not use it after the request is gone.
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

int HttpRequest::StatusCode() const { return job->delivered && !job->timedOut ? job->status : 0; }
// Readable during the transfer, unlike the other results, which wait for delivery.
size_t HttpRequest::BytesReceived() const { return job->bytes.load(std::memory_order_relaxed); }
const std::string& HttpRequest::Url() const { return job->url; }

void HttpRequest::Abandon() {
    if (job->delivered || job->cancelled) return;
    job->cancelled = true;
    if (job->client && !Inherited(*job)) job->client->Stop();
}

void HttpRequest::SetFakeTransport(FakeTransport transport) { R().fake = std::move(transport); }
// Counts finished jobs awaiting collection and cancelled ones whose worker has not ended; Working
// counts only the unfinished.
size_t HttpRequest::InFlight() { return R().jobs.size(); }

size_t HttpRequest::Working() {
    size_t working = 0;
    for (const auto& job : R().jobs)
        if (!job->finished.load(std::memory_order_acquire)) ++working;
    return working;
}

void HttpRequest::Reset() {
    // Blocks until the workers have ended. Requests still undelivered leave the list, so their
    // IsDone stays false.
    R().StopAll();
    R().fake = nullptr;
}

}  // namespace engine
