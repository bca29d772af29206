/*
 * Runs an HTTPS server inside the test process, on a port that the system picks. Construction
 * makes a key and a certificate, writes the certificate to a file for clients to trust, and then
 * listens on a thread of its own. Requests are looked up in a map of answers and logged, both
 * under one mutex that the public methods also take. Each answer is delivered whole or broken off
 * in a chosen way.
 */
#include "support/loopbackServer.h"

#include "support/temporaryDirectory.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <csignal>

namespace roamly::support {
namespace {

using namespace std::chrono_literals;

// The certificate names this address too, once through this constant and once spelled out in its
// extension. They must agree, or clients that check the host will refuse the connection.
constexpr const char* address = "127.0.0.1";
constexpr long validSeconds = 24L * 60 * 60;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Fills in all fields before signing, since the signature covers them; a field changed afterwards
// would make it invalid.
Certificate signOwnCertificate(EVP_PKEY* key)
{
    Certificate certificate(X509_new(), X509_free);
    X509* fields = certificate.get();
    X509_set_version(fields, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(fields), 1);
    // Valid from a day ago until a day from now, so a clock that is slightly off does no harm.
    X509_gmtime_adj(X509_getm_notBefore(fields), -validSeconds);
    X509_gmtime_adj(X509_getm_notAfter(fields), validSeconds);
    X509_set_pubkey(fields, key);

    X509_NAME* name = X509_get_subject_name(fields);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(address), -1, -1, 0);
    // Issuer and subject are the same, which makes the certificate self-signed.
    X509_set_issuer_name(fields, name);
    X509_EXTENSION* names =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    // The certificate takes a copy, so the extension is still ours to free.
    X509_add_ext(fields, names, -1);
    X509_EXTENSION_free(names);

    X509_sign(fields, key, EVP_sha256());
    return certificate;
}

void deliver(const Answer& answer, httplib::Response& response)
{
    constexpr const char* type = "application/octet-stream";
    response.status = answer.status;
    if (!answer.location.empty())
        response.set_header("Location", answer.location);

    if (answer.delivery == Delivery::whole) {
        response.set_content(answer.body, type);
    } else if (answer.delivery == Delivery::oversized) {
        // The provider runs after this function has returned, so it keeps its own copy of the
        // answer. It never reports an end, and stops only when a write fails.
        response.set_chunked_content_provider(type, [answer](std::size_t, httplib::DataSink& sink) {
            return sink.write(answer.body.data(), answer.body.size());
        });
    } else {
        // The server asks again and again for the rest, until it stops or the provider refuses.
        response.set_content_provider(
            answer.body.size(), type,
            [answer](std::size_t sent, std::size_t, httplib::DataSink& sink) {
                // The full length has been announced, but of 10 bytes only 5 are sent. Later calls
                // see 5 already sent and write nothing.
                if (sent == 0)
                    sink.write(answer.body.data(), answer.body.size() / 2);
                std::this_thread::sleep_for(5ms);
                // True keeps the connection open and silent; false makes the server give up and
                // close it.
                return answer.delivery == Delivery::stalled;
            });
    }
}

} // namespace

// The order of the fields matters: the certificate needs the key, the server needs both, and the
// port comes from binding the server.
struct LoopbackServer::State {
    TemporaryDirectory directory;
    Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate = signOwnCertificate(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = server.bind_to_any_port(address);
    std::thread thread;

    // Guards the answers and requests, which the server's threads and the test both use.
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>())
{
    // Checked before the thread starts, because the destructor does not run when a constructor
    // throws, and a running thread would never be joined.
    if (!state_->server.is_valid() || state_->port < 0)
        throw std::runtime_error("Cannot start the loopback server");
    // Writing to a connection that the client has closed would otherwise end the whole process.
    // The setting outlasts this object.
    std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(caFile().c_str(), "w"),
                                                         BIO_free);
    PEM_write_bio_X509(file.get(), state_->certificate.get());

    State& state = *state_;
    // One request per connection, so none stays open waiting for a second.
    state.server.set_keep_alive_max_count(1);
    state.server.set_read_timeout(2s);
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(state.mutex);
        state.requests.push_back(request.path);
        const auto found = state.answers.find(request.path);
        deliver(found == state.answers.end() ? Answer{"Not found", 404} : found->second, response);
    });
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // Returns only once the server runs, so a client can connect at once and the destructor has a
    // running server to stop.
    while (!state.server.is_running())
        std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer()
{
    // Listening blocks its thread until the stop, so the join has to come second. The state may go
    // only after both.
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::host() const
{
    return std::string(address) + ':' + std::to_string(state_->port);
}

std::string LoopbackServer::caFile() const
{
    return state_->directory / "authority.pem";
}

void LoopbackServer::answer(const std::string& path, Answer answer)
{
    const std::scoped_lock lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

std::vector<std::string> LoopbackServer::requests() const
{
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

} // namespace roamly::support
