/*
 * Runs HTTP requests side by side through one libcurl multi handle, created at the first send.
 * Each transfer holds its answer weakly while the returned Request owns it, so dropping or
 * cancelling the Request is enough to retire the transfer. Polling lets curl move bytes, writes
 * each finished result into its answer and then destroys the transfers whose answers are no longer
 * running. Sends and polls share the client without a lock, so they belong on one thread.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <list>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/net/Url.h"

namespace purrlark {
namespace {

/// One request on the wire. The library keeps its address, so it never moves.
class Transfer {
public:
    Transfer(CURLM* owner, Http::Method method, const std::string& url, const Http::Limits& limits,
             const std::string& json, std::weak_ptr<Request::Answer> pending)
        : multi(owner), maxBodySize(limits.maxBodySize), answer(std::move(pending)) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Curl takes 0 as no time limit, so a timeout of 0.0004 seconds is raised to 1
        // millisecond; 10 seconds gives 10000.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(1, ToInt(limits.timeout * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Purrlark/" PURRLARK_VERSION);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (Url::IsLoopback(url)) {
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        }
        if (method != Http::Method::Get) {
            headers = curl_slist_append(headers, "Content-Type: application/json");
            // A name with nothing after the colon removes the header, so curl does not hold a
            // large body back for a 100 Continue.
            headers = curl_slist_append(headers, "Expect:");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
            // The size goes first: curl copies this many bytes at the next call, and would
            // otherwise stop at a zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(json.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, json.c_str());
            // The body options turn the request into a POST; this only replaces the verb.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method == Http::Method::Put ? "PUT" : "POST");
        }
        // A handle that was not added never yields a completion message, so the answer is faulted
        // here.
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            End(CURLE_FAILED_INIT);
        }
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // Curl wants a handle out of the multi before it is freed, and reads the header list
        // without copying it, so the list goes last.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    const CURL* Handle() const { return easy; }

    // Turns false once the request has ended, was cancelled or was dropped by every holder, so one
    // test retires all three.
    bool IsWanted() const {
        const auto shared = answer.lock();
        return shared && shared->state == Request::State::Running;
    }

    /// Only while it is wanted.
    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        Request::Answer ended{.state = Request::State::Faulted, .status = static_cast<int>(status)};
        // Receive causes this error by refusing a chunk.
        if (result == CURLE_WRITE_ERROR) {
            ended.error = "the answer is too large";
            ended.isTooLarge = true;
        } else if (result != CURLE_OK) {
            ended.error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            ended.error = fmt::format("the server answered {}", status);
        } else {
            ended.state = Request::State::Completed;
            ended.body = std::move(body);
        }
        *answer.lock() = std::move(ended);
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The body never exceeds the limit, so the subtraction cannot wrap, as a sum might. With a
        // limit of 10 and 8 held, 3 more are refused and 2 fit.
        if (count > transfer.maxBodySize - transfer.body.size()) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::size_t maxBodySize;
    std::string body;
    std::weak_ptr<Request::Answer> answer;
};

class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    ~Client() {
        // Each transfer's destructor still uses the multi handle, so they go first.
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    Request Send(Http::Method method, const std::string& url, const Http::Limits& limits, const std::string& json) {
        auto answer = std::make_shared<Request::Answer>();
        transfers.emplace_back(multi, method, url, limits, json, answer);
        return Request(std::move(answer));
    }

    void Poll() {
        // Each waiting routine polls; only the first call in a frame does any work.
        if (std::exchange(polledFrame, Time::Frame()) == Time::Frame()) {
            return;
        }
        using Watch = std::chrono::steady_clock;
        const auto endOfTick = Watch::now() + std::chrono::duration<double>(Time::Step);
        Advance();
        while (Clock::IsSimulated() && !transfers.empty() && Watch::now() < endOfTick) {
            curl_multi_poll(multi, nullptr, 0, 1, nullptr);
            Advance();
        }
    }

private:
    void Advance() {
        DropUnwanted();
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::Handle);
            if (message->msg == CURLMSG_DONE && transfer != transfers.end()) {
                // End only writes the answer. Removing the transfer here would invalidate the
                // message being read, so that waits until after the loop.
                transfer->End(message->data.result);
            }
        }
        DropUnwanted();
    }

    void DropUnwanted() {
        transfers.remove_if([](const Transfer& transfer) { return !transfer.IsWanted(); });
    }

    CURLM* multi = nullptr;
    std::list<Transfer> transfers;
    std::int64_t polledFrame = -1;
};

std::optional<Client> client;

} // namespace

Request Http::Send(Method method, const std::string& url, const Limits& limits, const std::string& json) {
    if (!client) {
        client.emplace();
    }
    return client->Send(method, url, limits, json);
}

void Http::Poll() {
    if (client) {
        client->Poll();
    }
}

} // namespace purrlark
