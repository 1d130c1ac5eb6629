/*
 * Drives the HTTP client against loopback servers and checks how each kind of failure shows in the
 * response: a refused certificate, an unusable address, a header with a line break, a body over
 * the limit, an error status, a time-out and a refused connection. The tests go through Fetch,
 * which turns the client's callback into a return value by running the app until the outcome has
 * come. A small TLS server stands beside the fixture's own server for the certificate case.
 */
#include "platform/http.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "net/tests/net_test.h"
#include "support/loopback_host.h"

namespace Trovi {
namespace {

// Answers over TLS, with a certificate that is right in every way but that it signed itself.
class SelfSignedServer {
 public:
  SelfSignedServer() : _context(SSL_CTX_new(TLS_server_method())) { Certify(_context); }
  ~SelfSignedServer() { SSL_CTX_free(_context); }

  std::string Url() const { return _host.Url(); }

 private:
  static void Certify(SSL_CTX* context) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are one name and the signature below is made with the certificate's own
    // key, which makes it self-signed.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    // Valid from an hour ago to an hour ahead, so its dates cannot be what gets it refused.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    // The context holds its own references to both, so these are given up here.
    X509_free(certificate);
    EVP_PKEY_free(key);
  }

  void Answer(int connection) {
    SSL* tls = SSL_new(_context);
    SSL_set_fd(tls, connection);
    char request[4096];
    const std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";
    // A client that refuses the certificate breaks off the handshake, and then nothing is read or
    // written.
    if (SSL_accept(tls) == 1 && SSL_read(tls, request, sizeof request) > 0)
      SSL_write(tls, answer.data(), answer.size());
    SSL_free(tls);
  }

  // Declared before _host so that it is initialised first; the host's handler uses it.
  SSL_CTX* _context;
  LoopbackHost _host{"https", [this](int connection) { Answer(connection); }};
};

class HttpTest : public NetTest {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> outcome;
    Http::Client().Send(std::move(request), {this, [&](const HttpResponse& response) { outcome = response; }});
    EXPECT_FALSE(outcome) << "an outcome never comes within the call";
    app->WaitUntil([&] { return outcome.has_value(); });
    return *outcome;
  }

  const std::string page = server.Url() + "/pages/faq";
};

TEST_F(HttpTest, RefusesASelfSignedCertificate) {
  const SelfSignedServer impostor;
  const HttpResponse response = Fetch({.url = impostor.Url()});
  EXPECT_THAT(response.error, HasSubstr("certificate"));
  // A TCP connection was made, but a failed handshake does not count as connected.
  EXPECT_FALSE(response.connected);
}

TEST_F(HttpTest, SendsNothingForAForeignSchemeOrASmuggledHeader) {
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/a", "127.0.0.1", "", "http://"}) {
    const HttpResponse response = Fetch({.url = url});
    EXPECT_FALSE(response.Ok() || response.connected || !response.body.empty()) << url;
  }
  // The line break in the value would start a second header, so the whole request is refused.
  EXPECT_FALSE(Fetch({.url = page, .headers = {{"Cookie", "a\r\nX-Evil: 1"}}}).Ok());
  EXPECT_EQ(server.Count("any"), 0);
}

TEST_F(HttpTest, TellsTheFailuresApart) {
  EXPECT_TRUE(Fetch({.url = page}).Ok());
  EXPECT_FALSE(Fetch({.url = page, .maxBytes = 10}).Ok());

  // A fault set without a count spoils one request, so the next one needs its own.
  server.Fault("/pages/", "status");
  EXPECT_EQ(Fetch({.url = page}).error, "HTTP 500");

  server.Fault("/pages/", "hang");
  const HttpResponse late = Fetch({.url = page, .timeOut = 0.3});
  // Together the two flags tell a silent server from one that was never reached, as in the refused
  // case below.
  EXPECT_TRUE(late.timedOut && late.connected);

  server.Stop();
  const HttpResponse refused = Fetch({.url = page, .atMostOnce = true});
  EXPECT_FALSE(refused.Ok() || refused.connected);
}

TEST_F(HttpTest, AStalledExchangeHoldsUpNoOtherAndIsSilentOnceCancelled) {
  server.Fault("/ping", "hang");
  bool called = false;
  HttpCall stalled = Http::Client().Send({.url = server.Url() + "/ping"}, {this, [&] { called = true; }});
  // This one completes while the other still hangs.
  EXPECT_TRUE(Fetch({.url = page}).Ok());
  stalled.Cancel();
  app->WaitForIdle(5);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Trovi
