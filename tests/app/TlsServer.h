#pragma once

#include <memory>
#include <thread>

#include "support/TemporaryFolder.h"

namespace httplib {
class SSLServer;
}

namespace engine {

/// A real TLS server on loopback, with a fresh self-signed certificate, that knows one path.
class TlsServer {
public:
    struct Setup {
        std::string path = "/";
        std::string body;
        int status = 200;
        std::string certifiedAddress = "127.0.0.1";
        bool answers = true;  // otherwise it lets clients connect, and leaves them waiting
    };

    explicit TlsServer(const Setup& setup);
    ~TlsServer();

    /// With the port.
    const std::string& host() const { return _host; }
    std::filesystem::path certificate() const { return _folder.path() / "certificate.pem"; }

private:
    TemporaryFolder _folder;
    std::unique_ptr<httplib::SSLServer> _server;
    std::string _host;
    std::jthread _thread;
};

}  // namespace engine
