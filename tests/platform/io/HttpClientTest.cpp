#include "platform/io/HttpClient.h"

#include "server/HttpServer.h"
#include "support/TestRuntime.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>

namespace tendrel {
namespace {

struct Http : Test, Owner {
    Http() {
        client->responded.connect(*this, [this](const HttpResponse& answer) { response = answer; });
        client->received.connect(*this, [this](const QByteArray& bytes) { body += bytes; });
        client->completed.connect(*this, [this] { end += "completed"; });
        client->failed.connect(*this, [this] { end += "failed"; });
    }

    QUrl serve(const QString& path, const standin::WebResponse& answer) {
        server.route(path, [answer](const standin::WebRequest&) { return answer; });
        return server.url(path);
    }

    QString load(const HttpRequest& request) {
        end.clear();
        body.clear();
        client->load(request);
        EXPECT_TRUE(device.waitUntil([this] { return !end.isEmpty(); }));
        return end;
    }

    TestRuntime device;
    standin::HttpServer server;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
    HttpResponse response;
    QByteArray body;
    QString end;
};

TEST_F(Http, PostsAFormAndAsksForTheRestOfAFile) {
    const QUrl url =
        serve("/d/", {.status = 206, .body = "rest", .headers = {{"Content-Range", "bytes 1000-1003/1004"}}});

    EXPECT_EQ(load({.url = url, .form = {{"name", "a&b=小%2F+"}, {"userid", "150"}}, .rangeFrom = 1000}), "completed");

    const auto& request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.formValue("name"), "a&b=小%2F+");
    EXPECT_EQ(request.header("range"), "bytes=1000-");
    EXPECT_THAT(response, FieldsAre(206, 4, 1000));
    EXPECT_EQ(body, "rest");
    EXPECT_TRUE(device.isIdle());
}

TEST_F(Http, ReportsOnlyWhereARedirectLeads) {
    const QUrl target = serve("/file", {.body = "content"});
    EXPECT_EQ(load({serve("/moved", {.status = 302, .body = "moved", .headers = {{"Location", target.toString()}}})}),
              "completed");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(body, "content");
}

TEST_F(Http, PassesOnNeitherAnErrorPageNorALocalFile) {
    EXPECT_EQ(load({serve("/gone", standin::WebResponse::notFound())}), "failed");
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(body, "");

    EXPECT_EQ(load({QUrl::fromLocalFile(device.directories().application + "/deployment.ini")}), "failed");
    EXPECT_EQ(body, "");
}

TEST_F(Http, ABodyThatIsCutShortOrStallsFails) {
    EXPECT_EQ(load({serve("/cut", {.body = "content", .cutAfter = 4})}), "failed");

    end.clear();
    body.clear();
    client->load({serve("/stalls", {.body = "content", .cutAfter = 4, .stalls = true})});
    ASSERT_TRUE(device.waitUntil([this] { return body == "cont"; }));
    device.advance(60s);
    EXPECT_EQ(end, "failed");
}

TEST_F(Http, MayBeDestroyedByItsOwnListener) {
    client->responded.connect(*this, [this] { client.reset(); });
    client->load({serve("/file", {.body = "content"})});

    ASSERT_TRUE(device.waitUntil([this] { return !client; }));
    EXPECT_EQ(body, "");
    EXPECT_EQ(end, "");
}

struct Https : Http {
    /// A new key, and a certificate for that address which is signed by nobody else.
    static QSslConfiguration selfSigned(const QString& address) {
        QProcess openssl;
        openssl.startCommand(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -keyout - -subj /CN=" + address +
            " -addext subjectAltName=IP:" + address);
        EXPECT_TRUE(openssl.waitForFinished());
        const QByteArray pem = openssl.readAllStandardOutput();

        QSslConfiguration identity;
        identity.setPeerVerifyMode(QSslSocket::VerifyNone);
        identity.setLocalCertificate(QSslCertificate(pem));
        identity.setPrivateKey({pem, QSsl::Ec});
        return identity;
    }

    static void trust(const QSslConfiguration& identity) {
        auto defaults = QSslConfiguration::defaultConfiguration();
        defaults.addCaCertificate(identity.localCertificate());
        QSslConfiguration::setDefaultConfiguration(defaults);
    }
};

TEST_F(Https, SendsNothingToAServerUnlessItsCertificateIsTrustedAndItsOwn) {
    const auto own = selfSigned("127.0.0.1");
    const auto another = selfSigned("127.0.0.2");
    standin::HttpServer secure(own);
    standin::HttpServer impostor(another);
    secure.route("/", [](const standin::WebRequest&) { return standin::WebResponse{.body = "content"}; });

    EXPECT_EQ(load({secure.url()}), "failed");
    trust(another);
    EXPECT_EQ(load({impostor.url()}), "failed");
    EXPECT_THAT(secure.requests(), IsEmpty());
    EXPECT_THAT(impostor.requests(), IsEmpty());

    trust(own);
    EXPECT_EQ(load({secure.url()}), "completed");
    EXPECT_EQ(body, "content");
}

TEST_F(Https, FollowsNoRedirectToPlainHttp) {
    const auto identity = selfSigned("127.0.0.1");
    trust(identity);
    standin::HttpServer secure(identity);
    const QString plain = serve("/file", {.body = "content"}).toString();
    secure.route("/", [&](const standin::WebRequest&) {
        return standin::WebResponse{.status = 302, .headers = {{"Location", plain}}};
    });

    EXPECT_EQ(load({secure.url()}), "failed");
    EXPECT_THAT(secure.requests(), SizeIs(1));
    EXPECT_THAT(server.requests(), IsEmpty());
}

} // namespace
} // namespace tendrel
