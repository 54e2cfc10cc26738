#pragma once
// Plays the real program as an outside client would: it runs `tiletrio --script -`, sends one command
// a line, and reads the JSON that "dump -" writes to standard output.
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GameClient {
public:
    explicit GameClient(const std::vector<std::string>& args);
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    bool running() const { return pid_ > 0; }
    void Send(const std::string& line);
    // Sends "dump -" and parses the answer; null when the program has gone.
    nlohmann::json Dump();
    // Sends "quit" and waits for the exit code.
    int Quit();

private:
    int pid_ = -1;
    FILE* in_ = nullptr;  // the program's standard input
    FILE* out_ = nullptr; // its standard output
};
