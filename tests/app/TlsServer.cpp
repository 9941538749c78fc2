/*
 * Serves one path over HTTPS on a free local port, with a key and a self-signed certificate made
 * anew for each server. The constructor writes the certificate to a file for clients to trust,
 * binds the port and, if answers are wanted, listens on a thread that the destructor stops.
 */
#include "app/TlsServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSigned(EVP_PKEY* key, const std::string& address) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* fields = certificate.get();
    X509_set_version(fields, X509_VERSION_3);
    // Valid from an hour ago to an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(fields), -3600);
    X509_gmtime_adj(X509_getm_notAfter(fields), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(fields), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Minnow"), -1, -1, 0);
    // Naming itself as issuer makes it self-signed.
    X509_set_issuer_name(fields, X509_get_subject_name(fields));
    // Clients compare the address they call with this entry.
    const Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()),
        X509_EXTENSION_free);
    X509_add_ext(fields, names.get(), -1);
    X509_set_pubkey(fields, key);
    // Comes last, since the signature covers the fields set above.
    X509_sign(fields, key, EVP_sha256());
    return certificate;
}

}  // namespace

TlsServer::TlsServer(const Setup& setup) {
    // Keeps a proxy set in the environment out of the way.
    setenv("no_proxy", "127.0.0.1", 1);
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> signedKey = SelfSigned(key.get(), setup.certifiedAddress);
    const Owned<BIO> file(BIO_new_file(certificate().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), signedKey.get());

    _server = std::make_unique<httplib::SSLServer>(signedKey.get(), key.get());
    _server->set_keep_alive_max_count(1);
    _server->Get(setup.path, [setup](const httplib::Request&, httplib::Response& response) {
        response.status = setup.status;
        response.set_content(setup.body, "application/json");
    });
    _host = "127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
    // Without the thread the port is bound, but requests get no answer.
    if (setup.answers) {
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        // Until it runs, it cannot be stopped.
        while (!_server->is_running()) {
            std::this_thread::yield();
        }
    }
}

TlsServer::~TlsServer() {
    _server->stop();
}

}  // namespace engine
