// inkblade-server: the local servers alone, until the process is interrupted.
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "lib/log.h"
#include "server/local_servers.h"

// The main thread only starts the servers and waits; their own threads do the serving.
int main(int argc, char** argv) {
    server::Options options;
    bool verbose = false;
    CLI::App app("Inkblade's login, game and update servers.", "inkblade-server");
    app.add_option("--home", options.home, "The folder that holds the accounts and roles")
        ->required()
        ->type_name("DIR");
    app.add_option("--address", options.address, "The loopback address to listen on")
        ->capture_default_str()
        ->type_name("A");
    app.add_flag("--verbose", verbose, "Show the debug log");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("inkblade-server: {}; see --help\n", error.what());
    });
    // Returns from main on a bad option or --help, before any server is started.
    CLI11_PARSE(app, argc, argv);
    VQLib::SetLogVerbose(verbose);

    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop_signals, signal);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    try {
        // Lives until the try block is left, so its destructor tells the players goodbye before
        // the process ends. A failed start throws and lands in the catch below.
        const server::LocalServers servers(options);
        fmt::print("Serving. To play: ./play --login-address {} --update-url {}\n", options.address,
                   servers.UpdateUrl());
        // Output to a pipe or file is buffered, and the wait below could hold this line back
        // indefinitely.
        std::fflush(stdout);
        int signal = 0;
        // Any of the three signals ends the wait, and all of them count as a normal exit.
        sigwait(&stop_signals, &signal);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "inkblade-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
