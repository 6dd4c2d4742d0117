/*
 * Sends real HTTP requests to a server on the loopback interface and checks what the callback
 * receives. Fetch starts a request and polls it until the callback has filled in the answer, so
 * each test reads like a blocking call. A good answer has to carry the body, while a failure has
 * to carry both the address and a text that tells the fault. The failures run as one parameterised
 * test over a table of cases.
 */
#include "platform/desktop/CurlWebRequest.h"
#include "tests/platform/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace Orvane {
namespace {

using namespace std::chrono_literals;

// Polls as a frame loop would until the answer comes (or 10 s pass).
std::optional<Result<std::string>> Fetch(CurlWebRequest& web, const std::string& url) {
    // The callback holds a reference to this local, so a request that outlasts the deadline must
    // not be polled again after Fetch has returned.
    std::optional<Result<std::string>> answer;
    web.Get(url, [&answer](Result<std::string> result) { answer.emplace(std::move(result)); });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        web.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return answer;
}

TEST(CurlWebRequest, AnswersTheBodyOfA2xxAnswer) {
    LoopbackHttpServer server({200, "hello"});
    CurlWebRequest web;
    auto answer = Fetch(web, server.Url() + "a/b.txt");
    ASSERT_TRUE(answer && answer->Ok());
    EXPECT_EQ(**answer, "hello");
    EXPECT_EQ(server.LastPath(), "/a/b.txt");
}

struct FailureCase {
    const char* name;
    LoopbackHttpServer::Answer answer;
    // Empty means the address of the test server; other values are used as the complete URL.
    const char* path;
    const char* fault;
};

class CurlFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CurlFailureTest, ReportsTheFaultWithTheAddress) {
    LoopbackHttpServer server(GetParam().answer);
    // The short limit lets the server that stays silent end in "Timeout" long before Fetch stops
    // waiting after 10 s.
    CurlWebRequest web(300ms);
    const std::string url = std::string(GetParam().path).empty() ? server.Url() : GetParam().path;
    auto answer = Fetch(web, url);
    ASSERT_TRUE(answer.has_value()) << "no answer at all";
    ASSERT_FALSE(answer->Ok());
    EXPECT_NE(answer->ErrorMessage().find(url), std::string::npos) << answer->ErrorMessage();
    EXPECT_NE(answer->ErrorMessage().find(GetParam().fault), std::string::npos) << answer->ErrorMessage();
}

// The lambda's names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, CurlFailureTest,
    ::testing::Values(FailureCase{"NeverAnswers", {200, "", true}, "", "Timeout"},
                      FailureCase{"JustOverTheLimit",
                                  {200, std::string(CurlWebRequest::MAX_BYTES + 1, 'x')},
                                  "",
                                  "larger than 64 KiB"},
                      FailureCase{"ServerError", {500, "oops"}, "", "HTTP 500"},
                      FailureCase{"FileAddress", {200, ""}, "file:///etc/hostname", "Unsupported protocol"}),
    [](const auto& tested) { return tested.param.name; });

TEST(CurlWebRequest, AnAnswerOfExactlyTheLimitArrives) {
    // Together with "JustOverTheLimit" this fixes the boundary: MAX_BYTES arrive, MAX_BYTES + 1
    // are refused.
    LoopbackHttpServer server({200, std::string(CurlWebRequest::MAX_BYTES, 'y')});
    CurlWebRequest web;
    auto answer = Fetch(web, server.Url());
    ASSERT_TRUE(answer && answer->Ok()) << (answer ? answer->ErrorMessage() : "none");
    EXPECT_EQ((*answer)->size(), CurlWebRequest::MAX_BYTES);
}

}  // namespace
}  // namespace Orvane
