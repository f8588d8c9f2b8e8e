// HTTP GET in the background, answered on the main thread. Only http and https, with time-outs and a size cap.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    std::string url;
    bool succeeded = false;  // The whole body arrived, with status 200.
    long status = 0;
    std::string body;
    std::string error;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr size_t kMaxBodySize = size_t{32} << 20;

    HttpClient();
    // Abandons what is in flight; its callbacks never run.
    ~HttpClient();

    // The callback is kept, run and destroyed on the main thread.
    void get(std::string url, Callback callback);
    // The requests whose callback has not run yet.
    size_t pendingCount() const;
    // Runs the callbacks of the finished requests. The director does this every frame.
    void deliver();

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
