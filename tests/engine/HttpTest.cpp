/*
 * Runs HTTP requests against a server inside the test process, which listens on a free local port
 * from a thread of its own. The tests' fetch sends a request, lets the driver settle the network
 * and returns the one response. The client is held to completing later and on the calling thread,
 * to reporting failures as responses, and to dropping what is in flight when the threads are
 * stopped.
 */
#include <future>

#include <httplib.h>

#include "engine/EngineTest.h"
#include "engine/core/Threads.h"
#include "engine/net/Http.h"

namespace engine {
namespace {

class HttpClient : public EngineTest {
protected:
    HttpClient() {
        server.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            const httplib::MultipartFormData file = request.get_file_value("file");
            response.body = request.get_file_value("id").content + file.content + file.content_type;
        });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            // 17 MiB, more than the client accepts.
            response.body.resize(17 << 20);
        });
        server.Get("/escape", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/passwd");
        });
        server.Get("/silent", [this](const httplib::Request&, httplib::Response&) {
            // A promise can be set only once, so a test may ask for this address just once.
            asked.set_value();
            released.get_future().wait();
        });
        // Binding comes before the thread starts, because the port is chosen here and the address
        // needs it.
        root = formatText("http://127.0.0.1:%d/", server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes the listening call return. The listener is declared last and so destroyed
    // first, and it joins its thread while the server and the promises still exist.
    ~HttpClient() override { server.stop(); }

    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        const std::thread::id main = std::this_thread::get_id();
        Http::send(std::move(request), [&](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            responses.push_back(response);
        });
        // The callback must not run inside send, even for a request that is refused at once.
        EXPECT_THAT(responses, testing::IsEmpty());
        driver.settleNetwork();
        EXPECT_THAT(responses, testing::SizeIs(1));
        return responses.at(0);
    }

    httplib::Server server;
    std::promise<void> asked;
    std::promise<void> released;
    std::string root;
    std::jthread listener;
};

TEST_F(HttpClient, UploadsAFormAndReportsTheStatus) {
    const std::string path = Files::writableDirectory() + "save";
    Files::write(path, "-bytes-");
    const std::vector<FormPart> form{{.name = "id", .text = "7"},
                                     {.name = "file", .filePath = path, .contentType = "a/b"}};
    EXPECT_EQ(fetch({.url = root + "form", .form = form}).body, "7-bytes-a/b");
    // An error status is still an answer from the server, unlike the failures in the next test.
    EXPECT_EQ(fetch({root + "absent"}).status, 404);
}

TEST_F(HttpClient, FailuresCompleteTooWithoutABody) {
    for (const std::string& url : {root + "huge", root + "escape", std::string("file:///etc/passwd"),
                                   std::string("http://127.0.0.1:1/")}) {
        const HttpResponse response = fetch({url});
        EXPECT_FALSE(response.arrived()) << url;
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST_F(HttpClient, StoppingAbandonsATransferInFlight) {
    Http::send({root + "silent"}, [this](const HttpResponse&) { events += "completed"; });
    // Waiting until the handler has been entered makes sure the transfer really is in flight when
    // the threads stop.
    asked.get_future().wait();
    Threads::stop();
    // The handler is let go only after the stop, so no answer can come in before it. Left waiting,
    // it would hang the server's shutdown.
    released.set_value();
    step();
    EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace engine
