/*
 * Tests the updater against HTTP servers on this machine, with its files in temporary folders.
 * Start() fetches two lists of paths and checksums: files of the configuration list are downloaded
 * at once, those of the resource list when Fetch() asks for them. What has arrived is recorded in
 * the home folder in the same format, and the next start compares these records with the new
 * lists. Answers are handled while the director is stepped, so Start() and Fetch() end with
 * Settle(), and tests that call the downloader directly settle by themselves.
 */
#include <csignal>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/resource.h>

#include "engine/director.h"
#include "engine/http.h"
#include "lib/files.h"
#include "lib/md5.h"
#include "server/update_server.h"
#include "temp_folder.h"
#include "update/local_version_ini.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using VQLib::ReadFile;

constexpr char kPicture[] = "data/cards/1.png";
constexpr char kResourceList[] = "data/version.ini";
constexpr char kConfigurationList[] = "data/versionConfig.ini";

void Put(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(VQLib::WriteFileAtomically(file, content));
}

std::string Entry(std::string_view path, std::string_view content) {
    // The blank line ends an entry, so entries can simply be joined into a list. Tests compare
    // whole record files with this text.
    return fmt::format("url={0}\npath={0}\nmd5={1}\n\n", path, VQLib::Md5Of(content));
}

class Updater : public testing::Test {
protected:
    Updater() {
        fs::create_directories(home_ / "data/config");
        fs::create_directories(home_ / "data/cards");
    }

    // As the game does when it starts.
    void Start(const std::string& url) {
        // Replaces the former object, so the new one has to rely on the files in home_, as after a
        // restart.
        versions_.emplace(home_);
        ASSERT_TRUE(versions_->Downloader().DownLoadVersionIni(url));
        Settle();
    }

    void Fetch(std::string_view path) {
        versions_->SendHttpDowlonFile(path);
        Settle();
    }

    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // A finished request may lead to another, such as a new try or the next table, so the
        // count is read again after each step. The deadline turns a hang into a failure.
        while (director_.http().pendingCount() > 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            director_.step(0);
        }
    }

    // Every file below the test's folder that is not one of the two records.
    std::set<std::string> Downloads() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder_.Path())) {
            // Relative to home_, a file that landed in the folder around it shows up as ../name
            // instead of being missed.
            if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(home_));
        }
        files.erase("lolcalVersion.ini");
        files.erase("versionConfig.ini");
        return files;
    }

    const test::TempFolder folder_;
    const fs::path home_ = folder_ / "home";
    // Members are destroyed in reverse order, so versions_ goes before the director, and the
    // folder goes last.
    engine::Director director_{{.writable_folder = home_}};
    std::optional<VQObj::CLocalVersionIni> versions_;
};

class UpdaterOnLocalServer : public Updater {
protected:
    const test::TempFolder published_;
    const server::UpdateServer server_{published_.Path(), "127.0.0.1"};
};

TEST_F(UpdaterOnLocalServer, FetchesTablesAtOnceAndPicturesOnDemandAndAgainWhenTheyChange) {
    Put(published_ / "data/config/a.csv", "a1");
    Put(published_ / "data/config/b.csv", "b1");
    Put(published_ / kPicture, "old picture");
    Start(server_.Url());
    EXPECT_THAT(Downloads(), ElementsAre("data/config/a.csv", "data/config/b.csv"));
    Fetch(kPicture);
    EXPECT_EQ(ReadFile(home_ / kPicture), "old picture");
    EXPECT_EQ(ReadFile(home_ / "lolcalVersion.ini"), Entry(kPicture, "old picture"));

    // The record and the list both still hold the checksum of a1, so this edit goes unnoticed;
    // b.csv and the picture differ from their records.
    Put(home_ / "data/config/a.csv", "left alone");
    Put(published_ / "data/config/b.csv", "b2");
    Put(published_ / kPicture, "new picture");
    Start(server_.Url());
    EXPECT_EQ(ReadFile(home_ / "data/config/a.csv"), "left alone");
    EXPECT_EQ(ReadFile(home_ / "data/config/b.csv"), "b2");
    EXPECT_EQ(ReadFile(home_ / "versionConfig.ini"),
              Entry("data/config/a.csv", "a1") + Entry("data/config/b.csv", "b2"));
    // An outdated picture is deleted at the start, and the new one comes only when it is asked
    // for.
    EXPECT_FALSE(fs::exists(home_ / kPicture));
    Fetch(kPicture);
    EXPECT_EQ(ReadFile(home_ / kPicture), "new picture");

    // A missing table is fetched again although record and list agree.
    fs::remove(home_ / "data/config/a.csv");
    Start(server_.Url());
    EXPECT_EQ(ReadFile(home_ / "data/config/a.csv"), "a1");
}

