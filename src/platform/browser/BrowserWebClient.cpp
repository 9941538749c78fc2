#include "platform/browser/BrowserWebClient.h"

#include <emscripten/emscripten.h>

namespace engine {
namespace {

// clang-format off
// Requests by number, each with what it ended with: {done, body, error}. The body is read piece by piece,
// so that a long answer is cut off at the limit rather than held whole.
EM_JS(int, StartFetch, (const char* address, int timeoutMilliseconds, int maxBytes), {
    const requests = Module.minnowRequests = Module.minnowRequests || {next: 1, byNumber: new Map()};
    const number = requests.next++;
    const request = {done: false, body: "", error: "", abort: new AbortController()};
    requests.byNumber.set(number, request);
    const end = (error, body) => {
        if (!request.done) {
            request.done = true;
            request.error = error;
            request.body = body || "";
            clearTimeout(timer);
            request.abort.abort();
        }
    };
    const timer = setTimeout(() => end("The request took longer than " + timeoutMilliseconds + " ms"),
                             timeoutMilliseconds);
    const url = UTF8ToString(address);
    if (!url.startsWith("https://")) {
        end("Only https addresses are asked: " + url);
        return number;
    }
    (async () => {
        const response = await fetch(url, {signal: request.abort.signal, redirect: "error",
                                           credentials: "omit", cache: "no-store"});
        if (!response.ok) {
            return end("The server answered with status " + response.status);
        }
        const reader = response.body.getReader();
        const pieces = [];
        let length = 0;
        for (;;) {
            const {done, value} = await reader.read();
            if (done) {
                break;
            }
            length += value.length;
            if (length > maxBytes) {
                return end("The answer is longer than " + maxBytes + " bytes");
            }
            pieces.push(value);
        }
        const whole = new Uint8Array(length);
        pieces.reduce((offset, piece) => (whole.set(piece, offset), offset + piece.length), 0);
        end("", new TextDecoder().decode(whole));
    })().catch((failure) => end(String(failure && failure.message || failure)));
    return number;
});

EM_JS(int, FetchEnded, (int number), { return Module.minnowRequests.byNumber.get(number).done ? 1 : 0; });

// Of the body when `body`, else of the error: its length in UTF-8, then the text into a buffer of one byte
// more.
EM_JS(int, FetchTextLength, (int number, int body), {
    const request = Module.minnowRequests.byNumber.get(number);
    return lengthBytesUTF8(body ? request.body : request.error);
});
// clang-format off
// clang-format on
EM_JS(void, CopyFetchText, (int number, int body, char* buffer, int size), {
    const request = Module.minnowRequests.byNumber.get(number);
    stringToUTF8(body ? request.body : request.error, buffer, size);
});

EM_JS(void, DropFetch, (int number), {
    const request = Module.minnowRequests.byNumber.get(number);
    request.abort.abort();
    Module.minnowRequests.byNumber.delete(number);
});
// clang-format on

std::string FetchText(int number, bool body) {
    std::string text(static_cast<std::size_t>(FetchTextLength(number, body)), '\0');
    // The terminating zero goes into the string's own.
    CopyFetchText(number, body, text.data(), static_cast<int>(text.size()) + 1);
    return text;
}

}  // namespace

class BrowserWebClient::Request final : public WebRequest {
public:
    Request(const std::string& url, const WebLimits& limits)
        : _number(StartFetch(url.c_str(), static_cast<int>(limits.timeout.count()),
                             static_cast<int>(limits.maxBodySize))) {}
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request() override { DropFetch(_number); }

    std::optional<WebResponse> Poll() override {
        if (!FetchEnded(_number)) {
            return std::nullopt;
        }
        return WebResponse{.body = FetchText(_number, true), .error = FetchText(_number, false)};
    }

private:
    int _number;
};

std::unique_ptr<WebRequest> BrowserWebClient::Get(const std::string& url) {
    return std::make_unique<Request>(url, _limits);
}

}  // namespace engine
