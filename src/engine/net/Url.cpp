/*
 * Takes addresses apart and builds them as text, with curl's parser used only where the host
 * matters.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace purrlark::Url {
namespace {

/// As the HTTP client itself reads it, so that the two cannot disagree.
std::string Host(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        // An address that curl cannot parse has no host, and so never counts as loopback.
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> host(text, curl_free);
    return host.get();
}

} // namespace

std::string Escape(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char letter : text) {
        if (Unreserved.find(letter) != std::string_view::npos) {
            escaped += letter;
        } else {
            // Without the cast a byte above 127 could be negative and widen: 0xE9 must give %E9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

std::string Join(std::string_view base, std::string_view path) {
    // For a base of slashes alone the search gives npos, and adding 1 wraps to 0, which leaves
    // nothing of it.
    return fmt::format("{}/{}", base.substr(0, base.find_last_not_of('/') + 1), path);
}

std::string Scheme(std::string_view url) {
    const auto colon = url.find(':');
    std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return scheme;
}

bool IsLoopback(const std::string& url) {
    const std::string host = Host(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        // The first byte alone decides, so the whole 127 block counts.
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // Curl leaves the brackets on an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

} // namespace purrlark::Url
