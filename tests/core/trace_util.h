/*
 * Starts the headless player on a script folder through the shell and turns what it prints into
 * events a test can search. runTrace builds the command, reads standard output as one JSON event
 * per line, and takes the exit status once the pipe is closed; the Trace it returns is then asked
 * for events of one kind, label addresses or the sequence of names.
 */
#pragma once
// Runs `storyplayer --headless` on a fixture folder and reads its trace.
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace story::testing {

struct Trace {
    // Stays -1 when the pipe could not be opened; also the value when the command did not exit
    // normally.
    int exitCode = -1;
    std::vector<nlohmann::json> events;

    std::vector<nlohmann::json> of(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events) {
            if (e["event"] == kind) out.push_back(e);
        }
        return out;
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& e : of("label")) out.push_back(e["address"]);
        return out;
    }
    // The events' names in order, e.g. "label reveal text wait".
    std::string kinds() const {
        std::string out;
        for (const auto& e : events) out += (out.empty() ? "" : " ") + e["event"].get<std::string>();
        return out;
    }
};

// A quote inside closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
inline std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// `log`, when given, gets what the run wrote to standard error.
inline Trace runTrace(const std::string& scripts, const std::vector<std::string>& args, std::string* log = nullptr) {
    std::string command = std::string(STORYPLAYER_BIN) + " --headless --assets /nonexistent --scripts " +
                          shellQuote(scripts);
    for (const auto& a : args) command += " " + shellQuote(a);
    // Beside the script folder, not in it, so the player does not meet it among the labels.
    const std::string logFile = scripts + ".stderr";
    command += log ? " 2>" + shellQuote(logFile) : std::string(" 2>/dev/null");
    Trace trace;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return trace;
    std::string line;
    char buf[4096];
    while (fgets(buf, sizeof buf, pipe)) {
        line += buf;
        // An event longer than the buffer arrives in pieces; it is parsed once its line feed is
        // in.
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            trace.events.push_back(nlohmann::json::parse(line));
            line.clear();
        }
    }
    int status = pclose(pipe);
    trace.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (log) {
        log->clear();
        if (FILE* in = std::fopen(logFile.c_str(), "rb")) {
            std::size_t n = 0;
            while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) log->append(buf, n);
            std::fclose(in);
        }
        std::remove(logFile.c_str());
    }
    return trace;
}

}  // namespace story::testing
