// A client that closes the program's standard output ends the run with a message, not a silent SIGPIPE.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

TEST(ClosedStdout, ADumpToAClosedPipeEndsTheRunWithAMessage) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tt-closed-stdout";
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "s.txt").string(), errors = (dir / "err.txt").string();
    std::ofstream(script) << "wait 0.1\ndump -\nwait 0.1\ndump -\nquit\n";

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]); // nobody will read: the first write gets EPIPE (or SIGPIPE if not handled)
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, STDERR_FILENO);
        const std::string store = (dir / "store.db").string();
        execl(TILETRIO_BINARY, TILETRIO_BINARY, "--headless", "--fast", "--scene", "Demo", "--ads", "off",
              "--store", store.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(text.str().find("line 2: standard output is closed"), std::string::npos) << text.str();
    std::filesystem::remove_all(dir);
}
