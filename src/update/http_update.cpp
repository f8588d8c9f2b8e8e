/*
 * Sends the requests to the update server and steers each answer by its tag. Request hands a
 * successful body to the handler it was given and reports a failed one as no longer in flight. An
 * answered resource list leads to the request for the configuration list, and other bodies go to
 * the version keeper to be checked and stored. URLs are built from the base given to SetUrl, so
 * that call has to come first.
 */
#include "update/http_update.h"

#include "engine/director.h"
#include "engine/http.h"
#include "lib/letter_case.h"
#include "lib/log.h"
#include "lib/md5.h"
#include "update/local_version_ini.h"

namespace {

// Both list names serve twice: joined to the base URL they say what to fetch, and as tags they
// tell which list has come back.
constexpr char kResourceList[] = "data/version.ini";
constexpr char kConfigurationList[] = "data/versionConfig.ini";
constexpr char kWriteFailureReport[] = "logfwritefailed";

using enum DownloadOutcome;

void LogAnswer(const engine::HttpResponse& response) {
    VQLib::Log("----------------------------------------------------");
    if (response.succeeded) {
        VQLib::Log("http download successfully, url={}", response.url);
    } else {
        VQLib::Log("onHttpRequestCompleted fail");
        VQLib::Log("http download failed, url={}", response.url);
        VQLib::Log("http response code={}", response.status);
        VQLib::Log("http error={}", response.error);
    }
}

}  // namespace

// An empty base is refused before SetUrl, so an earlier one stays in force. True means that the
// request was made, not that it was answered.
bool HttpUpdate::DownLoadVersionIni(std::string_view base_url) {
    if (base_url.empty()) {
        VQLib::Log("HttpUpdate startUpdate fail");
        return false;
    }
    versions_.SetUrl(base_url);
    downloadFile(versions_.UrlOf(kResourceList), kResourceList);
    return true;
}

void HttpUpdate::startUpdate(std::string_view base_url, std::string_view list_path) {
    versions_.SetUrl(base_url);
    downloadFile(versions_.UrlOf(list_path), "");
}

void HttpUpdate::downloadFile(std::string url, std::string tag) {
    Request(std::move(url), std::move(tag), &HttpUpdate::onHttpRequestCompleted);
}

void HttpUpdate::downloadConfigFile(std::string url, std::string tag) {
    Request(std::move(url), std::move(tag), &HttpUpdate::onConfigHttpRequestComplete);
}

void HttpUpdate::Request(std::string url, std::string tag, Handler handler) {
    // The answer may come after this object is gone, and the weak reference then turns it into
    // nothing.
    auto on_answer = [self = engine::Weak(this), tag = std::move(tag), handler](const engine::HttpResponse& response) {
        if (!self) return;
        LogAnswer(response);
        if (response.succeeded) {
            (self.get()->*handler)(response.body, tag);
        } else {
            self->versions_.DownLoadFileFail(tag);
        }
    };
    engine::director().http().get(std::move(url), std::move(on_answer));
}

void HttpUpdate::onHttpRequestCompleted(std::string_view body, const std::string& tag) {
    // The list names also begin with "data/", so they are tested first, or a list would be handled
    // as an ordinary file.
    if (VQLib::EqualsIgnoringCase(tag, kResourceList)) {
        versions_.GetUpdateList(body);
        downloadFile(versions_.UrlOf(kConfigurationList), kConfigurationList);
    } else if (VQLib::EqualsIgnoringCase(tag, kConfigurationList)) {
        versions_.GetUpdateConfig(body);
    } else if (tag.empty()) {
        DownloadOutdated(body);
    } else {
        Report(versions_.DownLoadFileFinish(tag, body), tag);
    }
}

void HttpUpdate::onConfigHttpRequestComplete(std::string_view body, const std::string& tag) {
    const DownloadOutcome outcome = versions_.DownLoadConfigFinish(tag, body);
    Report(outcome, tag);
    // After a save this asks for the next file; after a wrong digest or a short write, for the
    // same one again until its attempts run out.
    if (outcome != kCannotOpen) versions_.DownLoadConfigFirstFile();
}

void HttpUpdate::DownloadOutdated(std::string_view list_text) {
    for (const auto& [path, version] : ParseVersionList(list_text)) {
        const std::string url = versions_.UrlOf(version.url);
        const std::string local = versions_.WritableFolder() / path;
        const std::string local_digest = VQLib::Md5OfFile(local);
        VQLib::Log("url={}, path={}, md5={}", url, local, version.md5);
        if (VQLib::EqualsIgnoringCase(local_digest, version.md5)) {
            VQLib::Log("No need to download {}, local.path={}", url, local);
        } else {
            VQLib::Log("md5 {} not match\n---download file={}", local_digest, url);
            // This has to precede the request: a body whose path is not pending is written without
            // a digest check.
            versions_.Expect(path, version);
            downloadFile(url, path);
        }
    }
}

void HttpUpdate::Report(DownloadOutcome outcome, std::string_view path) {
    if (outcome == kSaved) VQLib::Log("save {} successfully", path);
    if (outcome == kShortWrite) {
        VQLib::LogProblem("fwirte fail");
        downloadFile(versions_.UrlOf(kWriteFailureReport), "");
    }
}
