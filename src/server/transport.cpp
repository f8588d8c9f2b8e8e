/*
 * One thread runs an Asio loop that waits until sockets are ready, then accepts, reads and writes
 * without blocking. Bytes are gathered in a Connection, cut into checked frames and handed past
 * the filter to its Session; replies pile up there until SendAndSweep writes them and removes the
 * connections that are closing. Loop holds the shared state without a lock, so after Start it
 * belongs to that thread, and Transport::Run brings in work from others. Listeners come first,
 * then Start, then Run.
 */
#include "server/transport.h"

#include <future>
#include <list>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include "lib/log.h"

namespace server {
namespace {

using asio::ip::tcp;
using VQMSG::kHeaderLength;
using VQMSG::kMaxFrameLength;

// A client that lets this much pile up is not reading any more.
constexpr size_t kMaxUnsentBytes = 8 << 20;
constexpr std::chrono::seconds kTickInterval{1};

// Runs `work`, logging what it throws instead of letting it end the thread. False when it threw.
bool Attempt(std::string_view what, const std::function<void()>& work) {
    // Only exceptions derived from std::exception are caught; anything else passes through.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        VQLib::LogProblem("server: {}: {}", what, error.what());
        return false;
    }
}

}  // namespace

// The sockets never block, and Asio only says when to try again. So `Transport::Run` can do the same steps at any time.
class Transport::Connection final : public Link {
public:
    explicit Connection(tcp::socket connected) : socket(std::move(connected)) {
        std::error_code ignored;  // a socket that is already broken fails its first read
        // Needed by the reading loops, which stop when a read reports would_block.
        socket.non_blocking(true, ignored);
        socket.set_option(tcp::no_delay(true), ignored);
    }

    void Send(VQMSG::Frame frame) override {
        if (closing_) return;
        // Tested before the frame is added, so the buffer can pass the limit by one frame, and the
        // next Send then drops the client.
        if (unsent_.size() > kMaxUnsentBytes) return Abort();
        unsent_.resize(unsent_.size() + frame.Length());
        frame.CopyTo(std::span(unsent_).last(frame.Length()));
    }
    // Only marks the connection. SendAndSweep later flushes it, ends its session and closes the
    // socket.
    void Close() override { closing_ = true; }
    void Abort() override {
        // Emptied so that the last flush finds nothing to write.
        unsent_.clear();
        closing_ = true;
    }

    bool IsClosing() const { return closing_; }
    bool HasUnsent() const { return !unsent_.empty(); }

    // Reads once and serves the frames that are complete. False when there was nothing to read.
    bool Receive(const std::function<bool(VQMSG::Frame)>& filter) {
        if (closing_) return false;
        std::error_code error;
        // New bytes go behind the unfinished frame that ServeFrames left. As that is less than a
        // whole frame, there is room for more.
        fill_ += socket.read_some(asio::buffer(received_) + fill_, error);
        if (error) {
            // No data yet is normal; any other error, the client's hanging up included, ends the
            // connection.
            closing_ = error != asio::error::would_block;
            return false;
        }
        // Close and not Abort: answers to the good frames before the bad one still get their
        // chance to leave.
        if (!Attempt("dropped a client", [&] { ServeFrames(filter); })) Close();
        return true;
    }

    void Flush() {
        if (unsent_.empty()) return;
        std::error_code error;
        const size_t sent = socket.write_some(asio::buffer(unsent_), error);
        // A write may take only a part. Of 1000 bytes with 600 sent, the last 400 stay for the
        // next flush.
        unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<std::ptrdiff_t>(sent));
        if (error && error != asio::error::would_block) Abort();
    }

    tcp::socket socket;
    std::unique_ptr<Session> session;
    bool awaiting_room = false;

