/*
 * Runs the HTTP front on a thread of its own for the length of a test and posts batches to it over
 * real sockets. Construction binds, starts serving and waits for a first answer; destruction stops
 * the front before joining its thread.
 */
#include "tests/server/LoopbackTest.h"

#include <httplib.h>

namespace server {

LoopbackTest::LoopbackTest() : front_(*server_) {
    // Port 0 lets the system pick a free port, which is read from what follows the last colon.
    const std::string address = front_.bind(0).value();
    port_ = std::stoi(address.substr(address.rfind(':') + 1));
    thread_ = std::thread([this] { front_.serve(); });
    // Once a request is answered, the front is serving and can be stopped.
    httplib::Client("127.0.0.1", port_).Get("/");
}

LoopbackTest::~LoopbackTest() {
    front_.stop();
    thread_.join();
}

Json LoopbackTest::post(const Json& requests, const std::string& device) {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(std::chrono::seconds(10));
    const auto result = client.Post("/api/set/data", bodyOf(requests, device), "application/json");
    if (!result || result->status != 200) return nullptr;
    // With exceptions off, a body that is not JSON gives a discarded value, which statusOfBatch()
    // finds to be no object.
    return Json::parse(result->body, nullptr, false);
}

int LoopbackTest::statusOfBatch(const Json& requests) {
    const Json before = account();
    const Json answer = post(requests);
    const Json header = answer.is_object() ? answer.value("header", Json::object()) : Json::object();
    // Without a usable answer the code stays -1, which takes the branch below and fails there for
    // want of an error message.
    const int code = header.value("status", -1);
    if (code != status::kOk) {
        EXPECT_EQ(account(), before) << requests;
        EXPECT_FALSE(header.value("error_msg", "").empty()) << "no error told for " << requests;
    }
    return code;
}

}  // namespace server
