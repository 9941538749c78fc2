#pragma once

#include "engine/host/WebClient.h"
#include "platform/web/CurlWebClient.h"

namespace engine {

/// Web requests through the browser's own fetch, which checks the server's certificate itself. A server of
/// another origin must allow the request (CORS), or it fails.
class BrowserWebClient final : public WebClient {
public:
    /// Of the limits, the browser keeps its own certificates.
    explicit BrowserWebClient(WebLimits limits = {}) : _limits(limits) {}

    std::unique_ptr<WebRequest> Get(const std::string& url) override;

private:
    class Request;

    WebLimits _limits;
};

}  // namespace engine
