/*
 * Checks the services around the scene: stored settings, work posted from other threads, the fit
 * of the design into the window, and HTTP requests against a server in the same process. Posted
 * work and HTTP answers reach the main thread only while frames are stepped, so those tests call
 * Frames() before they look at results.
 */
#include <thread>

#include <httplib.h>

#include "engine/http.h"
#include "engine/settings.h"
#include "stage.h"

namespace engine {
namespace {

using Services = Stage;

TEST_F(Services, SettingsSurviveForTheOwnerAloneAndDamagedOnesReadAsEmpty) {
    const std::string file = folder_ / "store.xml";
    {
        // The block destroys this object before another reads the file, so the values below can
        // only come from the disk.
        Settings settings(file);
        // Leading space, brackets, ampersand, quotes and line break are what XML changes or
        // rejects unless they are escaped.
        settings.setString("name", " <燕 & \"归舟\">\n");
        settings.setInt("server", -3);
        settings.setBool("music", false);
    }
    const Settings again(file);
    EXPECT_EQ(again.getString("name"), " <燕 & \"归舟\">\n");
    EXPECT_EQ(again.getInt("server"), -3);
    EXPECT_FALSE(again.getBool("music", true));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    Write("store.xml", R"(<settings><entry key="server" value="4"/><entr)");
    // The server entry is complete, but the file breaks off after it; nothing is salvaged, and the
    // fallback 7 wins over the stored 4.
    EXPECT_EQ(Settings(file).getInt("server", 7), 7);
}

TEST_F(Services, PostedWorkRunsOnTheMainThreadEvenWhileStopped) {
    std::thread::id ran_on;
    director_.stopAnimation();
    // The join makes sure the work is queued before the frame that should run it.
    std::thread([&] { post([&] { ran_on = std::this_thread::get_id(); }); }).join();
    Frames(1);
    EXPECT_EQ(ran_on, std::this_thread::get_id());
}

TEST_F(Services, TheDesignIsShownWholeBetweenBars) {
    director_.setDesignSize({640, 960});
    director_.setFrameSize({1000, 480});
    // The smaller scale wins: 480 / 960 = 0.5 against 1000 / 640. The design becomes 320 wide,
    // which leaves (1000 - 320) / 2 = 340 on either side.
    EXPECT_EQ(director_.viewport(), Rect(340, 0, 320, 480));
}

TEST_F(Services, HttpSucceedsOnlyForAWholeAnswerOfAllowedKindAndSize) {
    httplib::Server server;
    server.Get("/small", [](const auto&, auto& reply) { reply.set_content("墨", "text/plain"); });
    server.Get("/huge", [](const auto&, auto& reply) {
        // One byte above the limit, the smallest body that must fail.
        reply.set_content(std::string(HttpClient::kMaxBodySize + 1, 'x'), "text/plain");
    });
    server.Get("/escape", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/hostname"); });
    const std::string base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });

    std::map<std::string, std::string> bodies;
    for (const std::string& url :
         {base + "/small", base + "/huge", base + "/escape", base + "/absent", std::string("file:///etc/hostname")}) {
        director_.http().get(url, [&, main = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            if (response.succeeded) bodies[response.url] = response.body;
        });
    }
    // The callbacks refer to bodies, so the test steps frames until none is pending.
    while (director_.http().pendingCount() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    // Stopping makes the listening call return; without it the join would wait forever.
    server.stop();
    serving.join();
    EXPECT_THAT(bodies, testing::ElementsAre(testing::Pair(base + "/small", "墨")));
}

}  // namespace
}  // namespace engine
