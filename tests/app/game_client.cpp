/*
 * Starts a program as a child process and talks to it over two pipes, one for its standard input
 * and one for its standard output. Each command is flushed at once, and a dump then blocks until
 * one line of answer arrives. A positive pid_ marks a child not yet waited for, so the destructor
 * quits it only if the test has not.
 */
#include "game_client.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

GameClient::GameClient(const std::vector<std::string>& args) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // If the child kept this write end of its own input, it would never see end of file there.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    // Once the parent's copy is closed, reading ends when the child exits instead of blocking.
    close(fromChild[1]);
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
}

GameClient::~GameClient() {
    if (pid_ > 0) Quit();
    if (in_) fclose(in_);
    if (out_) fclose(out_);
}

void GameClient::Send(const std::string& line) {
    if (!in_) return;
    std::fputs((line + "\n").c_str(), in_);
    std::fflush(in_);
}

nlohmann::json GameClient::Dump() {
    Send("dump -");
    char* buffer = nullptr;
    size_t size = 0;
    ssize_t n = out_ ? getline(&buffer, &size, out_) : -1;
    nlohmann::json j = n > 0 ? nlohmann::json::parse(buffer, buffer + n, nullptr, false) : nlohmann::json();
    std::free(buffer);
    return j.is_discarded() ? nlohmann::json() : j;
}

int GameClient::Quit() {
    if (pid_ <= 0) return -1;
    Send("quit");
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
