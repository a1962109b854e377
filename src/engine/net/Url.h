#pragma once

#include <string>
#include <string_view>

namespace purrlark::Url {

/// Percent-encodes all but letters, digits and "-._~". A blank becomes "%20".
std::string Escape(std::string_view text);

/// `base` and `path` with exactly one slash between them.
std::string Join(std::string_view base, std::string_view path);

/// In lower case and without the colon; empty when there is none.
std::string Scheme(std::string_view url);

/// Whether the host is this machine.
bool IsLoopback(const std::string& url);

} // namespace purrlark::Url