private:
    void ServeFrames(const std::function<bool(VQMSG::Frame)>& filter) {
        std::span<std::byte> rest = std::span(received_).first(fill_);
        // A request may close its own link; the frames behind it are then not served.
        while (!closing_) {
            std::optional<VQMSG::_PXNET> header = VQMSG::_PXNET::Peek(rest);
            if (!header) break;
            const size_t length = header->length;
            // The length includes the header. A smaller one would break the subspan below, and a
            // larger one could never fit the buffer.
            if (length < kHeaderLength || length > kMaxFrameLength) throw std::runtime_error("impossible frame length");
            if (rest.size() < length) break;

            const std::span<std::byte> body = rest.first(length).subspan(kHeaderLength);
            // Works on the receive buffer itself, so it waits until the whole body is there.
            if (!header->decode(body)) throw std::runtime_error("wrong check word");
            // Each connection counts from 0, and frames that the filter holds back are counted
            // too.
            if (header->sequence != next_sequence_++) throw std::runtime_error("frame out of sequence");
            const VQMSG::Frame request(*header, body);
            if (!filter || filter(request)) session->OnRequest(request);
            rest = rest.subspan(length);
        }
        // The rest may overlap its new place, which memmove allows and memcpy does not.
        std::memmove(received_.data(), rest.data(), rest.size());
        fill_ = rest.size();
    }

    std::array<std::byte, kMaxFrameLength> received_{};
    size_t fill_ = 0;
    std::uint32_t next_sequence_ = 0;
    std::vector<std::byte> unsent_;
    bool closing_ = false;
};

struct Transport::Loop {
    struct Listener {
        tcp::acceptor acceptor;
        SessionMaker make_session;
        bool awaiting = false;
    };

    // False when a client could not be taken in, for want of descriptors say.
    bool Accept(Listener& listener) {
        for (;;) {
            std::error_code error;
            tcp::socket socket = listener.acceptor.accept(error);
            // Running out of waiting clients is the normal end of this loop and counts as success.
            if (error) return error == asio::error::would_block;
            const auto& connection = connections.emplace_back(std::make_shared<Connection>(std::move(socket)));
            // The session is made after its connection, because it is given the link.
            connection->session = listener.make_session(*connection);
            AwaitRequests(connection);
        }
    }

    // After a failure the next tick tries again, so that the thread does not spin.
    void AwaitClients(Listener& listener) {
        // At most one wait per listener, so the tick can call this for all of them at any time.
        if (std::exchange(listener.awaiting, true)) return;
        listener.acceptor.async_wait(tcp::acceptor::wait_read, [this, &listener](std::error_code error) {
            listener.awaiting = false;
            if (!error && Accept(listener)) AwaitClients(listener);
        });
    }

    void AwaitRequests(const std::shared_ptr<Connection>& connection) {
        // The handler shares ownership, so a connection already swept lives until its cancelled
        // wait has come back.
        connection->socket.async_wait(tcp::socket::wait_read, [this, connection](std::error_code error) {
            if (error) connection->Abort();
            // One read per wake-up. If more is waiting, the next wait fires at once, and other
            // clients get a turn in between.
            connection->Receive(filter);
            SendAndSweep();
            if (!connection->IsClosing()) AwaitRequests(connection);
        });
    }

    void AwaitRoom(const std::shared_ptr<Connection>& connection) {
        // Asked for only while bytes are unsent, since a socket with room would otherwise wake the
        // thread again and again.
        if (std::exchange(connection->awaiting_room, true)) return;
        connection->socket.async_wait(tcp::socket::wait_write, [this, connection](std::error_code) {
            // Cleared first, so that the sweep can wait anew if the socket still did not take
            // everything.
            connection->awaiting_room = false;
            SendAndSweep();
        });
    }

    void AwaitTick() {
        timer.expires_after(kTickInterval);
        timer.async_wait([this](std::error_code) {
            // A tick that throws is logged, and the timer is still set again below.
            Attempt("tick", tick);
            SendAndSweep();
            for (Listener& listener : listeners) AwaitClients(listener);
            AwaitTick();
        });
    }

    void ServeArrived() {
        for (Listener& listener : listeners) Accept(listener);
        // Closing only marks a connection, so the list keeps its entries while sessions run here.
        for (const auto& connection : connections) {
            while (connection->Receive(filter)) connection->Flush();
        }
        SendAndSweep();
    }