TEST_F(UpdaterOnLocalServer, TheServerGivesNothingFromOutsideItsFolderAndSharesNoPort) {
    Put(folder_ / "secret", "secret");
    const std::string relative = fs::path(folder_ / "secret").lexically_relative(published_.Path());
    const size_t path_start = server_.Url().find("/download");
    httplib::Client client(server_.Url().substr(0, path_start));
    for (const std::string& path : {relative, (folder_ / "secret").string(), std::string(), std::string("absent")}) {
        const httplib::Result answer = client.Get(server_.Url().substr(path_start) + "/" + path);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 404) << path;
    }

    const int port = std::stoi(server_.Url().substr(server_.Url().rfind(':') + 1));
    EXPECT_THROW(server::UpdateServer(published_.Path(), "127.0.0.1", port), std::runtime_error);
}

// A server that says whatever the test tells it to.
class UpdaterOnUnreliableServer : public Updater {
protected:
    UpdaterOnUnreliableServer() {
        http_.set_keep_alive_max_count(1);
        http_.Get("/(.*)", [this](const auto& request, auto& response) { Answer(request.matches[1], response); });
        url_ = fmt::format("http://127.0.0.1:{}", http_.bind_to_any_port("127.0.0.1"));
        // The port is already bound, so url_ is valid before the thread listens. The wait below
        // makes sure that stop() will find a running server.
        listener_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }
    // listen_after_bind() returns only after stop(), and destroying listener_ waits for it.
    ~UpdaterOnUnreliableServer() override { http_.stop(); }

