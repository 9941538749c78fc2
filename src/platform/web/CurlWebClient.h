#pragma once

#include <chrono>
#include <filesystem>

#include "engine/host/WebClient.h"

namespace engine {

/// What a request is allowed.
struct WebLimits {
    std::chrono::milliseconds timeout{10'000};  // for the whole request
    std::size_t maxBodySize = 64 * 1024;        // bytes
    std::filesystem::path trustedCertificates;  // a PEM file; the system's when empty
};

/// Web requests on libcurl. They advance only when polled, so they never hold up a frame.
class CurlWebClient final : public WebClient {
public:
    explicit CurlWebClient(WebLimits limits = {});

    std::unique_ptr<WebRequest> Get(const std::string& url) override;

private:
    class Session;
    class Request;

    WebLimits _limits;
    std::shared_ptr<Session> _session;  // shared with the requests, which may outlive the client
};

}  // namespace engine
