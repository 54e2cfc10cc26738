// tiletrio-killtest: starts the real game headless with --autoplay on a save of its own, kills it with
// SIGKILL at a random instant (most during play, some while it starts), and checks the save after each kill:
// it opens, passes PRAGMA integrity_check and holds every value whose commit had returned (the game's
// --store-journal says which). The save carries over from kill to kill, so later kills land in later levels.
// Every fifth run starts on a damaged save and is killed in its first 80 ms, before, inside or after the
// recovery; the next start (a short run on the menu) must then hold every row the damaged save had.
// Then --intent-kills runs kill themselves just before or after the commit of a player's action (a spin,
// a purchase, a win, a claim, a power-up): the save must hold all of the action or none of it.
//
//   tiletrio-killtest --game build/release/tiletrio [--kills 200] [--max-delay 3] [--seed 1]
//                     [--intent-kills 40] [--dir DIR]
//
// Prints kills, corruptions and lost writes; exits 1 on any corruption, lost write or failed start.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "KillCheck.h"

namespace {

struct Settings {
    std::string game;
    int kills = 200;
    double maxDelay = 3.0; // seconds after the game's first commit within which the kill falls
    unsigned seed = 1;
    int intentKills = 40; // runs killed by the game itself inside a player's action
    std::string dir;
};

// The whole text is the number ("5x", "1e3" and " 5" are refused, not read as 5 or 1).
template <class T, class Read> bool Whole(const std::string& v, T& out, Read read) {
    std::size_t used = 0;
    if (v.empty() || v[0] == '-' || v[0] == '+' || std::isspace(static_cast<unsigned char>(v[0])))
        return false;
    out = static_cast<T>(read(v, &used));
    return used == v.size();
}

bool Parse(int argc, char** argv, Settings& s) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        try {
            if (a == "--game")
                s.game = v;
            else if (a == "--kills") {
                if (!Whole(v, s.kills, [](const std::string& t, std::size_t* n) { return std::stoi(t, n); }))
                    return false;
            } else if (a == "--max-delay") {
                if (!Whole(v, s.maxDelay,
                           [](const std::string& t, std::size_t* n) { return std::stod(t, n); }))
                    return false;
            } else if (a == "--seed") {
                if (!Whole(v, s.seed, [](const std::string& t, std::size_t* n) { return std::stoul(t, n); }))
                    return false;
            } else if (a == "--intent-kills") {
                if (!Whole(v, s.intentKills,
                           [](const std::string& t, std::size_t* n) { return std::stoi(t, n); }))
                    return false;
            } else if (a == "--dir")
                s.dir = v;
            else
                return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return !s.game.empty() && s.kills > 0 && s.intentKills >= 0 && s.maxDelay > 0 && s.maxDelay <= 600;
}

using Clock = std::chrono::steady_clock;

long long FileSize(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<long long>(size);
}

pid_t Spawn(std::vector<std::string> args, const std::string& log) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

pid_t StartGame(const Settings& s, const std::string& save, const std::string& journal,
                const std::string& log, unsigned seed) {
    // Coins to buy power-ups and revives with: a demo stuck on a hard level without them would save
    // nothing more. Setting them at the start is also each run's first commit.
    return Spawn({s.game, "--headless", "--fast", "--autoplay", "--autoplay-coins", "1000000", "--ads", "off",
                  "--seed", std::to_string(seed), "--store", save, "--store-journal", journal},
                 log);
}

// A run that kills itself at a commit of a player's action (--kill-at-intent): `what` is
// "NAME:N" or "NAME:N+". The demo pays for spins of the wheel when the action is a spin.
pid_t StartGameKilledInIntent(const Settings& s, const std::string& save, const std::string& journal,
                              const std::string& log, unsigned seed, const std::string& what, bool spins) {
    std::vector<std::string> args = {s.game,
                                     "--headless",
                                     "--fast",
                                     "--autoplay",
                                     "--autoplay-coins",
                                     "1000000",
                                     "--ads",
                                     "off",
                                     "--seed",
                                     std::to_string(seed),
                                     "--store",
                                     save,
                                     "--store-journal",
                                     journal,
                                     "--kill-at-intent",
                                     what};
    if (spins) args.push_back("--autoplay-spins");
    return Spawn(args, log);
}

// A save on one of the last levels goes back to level 1 (its stars kept): the demo stops once level
// 1000 is won, and a fast build gets there within a long kill test. A release build plays some eight
// levels a second, so a run of up to 3 s after a slow start-up may climb 30 levels: the margin is 100.
// True when it did.
bool KeepOffLastLevel(const std::string& save) {
    const SaveRead held = ReadSave(save);
    if (!held.values.contains("CURR_LEVEL") || !held.values["CURR_LEVEL"].is_number() ||
        held.values["CURR_LEVEL"].get<long long>() < 900)
        return false;
    return SetSaveValues(save, {{"CURR_LEVEL", 1}});
}

// The start after a kill: the game opens the save (finishing a recovery the kill cut short) and rests on
// the menu, which writes nothing. True when it exits 0.
bool StartAndQuit(const Settings& s, const std::string& save, const std::string& log) {
    const pid_t pid = Spawn({s.game, "--headless", "--fast", "--ads", "off", "--scene", "Menu",
                             "--quit-after", "0.2", "--store", save},
                            log);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Where the kill found a recovery: its files beside the save (inside it), the damaged save as it was
// (not begun), or neither (done).
enum class RecoveryAtKill { NotBegun, Inside, Done };
RecoveryAtKill RecoveryState(const std::string& save) {
    std::error_code ec;
    if (std::filesystem::exists(save + ".salvaged", ec) || std::filesystem::exists(save + ".salvaging", ec))
        return RecoveryAtKill::Inside;
    return ReadSave(save).integrity != "ok" ? RecoveryAtKill::NotBegun : RecoveryAtKill::Done;
}

} // namespace

int main(int argc, char** argv) {
    Settings s;
    if (!Parse(argc, argv, s)) {
        std::cerr << "usage: tiletrio-killtest --game PATH [--kills N] [--max-delay SECONDS] [--seed N] "
                     "[--intent-kills N] [--dir DIR]\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path dir = s.dir.empty()
                             ? fs::temp_directory_path() / ("tiletrio-killtest-" + std::to_string(getpid()))
                             : fs::path(s.dir);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string save = (dir / "save.db").string(), journal = (dir / "journal.txt").string(),
                      log = (dir / "game.txt").string();

    std::mt19937 random(s.seed);
    std::uniform_real_distribution<double> delay(0.0, s.maxDelay);
    nlohmann::json verified = nlohmann::json::object(); // what the save held after the last kill
    int kills = 0, corruptions = 0, lost = 0, unexpected = 0, failedStarts = 0, recoveries = 0,
        cutRecoveries = 0, unbegunRecoveries = 0;
    long long acknowledged = 0;
    double startUp = 0; // seconds from the start to the first journal line, last measured
    for (int i = 0; i < s.kills; ++i) {
        const double wait = delay(random);
        fs::remove(journal); // its first line of this run says the game is playing
        if (KeepOffLastLevel(save)) verified = ReadSave(save).values;
        const bool recovery = i % 5 == 4 && !verified.empty() && DamageEventPage(save);
        const pid_t pid = StartGame(s, save, journal, log, s.seed + static_cast<unsigned>(i));
        if (pid < 0) {
            std::cerr << "killtest: cannot start the game\n";
            return 1;
        }
        // Most kills fall in play: `wait` after the game's first commit. Every fourth falls in the start-up
        // (opening the save, replaying its WAL), somewhere within the previous run's time to that commit.
        const auto started = Clock::now();
        int status = 0;
        bool ended = false;
        // A recovery is over within the first 60 ms or so (it syncs its file twice): its kills fall
        // in the first 80 ms, before it, inside it and just after it.
        const bool inStartUp = recovery || (i % 4 == 3 && startUp > 0);
        const double startUpDelay = recovery ? wait / s.maxDelay * 0.08 : wait / s.maxDelay * startUp;
        auto deadline = started + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(inStartUp ? startUpDelay : 0));
        for (bool first = inStartUp; !ended; std::this_thread::sleep_for(std::chrono::microseconds(500))) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            if (!first && FileSize(journal) > 0) {
                first = true;
                startUp = std::chrono::duration<double>(Clock::now() - started).count();
                deadline = Clock::now() +
                           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait));
            }
            if (first && Clock::now() >= deadline) break;
            if (Clock::now() - started > std::chrono::seconds(30))
                break; // never got going: killed and checked
        }
        if (ended) {
            // The game ended by itself: autoplay without a limit never does (the save is kept off the
            // last level, where the demo stops).
            ++failedStarts;
            std::cerr << "killtest: run " << i + 1 << " ended by itself (status " << status << "), see "
                      << log << "\n";
            continue;
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ++kills;

        if (recovery) {
            ++recoveries;
            const RecoveryAtKill at = RecoveryState(save);
            if (at == RecoveryAtKill::Inside) ++cutRecoveries;
            if (at == RecoveryAtKill::NotBegun) ++unbegunRecoveries;
            if (!StartAndQuit(s, save, log)) {
                ++failedStarts;
                std::cerr << "killtest: the start after kill " << kills << " failed, see " << log << "\n";
            }
        }
        const JournalRead read = ReadJournal(journal);
        acknowledged += read.acknowledgedCommits;
        const nlohmann::json expected = read.acknowledged ? *read.acknowledged : verified;
        const SaveRead held = ReadSave(save);
        if (!held.opened || held.integrity != "ok") {
            ++corruptions;
            std::cerr << "killtest: kill " << kills << " after " << wait << " s: the save is damaged ("
                      << held.integrity << ")\n";
            // Start the next run afresh, keeping the damaged file for a look.
            fs::rename(save, save + ".damaged-" + std::to_string(kills));
            verified = nlohmann::json::object();
            continue;
        }
        // The commit under way at the kill may have reached the disk, or not.
        if (held.values == expected || (read.pending && held.values == *read.pending)) {
            verified = held.values;
            continue;
        }
        const int missing = LostWrites(expected, held.values);
        if (missing > 0)
            lost += missing;
        else
            ++unexpected;
        std::cerr << "killtest: kill " << kills << " after " << wait << " s: the save holds "
                  << held.values.dump() << ", acknowledged " << expected.dump() << "\n";
        verified = held.values;
    }

    // Kills inside the player's actions: the game kills itself just before or just after the commit of
    // the Nth action of one kind in its run (the first spin of a run). The save must hold the action wholly
    // or not at all: the state before it (a kill before its commit) or after it (a kill after), never a
    // purchase without its goods, a spin without its prize or its use.
    const char* kActions[] = {"spin", "spend", "win", "earn", "power-up"};
    std::map<std::string, int> intentKilled;
    int missed = 0, broken = 0;
    for (int j = 0; j < s.intentKills; ++j) {
        const std::string action = kActions[(j / 2) % 5];
        const bool after = j % 2 == 1;
        const int nth = action == "spin" ? 1 : 1 + (j / 10) % 3;
        const std::string what = action + ":" + std::to_string(nth) + (after ? "+" : "");
        fs::remove(journal);
        // Without power-ups the demo buys them (or a revive) when it is stuck.
        if (action == "spend" && fs::exists(save))
            SetSaveValues(save, {{"UNDO", 0}, {"SUGGEST", 0}, {"SHUFFLE", 0}});
        // A spin's use shows as a new time stamp: the first spin of a run starts from none (two spins
        // within one second store the same stamp).
        if (action == "spin" && fs::exists(save)) SetSaveValues(save, {{"spin_lastTime", "0"}});
        KeepOffLastLevel(save);
        if (fs::exists(save)) verified = ReadSave(save).values;
        const pid_t pid = StartGameKilledInIntent(
            s, save, journal, log, s.seed + 1000u + static_cast<unsigned>(j), what, action == "spin");
        int status = 0;
        bool ended = false;
        for (const auto started = Clock::now(); !ended && Clock::now() - started < std::chrono::seconds(90);
             std::this_thread::sleep_for(std::chrono::milliseconds(2)))
            ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        if (!ended || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL || LastIntent(journal) != action) {
            ++missed;
            std::cerr << "killtest: run " << what << " was not killed in that action ("
                      << (ended ? "status " + std::to_string(status)
                                : std::string("still running after 90 s"))
                      << ", last commit's action \"" << LastIntent(journal) << "\", see " << log << ")\n";
            continue;
        }
        ++kills;
        ++intentKilled[action];
        const JournalRead read = ReadJournal(journal);
        acknowledged += read.acknowledgedCommits;
        // Before the commit: the acknowledged state; after it: that commit's own.
        const nlohmann::json expected = read.acknowledged ? *read.acknowledged : verified;
        const nlohmann::json prior = after ? (read.previous ? *read.previous : verified) : expected;
        const SaveRead held = ReadSave(save);
        if (!held.opened || held.integrity != "ok") {
            ++corruptions;
            std::cerr << "killtest: kill in " << what << ": the save is damaged (" << held.integrity << ")\n";
            fs::rename(save, save + ".damaged-" + std::to_string(kills));
            continue;
        }
        const std::string half = BrokenPurchase(action, prior, held.values);
        if (!half.empty()) {
            ++broken;
            std::cerr << "killtest: kill in " << what << ": " << half << "\n";
        }
        if (held.values != expected) {
            const int missing = LostWrites(expected, held.values);
            if (missing > 0)
                lost += missing;
            else
                ++unexpected;
            std::cerr << "killtest: kill in " << what << ": the save holds " << held.values.dump()
                      << ", expected " << expected.dump() << "\n";
        }
    }
    std::string byAction;
    for (const auto& [action, n] : intentKilled)
        byAction += (byAction.empty() ? "" : ", ") + action + " " + std::to_string(n);

    std::cout << "killtest: " << kills << " kills, " << acknowledged << " acknowledged commits, "
              << corruptions << " corruptions, " << lost << " lost writes, " << unexpected
              << " unexpected saves, " << failedStarts
              << " runs that ended by themselves or failed to start, " << recoveries
              << " recoveries of a damaged save (killed inside " << cutRecoveries << ", before "
              << unbegunRecoveries << ", after " << recoveries - cutRecoveries - unbegunRecoveries << "), "
              << intentKilled.size() << " kinds of player's action killed at their commit (" << byAction
              << "; " << s.intentKills - missed << " of " << s.intentKills << " intent kills, " << broken
              << " half-made purchases)\n";
    const bool ok = corruptions == 0 && lost == 0 && unexpected == 0 && failedStarts == 0 &&
                    acknowledged > 0 && missed == 0 && broken == 0;
    if (ok) fs::remove_all(dir);
    return ok ? 0 : 1;
}
