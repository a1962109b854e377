/*
 * Serves one JSON tree over HTTP or HTTPS from a thread of its own. A GET, PUT or POST reaches
 * State::Answer, which logs the request, reads the node, and then either misbehaves as told or
 * stores the body. The test's thread reads and changes the same tree, log and fault through the
 * public methods, so both sides take the mutex. Read and Write take no lock themselves and expect
 * the caller to hold it.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace purrlark {
namespace {

using Document = nlohmann::json;

// Children go first, so that a node they leave empty goes too: {"a":{"b":null}} becomes {}. Null
// counts as empty, so writing null deletes a node. Arrays are not searched.
void DropEmptyNodes(Document& node) {
    if (!node.is_object()) {
        return;
    }
    for (auto member = node.begin(); member != node.end();) {
        DropEmptyNodes(*member);
        member = member->empty() ? node.erase(member) : std::next(member);
    }
}

std::unique_ptr<httplib::Server> MakeTlsServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes after the dates, names and key, since the signature covers them. Issuer and subject
    // are the same, so the certificate vouches for itself.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable faultChanged;
    Fault fault = Fault::None;
    std::string faultPattern;
    Document tree = Document::object();
    std::vector<std::string> requests;

    std::string Read(const std::string& path) const {
        const Document::json_pointer pointer(path);
        return tree.contains(pointer) ? tree.at(pointer).dump() : "null";
    }

    void Write(const std::string& path, const std::string& json) {
        tree[Document::json_pointer(path)] = Document::parse(json);
        DropEmptyNodes(tree);
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        const std::string line = requests.emplace_back(request.method + " " + request.target);
        const std::string path = request.path == "/" ? "" : request.path.substr(0, request.path.rfind(".json"));
        response.body = Read(path);

        // A fault returns before the write below, so a request that it hits is logged but stores
        // nothing. An empty pattern is found in every line.
        switch (line.find(faultPattern) != std::string::npos ? fault : Fault::None) {
        case Fault::None: break;
        // Waiting gives up the mutex, so that SetFault and other requests can get in; if it were
        // held, nothing could end the wait.
        case Fault::Hang: return faultChanged.wait(lock, [this] { return fault != Fault::Hang; });
        case Fault::ServerError: response.status = 500; return;
        case Fault::Forbidden: response.status = 401; return;
        case Fault::Garbage: response.body = "<html>\xff\xfe Sign in to the hotel's network"; return;
        // {"a":1} is cut to {"a".
        case Fault::HalfDocument: response.body = "{" + response.body.substr(1, response.body.size() / 2); return;
        // Blanks after the document leave it valid JSON, only 8 MiB longer.
        case Fault::Huge: response.body.append(8 * 1024 * 1024, ' '); return;
        case Fault::BrokenOff:
            response.body.clear();
            // Announces 100 bytes, sends one and gives up.
            return response.set_content_provider(100, "application/json", [](auto, auto, httplib::DataSink& sink) {
                sink.write("1", 1);
                return false;
            });
        }
        if (request.method == "PUT") {
            Write(path, request.body);
        } else if (request.method == "POST") {
            // The log only grows and already holds this request, so no two POSTs share a key: one
            // to /users.json that is the fourth request makes /users/key4.
            Write(fmt::format("{}/key{}", path, requests.size()), request.body);
        }
    }
};

LoopbackServer::LoopbackServer(Protocol protocol) : state(std::make_unique<State>()) {
    state->server = protocol == Protocol::Https ? MakeTlsServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *state->server;
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, state.get());
    server.Get(".*", answer).Put(".*", answer).Post(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    url = fmt::format("{}://127.0.0.1:{}", protocol == Protocol::Https ? "https" : "http",
                      server.bind_to_any_port("127.0.0.1"));
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    // Returning earlier could let Stop come before there is a running server to stop.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Stop() {
    if (state->thread.joinable()) {
        // A request that still hangs would keep its handler from returning, and the join below
        // from ending.
        SetFault(Fault::None);
        state->server->stop();
        state->thread.join();
    }
}

void LoopbackServer::SetFault(Fault fault, std::string pattern) {
    const std::lock_guard lock(state->mutex);
    state->fault = fault;
    state->faultPattern = std::move(pattern);
    state->faultChanged.notify_all();
}

std::string LoopbackServer::Get(const std::string& pointer) const {
    const std::lock_guard lock(state->mutex);
    return state->Read(pointer);
}

void LoopbackServer::Set(const std::string& pointer, const std::string& json) {
    const std::lock_guard lock(state->mutex);
    state->Write(pointer, json);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

} // namespace purrlark
