// The screens of friends and messages, opened alone, with what they send and toast recorded.
#pragma once

#include <gmock/gmock.h>

#include "engine/http/HttpClient.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {

struct SocialViewTest : ViewTest {
    SocialViewTest() {
        // Each request is answered as done, under a name that no reader knows, so that the queue goes on and the
        // records that a test sets up stay as they are.
        HttpClient::shared().setTransport([](const HttpRequest&, const HttpTimeouts&, std::stop_token) {
            return HttpResponse{.status = 200,
                                .body = R"({"time":1750852800,"result":[{"cmd":"-","status":0,"data":{}}],)"
                                        R"("update":{"flag":0}})"};
        });
        HttpClient::shared().setObserver(
            {&sink, [this](const HttpRequest& request) { bodies.push_back(request.body); }});
        observe(&sink, {kShowToast},
                [this](const NotificationObserver& o) { toasts.push_back(*o.getObject().get<std::string>()); });
        observe(&sink, {kShowAlert},
                [this](const NotificationObserver& o) { alerts.push_back(*o.getObject().get<AlertContent>()); });
        observe(&sink, {"GetTextMessage", "CloseAddHelper"},
                [this](const NotificationObserver& o) { posts.push_back(o.getName()); });
    }
    ~SocialViewTest() override { forgiveFamilyPictures(); }

    // How many requests of that command went out.
    long sent(const std::string& cmd) {
        for (int round = 0; round < 50 && !HttpClient::shared().isIdle(); ++round) {
            HttpClient::shared().waitForAnswers();
            HttpClient::shared().deliverAnswers();
        }
        const std::string quoted = "%22" + cmd + "%22", plain = '"' + cmd + '"';
        return std::ranges::count_if(bodies, [&](const std::string& body) {
            return body.find(quoted) != std::string::npos || body.find(plain) != std::string::npos;
        });
    }

    struct Sink : Lifetime {
    } sink;
    std::vector<std::string> bodies, toasts, posts;
    std::vector<AlertContent> alerts;
};

// Names and texts of other players as they may come: printf marks, the separator of key lists, broken UTF-8.
inline const std::vector<std::string> kOddTexts{"%s%d%n", "a|b|", "Ed\xff\xfe", "\xe4\xbd"};

} // namespace velmora