    void Answer(const std::string& path, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        ++requests_[path];
        if (!files_.contains(path)) {
            response.status = 404;
        } else if (path == cut_off_) {
            // Promises 1000 bytes, sends 4 and gives up, which the client sees as a broken
            // transfer.
            response.set_content_provider(1000, "image/png", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        } else {
            response.set_content(files_[path], "text/plain");
        }
    }

    std::map<std::string, std::string> files_ = {{kResourceList, ""}, {kConfigurationList, ""}};
    std::string cut_off_;
    std::map<std::string, int> requests_;
    std::string url_;

private:
    std::mutex mutex_;
    httplib::Server http_;
    // Declared last, so that its thread is joined while the server and the mutex still exist.
    std::jthread listener_;
};

TEST_F(UpdaterOnUnreliableServer, AMissingCutOffOrCorruptPictureLeavesNothingAndMayBeAskedForAgain) {
    files_[kResourceList] = Entry(kPicture, "picture");
    Start(url_);

    Fetch(kPicture);
    // As long as the right content, so the length cannot give it away and the checksum has to.
    files_[kPicture] = "pictvre";
    Fetch(kPicture);
    cut_off_ = kPicture;
    Fetch(kPicture);
    EXPECT_THAT(Downloads(), IsEmpty());
    EXPECT_EQ(ReadFile(home_ / "lolcalVersion.ini"), "");

    cut_off_.clear();
    files_[kPicture] = "picture";
    // Asking again while the download runs sends no second request: three failures and this one
    // make 4.
    versions_->SendHttpDowlonFile(kPicture);
    EXPECT_TRUE(versions_->IsLodingFile(kPicture));
    Fetch(kPicture);
    EXPECT_EQ(ReadFile(home_ / kPicture), "picture");
    EXPECT_EQ(requests_[kPicture], 4);
}

TEST_F(UpdaterOnUnreliableServer, ACorruptTableIsTriedThreeTimesAndTheNextOneStillArrives) {
    // a.csv comes first and keeps failing its checksum; after its third try b.csv must still have
    // its turn.
    files_[kConfigurationList] = Entry("data/config/a.csv", "good") + Entry("data/config/b.csv", "b");
    files_["data/config/a.csv"] = "bad";
    files_["data/config/b.csv"] = "b";
    Start(url_);
    EXPECT_EQ(requests_["data/config/a.csv"], 3);
    EXPECT_THAT(Downloads(), ElementsAre("data/config/b.csv"));
}

TEST_F(UpdaterOnUnreliableServer, NothingOutsideTheHomeFolderIsWrittenOrDeleted) {
    const std::string victim = folder_ / "victim";
    Put(victim, "precious");
    // The local record names the victim too, with another checksum than the list, so the start has
    // a reason to delete it as outdated.
    Put(home_ / "lolcalVersion.ini", Entry("../victim", "old") + Entry(victim, "old"));
    files_[kResourceList] = files_[kConfigurationList] = Entry("../victim", "evil") + Entry(victim, "evil");
    // Offers the bad content under each form the path may take in a request, since Answer() sees
    // it without the leading slash.
    files_["victim"] = files_["../victim"] = files_[victim.substr(1)] = "evil";

    Start(url_);
    Fetch("../victim");
    Fetch(victim);
    versions_->Downloader().downloadFile(url_ + "/victim", "../victim");
    versions_->Downloader().startUpdate(url_, kResourceList);
    Settle();
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_THAT(Downloads(), ElementsAre("../victim"));
}

TEST_F(UpdaterOnUnreliableServer, TheSavedGamesAreNotTheServersToReplace) {
    Put(home_ / "server.sqlite", "precious");
    files_[kResourceList] = files_[kConfigurationList] = Entry("server.sqlite", "evil");
    files_["server.sqlite"] = "evil";
    Start(url_);
    EXPECT_EQ(ReadFile(home_ / "server.sqlite"), "precious");
}

TEST_F(UpdaterOnUnreliableServer, AnUntaggedListFetchesWhatDiffersToItsOwnPath) {
    // Already matches its entry, so it must not be requested. No record mentions it, so the
    // content of the file has to decide.
    Put(home_ / "data/same", "same");
    files_["list"] = Entry("data/same", "same") + Entry(kPicture, "picture");
    files_[kPicture] = "picture";
    Start(url_);
    versions_->Downloader().startUpdate(url_, "list");
    Settle();
    EXPECT_THAT(Downloads(), ElementsAre(kPicture, "data/same"));
    EXPECT_EQ(requests_["data/same"], 0);
}

TEST_F(UpdaterOnUnreliableServer, APictureThatIsNotListedIsStillSavedButNotRecorded) {
    files_[kPicture] = "picture";
    Start(url_);
    Fetch(kPicture);
    EXPECT_EQ(ReadFile(home_ / kPicture), "picture");
    EXPECT_EQ(ReadFile(home_ / "lolcalVersion.ini"), "");
}

TEST_F(UpdaterOnUnreliableServer, PicturesThatCameWithoutAListAreCheckedWhenOneArrives) {
    constexpr char kOther[] = "data/cards/2.png";
    // A page such as a public network may send in place of the real answer. With no entry to check
    // it against, it is saved as the picture.
    files_[kPicture] = "<html>Please sign in to this network</html>";
    files_[kOther] = "other";
    Start(url_);
    Fetch(kPicture);
    Fetch(kOther);

    files_[kPicture] = "picture";
    // The list makes up for the missing check: the page differs and is deleted, while the other
    // file matches and is recorded.
    versions_->GetUpdateList(Entry(kPicture, "picture") + Entry(kOther, "other"));
    EXPECT_THAT(Downloads(), ElementsAre(kOther));
    EXPECT_EQ(ReadFile(home_ / "lolcalVersion.ini"), Entry(kOther, "other"));
    Fetch(kPicture);
    EXPECT_EQ(ReadFile(home_ / kPicture), "picture");
}

TEST_F(UpdaterOnUnreliableServer, AFullDiskLeavesNoHalfFileAndIsReported) {
    files_[kPicture] = std::string(2 << 20, 'x');
    files_[kResourceList] = Entry(kPicture, files_[kPicture]);
    Start(url_);

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may grow to 1 MiB, half of the picture. Only the soft limit is lowered, so it can be
    // raised again afterwards.
    const rlimit small = {.rlim_cur = 1 << 20, .rlim_max = usual.rlim_max};
    // Unless it is ignored, this signal ends the process instead of letting the write fail.
    const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    Fetch(kPicture);
    // The limit and the handler hold for the whole process, so both are put back before anything
    // is checked.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usual_handler);

    EXPECT_THAT(Downloads(), IsEmpty());
    // The updater reports the failed write by requesting this path.
    EXPECT_EQ(requests_["logfwritefailed"], 1);
}

}  // namespace
