/*
 * Fetches pages over HTTPS without blocking, through one curl multi handle that all requests of a
 * client share. Get makes a Request, which adds its transfer to the Session; from then on the
 * transfers move only while some request is polled. Receive gathers the body meanwhile, and Poll
 * turns the outcome into a body or an error. Nothing is locked, so a client and its requests
 * belong on one thread.
 */
#include "platform/web/CurlWebClient.h"

#include <map>

#include <curl/curl.h>
#include <fmt/core.h>

namespace engine {

/// The one multi handle, and the outcomes that it has reported.
class CurlWebClient::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        // The multi handle must go before curl's global state does.
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Add(CURL* transfer) {
        if (curl_multi_add_handle(_multi, transfer) != CURLM_OK) {
            // A transfer that was not added would never report, so its failure is recorded for
            // Poll to find.
            _outcomes[transfer] = CURLE_FAILED_INIT;
        }
    }

    void Remove(CURL* transfer) {
        curl_multi_remove_handle(_multi, transfer);
        // A later transfer may get the same address and must not inherit this outcome.
        _outcomes.erase(transfer);
    }

    std::optional<CURLcode> Poll(CURL* transfer) {
        int left = 0;
        // Moves every transfer of the session, not just the one asked about.
        curl_multi_perform(_multi, &left);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            // Curl hands out a message once, so one for another transfer is kept until its own
            // request asks. It stays until Remove, so polling again gives the same answer.
            _outcomes[message->easy_handle] = message->data.result;
        }
        const auto outcome = _outcomes.find(transfer);
        return outcome == _outcomes.end() ? std::nullopt : std::optional(outcome->second);
    }

private:
    CURLM* _multi;
    std::map<CURL*, CURLcode> _outcomes;
};

class CurlWebClient::Request final : public WebRequest {
public:
    Request(std::shared_ptr<Session> session, const std::string& url, const WebLimits& limits)
        : _session(std::move(session)), _maxBodySize(limits.maxBodySize) {
        curl_easy_setopt(_transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_transfer, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(_transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        curl_easy_setopt(_transfer, CURLOPT_WRITEFUNCTION, &Request::Receive);
        // Curl keeps this address, so the request must stay where it is; it cannot be copied, and
        // Get puts it on the heap.
        curl_easy_setopt(_transfer, CURLOPT_WRITEDATA, this);
        // Without this, cancelling during name resolution blocks for seconds.
        curl_easy_setopt(_transfer, CURLOPT_QUICK_EXIT, 1L);
        // With no file named, curl keeps its default certificates.
        if (!limits.trustedCertificates.empty()) {
            curl_easy_setopt(_transfer, CURLOPT_CAINFO, limits.trustedCertificates.c_str());
        }
        // Comes last, when all the options are set.
        _session->Add(_transfer);
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request() override {
        // The transfer leaves the multi handle before it is freed.
        _session->Remove(_transfer);
        curl_easy_cleanup(_transfer);
    }

    std::optional<WebResponse> Poll() override {
        const std::optional<CURLcode> outcome = _session->Poll(_transfer);
        if (!outcome) {
            return std::nullopt;
        }
        // Receive refuses a chunk that is too much, and curl reports that as a write error.
        if (outcome == CURLE_WRITE_ERROR) {
            return WebResponse{.error = fmt::format("The answer is longer than {} bytes", _maxBodySize)};
        }
        if (outcome != CURLE_OK) {
            return WebResponse{.error = curl_easy_strerror(*outcome)};
        }
        long status = 0;
        curl_easy_getinfo(_transfer, CURLINFO_RESPONSE_CODE, &status);
        // Whole division keeps the first digit, so 204 passes and 404 does not. Curl follows no
        // redirect unless told to, so a 301 is an error too.
        if (status / 100 != 2) {
            return WebResponse{.error = fmt::format("The server answered with status {}", status)};
        }
        return WebResponse{.body = _body};
    }

private:
    // The unnamed size is 1 by curl's contract, so the count is in bytes.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* request) {
        auto& self = *static_cast<Request*>(request);
        // With 900 of 1000 bytes held, a chunk of 100 still fits and one of 101 ends the transfer.
        if (self._body.size() + count > self._maxBodySize) {
            return CURL_WRITEFUNC_ERROR;
        }
        self._body.append(bytes, count);
        return count;
    }

    // Shared, so that a request may outlive its client: the session closes with the last of them.
    std::shared_ptr<Session> _session;
    std::size_t _maxBodySize;
    CURL* _transfer = curl_easy_init();
    std::string _body;
};

CurlWebClient::CurlWebClient(WebLimits limits)
    : _limits(std::move(limits)), _session(std::make_shared<Session>()) {}

std::unique_ptr<WebRequest> CurlWebClient::Get(const std::string& url) {
    return std::make_unique<Request>(_session, url, _limits);
}

}  // namespace engine
