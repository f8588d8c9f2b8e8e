/*
 * Runs downloads on one worker thread, which the first get starts, and answers them on the thread
 * that calls deliver. get stores the request in a list, sets up its curl handle and queues that
 * under a mutex; the worker takes it into its multi handle, drives it and sets an atomic flag when
 * it is done. deliver then moves the flagged transfers out of the list and runs their callbacks.
 */
#include "engine/http.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 20;
constexpr long kTotalSeconds = 300;
constexpr long kMostRedirects = 5;
constexpr long kMostConnections = 4;
constexpr int kIdleMilliseconds = 10'000;

size_t append(char* bytes, size_t, size_t count, void* body_pointer) {
    auto& body = *static_cast<std::string*>(body_pointer);
    // Taking fewer bytes than offered makes curl end the transfer with an error; a body of exactly
    // kMaxBodySize still passes.
    if (body.size() + count > HttpClient::kMaxBodySize) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

// The main thread owns the transfers. It lends each to the worker thread, which hands it back by marking it finished.
class HttpClient::Worker {
public:
    struct Transfer {
        HttpResponse response;
        Callback callback;
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
        std::atomic<bool> finished = false;
    };

    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMostConnections);
        // Started last, because run uses multi_ at once.
        thread_ = std::thread([this] { run(); });
    }

    ~Worker() {
        // The flag is set before the wake-up, or the thread could sleep out a poll of up to 10
        // seconds. Handles and multi_ may go only once it has been joined.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        transfers.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void start(Transfer& transfer) {
        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, transfer.response.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTotalSeconds);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // An idle connection would hold one of a small server's few threads.
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, append);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
        curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
        // No proxy can reach this machine's loopback.
        if (transfer.response.url.starts_with("http://127.")) curl_easy_setopt(handle, CURLOPT_PROXY, "");

        const std::lock_guard lock(mutex_);
        waiting_.push_back(handle);
        curl_multi_wakeup(multi_);
    }

    // A list, since curl holds pointers to a transfer and its body, which must not move while
    // others come and go.
    std::list<Transfer> transfers;

private:
    void run() {
        while (!stopping_) {
            {
                const std::lock_guard lock(mutex_);
                // Handles are added here and not in start, because curl does not let two threads
                // work on a multi handle at once; waking it is the exception.
                for (CURL* handle : std::exchange(waiting_, {})) curl_multi_add_handle(multi_, handle);
            }
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                // Both values are copied out of the message, which is no longer valid once finish
                // removes the handle.
                finish(message->easy_handle, message->data.result);
            }
            // A wake-up that came since the last poll ends this one at once, so a handle queued in
            // the meantime does not wait.
            curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void finish(CURL* handle, CURLcode result) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
        HttpResponse& response = transfer->response;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
        // A 404 is no curl error: succeeded is false, status is 404 and error stays empty.
        response.succeeded = result == CURLE_OK && response.status == 200;
        if (result != CURLE_OK) response.error = curl_easy_strerror(result);
        curl_multi_remove_handle(multi_, handle);
        // Must come last: from here on the main thread may destroy the transfer and its handle.
        transfer->finished = true;
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::vector<CURL*> waiting_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::get(std::string url, Callback callback) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    Worker::Transfer& transfer = worker_->transfers.emplace_back();
    transfer.response.url = std::move(url);
    transfer.callback = std::move(callback);
    worker_->start(transfer);
}

size_t HttpClient::pendingCount() const {
    return worker_ ? worker_->transfers.size() : 0;
}

void HttpClient::deliver() {
    if (!worker_) return;
    std::list<Worker::Transfer> finished;
    for (auto transfer = worker_->transfers.begin(); transfer != worker_->transfers.end();) {
        // Steps on first, as splice moves the current node into the other list.
        const auto current = transfer++;
        if (current->finished) finished.splice(finished.end(), worker_->transfers, current);
    }
    // The finished ones have left the worker's list, so a callback may call get without disturbing
    // this loop.
    for (const Worker::Transfer& transfer : finished) {
        if (transfer.callback) transfer.callback(transfer.response);
    }
}

}  // namespace engine
