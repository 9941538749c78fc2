#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// How a web request ended.
struct WebResponse {
    std::string body;
    std::string error;  // empty on success

    bool succeeded() const { return error.empty(); }
};

/// A request under way. Dropping it cancels it.
class WebRequest {
public:
    virtual ~WebRequest() = default;

    /// Moves the request along without waiting. Nothing until it has ended, which it always does.
    virtual std::optional<WebResponse> Poll() = 0;
};

/// The host's way onto the internet.
class WebClient {
public:
    virtual ~WebClient() = default;

    /// Starts a GET over TLS. Only a whole answer of status 2xx from a verified server succeeds.
    virtual std::unique_ptr<WebRequest> Get(const std::string& url) = 0;
};

}  // namespace engine