    // Ends every piece of work. A closing connection gets one chance to send its last words.
    void SendAndSweep() {
        for (auto next = connections.begin(); next != connections.end();) {
            // A copy, since erasing the list's entry could otherwise destroy the connection while
            // it is still in use.
            const std::shared_ptr<Connection> connection = *next;
            connection->Flush();
            if (!connection->IsClosing()) {
                if (connection->HasUnsent()) AwaitRoom(connection);
                ++next;
                continue;
            }
            // Taken out before OnClosed, so that news sent to all from there no longer goes to
            // this one.
            connections.erase(next);
            Attempt("closing a session", [&] { connection->session->OnClosed(); });
            connection->session.reset();
            std::error_code ignored;
            connection->socket.close(ignored);
            next = connections.begin();  // the session's end may have had news for the others
        }
    }

    // Declared first and so destroyed last, after the timer and sockets that use it.
    asio::io_context context{1};
    asio::ip::address_v4 address;
    asio::steady_timer timer{context};
    std::list<Listener> listeners;
    std::list<std::shared_ptr<Connection>> connections;
    std::function<void()> tick;
    std::function<bool(VQMSG::Frame)> filter;
    std::thread thread;
};

Transport::Transport(const std::string& address) : loop_(std::make_unique<Loop>()) {
    std::error_code error;
    loop_->address = asio::ip::make_address_v4(address, error);
    if (error || !loop_->address.is_loopback()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a loopback address; give one such as 127.0.0.1", address));
    }
}

Transport::~Transport() {
    if (!loop_->thread.joinable()) return;
    // Posted, so that the sessions end on the thread they ran on. The stop is needed because the
    // tick sets itself again and the loop would never run dry.
    asio::post(loop_->context, [this] {
        for (const auto& connection : loop_->connections) connection->Close();
        loop_->SendAndSweep();
        loop_->context.stop();
    });
    loop_->thread.join();
}

std::uint32_t Transport::Address() const {
    // The bytes lie in memory in the order they are written, so the value is in network order on
    // any machine.
    return std::bit_cast<std::uint32_t>(loop_->address.to_bytes());
}

std::optional<std::uint16_t> Transport::Listen(std::uint16_t port, SessionMaker make_session) {
    try {
        tcp::acceptor acceptor(loop_->context, {loop_->address, port});
        acceptor.non_blocking(true);
        // Replaces a requested 0 by the port that the system chose.
        port = acceptor.local_endpoint().port();
        loop_->listeners.push_back({std::move(acceptor), std::move(make_session)});
        return port;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void Transport::Start(std::function<void()> tick) {
    loop_->tick = std::move(tick);
    // All is set up before the thread exists, so nothing here needs a lock.
    for (Loop::Listener& listener : loop_->listeners) loop_->AwaitClients(listener);
    loop_->AwaitTick();
    loop_->thread = std::thread([this] { loop_->context.run(); });
}

void Transport::Run(const std::function<void()>& work) {
    // Keeps what the work throws, so that the sweep still runs and outcome.get() rethrows it to
    // the caller.
    std::packaged_task<void()> task(work);
    std::future<void> outcome = task.get_future();
    std::promise<void> sent;
    // The task's own future is ready before the sending is done; this one is set only afterwards.
    // Called on the loop's own thread, the wait would never end.
    const std::future<void> finished = sent.get_future();
    asio::post(loop_->context, [this, &task, sent = std::move(sent)]() mutable {
        loop_->ServeArrived();
        task();
        loop_->SendAndSweep();
        sent.set_value();
    });
    finished.wait();
    outcome.get();
}

void Transport::SendToAll(VQMSG::Frame frame) {
    // Only queues the frame; the sweep at the end of the present work writes it.
    for (const auto& connection : loop_->connections) connection->Send(frame);
}

void Transport::AbortAll() {
    for (const auto& connection : loop_->connections) connection->Abort();
}

void Transport::SetFilter(std::function<bool(VQMSG::Frame)> serve) {
    // An empty filter lets every frame through to its session.
    loop_->filter = std::move(serve);
}

}  // namespace server
