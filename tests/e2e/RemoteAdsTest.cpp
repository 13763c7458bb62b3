// The remote ad switch against a local HTTPS server that the test starts with a certificate it makes itself.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SharpshotRun.h"
#include "TempDir.h"

namespace {

using e2e::Outcome;

// Matches do not overlap, since the search resumes behind the last one. `part` must not be empty,
// or the position would never move on.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// A run of the whole game lasts this long in wall time: enough for three attempts when each hangs until the short
// timeout of the test's data, with room for a machine busy with other builds.
constexpr int kRunSeconds = 15;

// The tests share one folder, one server and one port, and the server's request record runs
// through the whole suite. Each test therefore asks under reply cases of its own; reusing one
// would add its requests to another test's exact count.
class RemoteAds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new testsupport::TempDir();
        const std::string dir = folder->Path().string();
        // The certificate signs itself, so the same file can serve as the game's --ca-file. Its
        // alternative name must match the host in Address, because a TLS client checks the name as
        // well as the signature.
        const std::string made =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=localhost "
            "-addext subjectAltName=DNS:localhost -keyout " +
            dir + "/key.pem -out " + dir + "/cert.pem >/dev/null 2>&1";
        ASSERT_EQ(std::system(made.c_str()), 0) << "openssl could not make the test's certificate";
        // The shipped data with a timeout short enough for the "never answers" case; the game's own stays 10 s.
        std::filesystem::copy(SHARPSHOT_DATA_DIR, *folder / "data", std::filesystem::copy_options::recursive);
        std::ofstream(*folder / "data" / "services.json")
            << R"({"remoteAdsUrl": "", "remoteAdsTimeoutSeconds": 1, "packageId": "com.sharpshot.game"})";
        // The shell leaves the server running in the background and prints its process id with
        // `echo $!`. The server's own output is discarded, so that number is all the pipe carries.
        const std::string started = "python3 " + std::string(SERVER_SCRIPT) + " " + dir + "/cert.pem " + dir +
                                    "/key.pem " + dir + "/port " + dir + "/requests >/dev/null 2>&1 & echo $!";
        FILE* pipe = popen(started.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        ASSERT_EQ(std::fscanf(pipe, "%d", &server), 1);
        pclose(pipe);
        // Waits at most 100 times 50 ms, about five seconds, for the port file. If it never
        // appears, the read below leaves `port` at 0 and the assertion reports it.
        for (int tries = 0; tries < 100 && !std::filesystem::exists(*folder / "port"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::ifstream(*folder / "port") >> port;
        ASSERT_GT(port, 0) << "the test's HTTPS server did not start";
    }

    static void TearDownTestSuite() {
        // `server` is still 0 when the setup failed before the start, and kill with process id 0
        // would signal the test's whole process group.
        if (server > 0) {
            kill(server, SIGKILL);
        }
        delete folder;
    }

    // The case is the first part of the path, and the game appends the package id to the address,
    // hence the slash at the end.
    static std::string Address(const std::string& replyCase) {
        return "https://localhost:" + std::to_string(port) + "/" + replyCase + "/api/get_app/";
    }

    // How many requests of that case the server has seen.
    static int Requests(const std::string& replyCase) {
        // A missing file reads as no lines, so the count is 0. Lines must equal the case exactly.
        std::ifstream file(*folder / "requests");
        int count = 0;
        for (std::string line; std::getline(file, line);) {
            count += line == replyCase ? 1 : 0;
        }
        return count;
    }

    // The game headless until it is stopped after kRunSeconds of wall time, asking `replyCase` of the server.
    static Outcome Run(const std::string& replyCase, bool trusted = true) {
        // The name also picks the save file, so games running at the same time, or the same case
        // with and without the certificate, do not share one.
        const std::string name = replyCase + (trusted ? "" : "-untrusted");
        return e2e::SharpshotWithin(kRunSeconds, "--headless --data " + (*folder / "data").string() + " --prefs " +
                                                     (*folder / (name + ".db")).string() + " --remote-url " +
                                                     Address(replyCase) +
                                                     (trusted ? " --ca-file " + (*folder / "cert.pem").string() : ""));
    }

    static inline testsupport::TempDir* folder = nullptr;
    static inline int server = 0;
    static inline int port = 0;
};

TEST_F(RemoteAds, ATrustedTrueReplySwitchesOnAndTheFourthMenuActionShowsAnInterstitial) {
    const std::string script = (*folder / "menu.txt").string();
    // Four moves between the menu's panels once the reply is in.
    std::ofstream(script) << "wait 2\npress play\npress back\npress play\npress next\nexpect ADVERTISEMENT\n";
    const Outcome run = e2e::Sharpshot("--window 640x360 --data " + (*folder / "data").string() + " --prefs " +
                                       (*folder / "menu.db").string() + " --remote-url " + Address("true") +
                                       " --ca-file " + (*folder / "cert.pem").string() + " --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "Full API URL: " + Address("true") + "com.sharpshot.game")) << run.output;
    EXPECT_TRUE(Has(run, "Ad_Status fetched from server: True")) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 6: ok")) << run.output;
    EXPECT_EQ(Requests("true"), 1);
}

TEST_F(RemoteAds, TheSameServerWithoutItsCertificateIsATlsFailureAndTheGamePlaysOn) {
    // The second argument leaves out --ca-file, so the self-made certificate has nothing to vouch
    // for it and the connection fails before any HTTP request is sent.
    const Outcome run = Run("false", false);
    EXPECT_EQ(run.exitCode, e2e::kTimedOut) << "still running when stopped\n" << run.output;
    EXPECT_GE(Count(run.output, "Error fetching ad status: SSL peer certificate"), 1) << run.output;
    EXPECT_FALSE(Has(run, "Ad_Status fetched from server")) << run.output;
    EXPECT_TRUE(Has(run, "Scene 1 (MainMenu) loaded")) << run.output;
    EXPECT_EQ(Requests("false"), 0) << "an untrusted server never sees the request";
}

// Every case runs at once in its own game, so the whole table takes one run's time.
TEST_F(RemoteAds, EveryBadReplyIsLoggedAndRetriedAtMostThreeTimesWithTheSwitchOff) {
    struct Case {
        std::string replyCase;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"error", "HTTP status 500"},    {"text", "\"Ad_Status\" is text, not true/false"},
        {"invalid", "not valid JSON"},   {"big", "the reply is longer than 4096 bytes"},
        {"hang", "Timeout was reached"},
    };
    std::vector<std::future<Outcome>> runs;
    for (const Case& c : cases) {
        // The async policy gives each game a thread at once. The default policy may put a run off
        // until its get(), and five runs of 15 seconds in a row would take 75.
        runs.push_back(std::async(std::launch::async, [c] { return Run(c.replyCase); }));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].replyCase);
        const Outcome run = runs[i].get();
        EXPECT_EQ(run.exitCode, e2e::kTimedOut) << "still running when stopped\n" << run.output;
        EXPECT_TRUE(Has(run, "Scene 1 (MainMenu) loaded")) << run.output;
        EXPECT_FALSE(Has(run, "Ad_Status fetched from server")) << run.output;
        // Three failures logged and three requests recorded must agree: each attempt reached the
        // server, and no fourth followed before the run was stopped. For "hang", the attempts take
        // about one second each with the test's timeout.
        EXPECT_EQ(Count(run.output, "Error fetching ad status: "), 3) << run.output;
        EXPECT_GE(Count(run.output, cases[i].logged), 1) << run.output;
        EXPECT_EQ(Requests(cases[i].replyCase), 3);
    }
}

TEST_F(RemoteAds, AnHttpAddressIsRefusedInOneLineAndNothingIsAsked) {
    const std::string plain = "http://localhost:" + std::to_string(port) + "/plain/api/get_app/";
    // --seconds lets the game end by itself, so the exit code here is 0 and not kTimedOut. The
    // address uses the live server's port, so only the scheme sets it apart from the other tests'
    // addresses.
    const Outcome run = e2e::Sharpshot("--headless --seconds 5 --data " + (*folder / "data").string() + " --prefs " +
                                       (*folder / "plain.db").string() + " --remote-url " + plain);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "remote ad address must be https"), 1) << run.output;
    EXPECT_FALSE(Has(run, "Full API URL")) << run.output;
    EXPECT_EQ(Requests("plain"), 0);
}

}  // namespace
