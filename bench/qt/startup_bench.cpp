// Start-up, keystroke and memory of the program against a bare Qt program, run in
// turns in one go, each pinned to one processor, on whatever platform the
// environment names (QT_QPA_PLATFORM, DISPLAY). Both report through the same probe
// (src/qt/bench_probe.h); this driver only starts them and compares.
//
//   lumetra_startup_bench --lumetra build/src/qt/lumetra --bare build/bench/qt/lumetra_bare_window
//                         [--cpu 3] [--rounds 30] [--keys 20] [--label offscreen]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Microseconds on the steady clock, which no change of the system time disturbs. main subtracts a
// start taken here from the child's paint_us, so both must count from the same origin.
long long now_us()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// What one child process reported. A name can occur several times, hence the multimap; ok stays
// false until run has checked the exit status and the figures.
struct Run {
    long long started_us = 0;
    std::multimap<std::string, long long> values;
    bool ok = false;

    // Gives -1 for a name that was not reported, which lets run reject a missing paint_us with a
    // plain "> 0".
    long long first(const std::string& name) const
    {
        auto it = values.find(name);
        return it == values.end() ? -1 : it->second;
    }
    long long last(const std::string& name) const
    {
        auto [from, to] = values.equal_range(name);
        long long v = -1;
        // Equal keys keep their insertion order, so the loop ends on the latest value reported.
        for (auto it = from; it != to; ++it) v = it->second;
        return v;
    }
    std::vector<double> all(const std::string& name) const
    {
        std::vector<double> out;
        auto [from, to] = values.equal_range(name);
        for (auto it = from; it != to; ++it) out.push_back(static_cast<double>(it->second));
        return out;
    }
};

// Takes a copy because it sorts. {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5 and {5, 1, 3} gives 3; an
// empty list gives 0, which print_ratio treats as not measured.
double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Starts the program pinned to one processor, collects its standard output until the pipe closes
// and parses it into name and number pairs. Failures come back as ok == false, so the caller can
// drop the run and carry on.
Run run(const std::string& program, const std::string& cpu, const std::vector<std::string>& extra_env)
{
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Bench settings inherited from the caller's shell are dropped, so the steps of a run come
        // from extra_env alone.
        if (entry.rfind("LUMETRA_BENCH_", 0) == 0) continue;
        env_text.push_back(entry);
    }
    env_text.insert(env_text.end(), extra_env.begin(), extra_env.end());
    std::vector<char*> envp;
    // These pointers refer into env_text, which must not grow or change from here until the spawn.
    for (std::string& s : env_text) envp.push_back(s.data());
    envp.push_back(nullptr);
    // taskset sets the processor and then replaces itself with the program, so pid stays valid for
    // the kill and for the exit status below.
    std::string taskset = "taskset", dash_c = "-c", cpu_text = cpu, path = program;
    char* argv[] = {taskset.data(), dash_c.data(), cpu_text.data(), path.data(), nullptr};

    int out[2];
    Run r;
    if (pipe(out) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The platform plugins' chatter is not the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Taken just before the spawn, so the start-up figure includes taskset itself, equally for
    // both programs.
    r.started_us = now_us();
    const int spawned = posix_spawnp(&pid, "taskset", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its write end, or read would never see the end of the output and
    // each run would last until the deadline.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return r;
    }
    std::string text;
    const long long deadline = r.started_us + 30'000'000;
    char buffer[4096];
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        // Worked out anew on each pass, so the 30 seconds limit the whole run and not each read:
        // after 12 seconds, 18000 ms are left.
        const long long left_ms = (deadline - now_us()) / 1000;
        if (left_ms <= 0 || poll(&p, 1, static_cast<int>(left_ms)) <= 0) {
            kill(pid, SIGKILL);
            std::fprintf(stderr, "%s did not finish\n", program.c_str());
            break;
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    // Reaps the child on the killed path too; a killed child fails WIFEXITED below, so its run
    // does not count.
    waitpid(pid, &status, 0);
    // Parsing stops at the first pair whose second word is not a number, and anything after it is
    // ignored.
    std::istringstream lines(text);
    std::string name;
    long long value = 0;
    while (lines >> name >> value) r.values.emplace(name, value);
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && r.first("paint_us") > 0;
    if (!r.ok) std::fprintf(stderr, "%s failed (status %d)\n", program.c_str(), status);
    return r;
}

// Samples of one program over all rounds. installation_rss_kb stays empty for the bare program,
// which has no such window.
struct Figures {
    std::vector<double> startup_ms, rss_kb, key_ms, installation_rss_kb;
};

// False when a program has no figure for it: every run that would measure it failed.
bool print_ratio(const char* what, double lumetra, double bare, const char* unit, double target)
{
    if (lumetra <= 0 || bare <= 0) {
        std::printf("  %-34s no figures: nothing was measured (target <= %.2fx not judged)\n", what, target);
        return false;
    }
    const double ratio = lumetra / bare;
    std::printf("  %-34s %10.3f %-3s %10.3f %-3s  %6.3fx  (target <= %.2fx: %s)\n", what, lumetra, unit, bare, unit, ratio,
                target, ratio <= target ? "met" : "NOT met");
    // A missed target still returns true: the result tells whether there were figures, not whether
    // they were good enough.
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string lumetra, bare, cpu = "3", label = "this platform";
    int rounds = 30, keys = 20;
    // Arguments are read in pairs. An unknown flag is skipped with its value, and a last flag
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--lumetra") lumetra = value;
        else if (flag == "--bare") bare = value;
        else if (flag == "--cpu") cpu = value;
        else if (flag == "--rounds") rounds = std::stoi(value);
        else if (flag == "--keys") keys = std::stoi(value);
        else if (flag == "--label") label = value;
    }
    if (lumetra.empty() || bare.empty()) {
        std::fprintf(stderr, "usage: %s --lumetra PATH --bare PATH [--cpu N] [--rounds N] [--keys N] [--label TEXT]\n", argv[0]);
        return 2;
    }

    // A runtime folder of its own: a copy of the program already running elsewhere
    // must not take the hand-over, and the lock lives in memory as it would for a user.
    std::string folder_template = std::filesystem::exists("/dev/shm") ? "/dev/shm/lumetra-bench-XXXXXX" : "/tmp/lumetra-bench-XXXXXX";
    // mkdtemp replaces the X's in place, so from here on folder_template holds the name of the
    // real folder.
    if (!mkdtemp(folder_template.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string runtime = "XDG_RUNTIME_DIR=" + folder_template;
    const std::string exit_after_paint = "LUMETRA_BENCH_EXIT_AFTER_PAINT=1";
    const std::string key_steps = "LUMETRA_BENCH_STEPS=click start; type hite " + std::to_string(keys);
    const std::string bare_key_steps = "LUMETRA_BENCH_STEPS=type edit0 " + std::to_string(keys);
    const std::string installation_steps = "LUMETRA_BENCH_STEPS=click start; click Calc; rss";

    // Warm the caches (fonts, shared libraries) before anything counts.
    for (int i = 0; i < 3; ++i) {
        run(lumetra, cpu, {runtime, exit_after_paint});
        run(bare, cpu, {runtime, exit_after_paint});
    }

    Figures ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        // The order swaps each round, so a slow drift of the machine falls on both programs alike.
        // In round 1, turn 0 is the bare program.
        const bool ours_first = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool is_ours = (turn == 0) == ours_first;
            Figures& f = is_ours ? ours : theirs;
            const Run start = run(is_ours ? lumetra : bare, cpu, {runtime, exit_after_paint});
            if (start.ok) {
                // Microseconds to milliseconds: a start at 1000000 and a paint at 1250000 give
                // 250.
                f.startup_ms.push_back((start.first("paint_us") - start.started_us) / 1000.0);
                f.rss_kb.push_back(static_cast<double>(start.first("rss_kb")));
            }
            // Typing runs only every third round: 30 rounds give ten of them for each program, in
            // rounds 0, 3 and so on up to 27.
            if (round % 3 == 0) {
                const Run typing = run(is_ours ? lumetra : bare, cpu, {runtime, is_ours ? key_steps : bare_key_steps});
                for (double us : typing.all("key_us")) f.key_ms.push_back(us / 1000.0);
                if (is_ours) {
                    const Run installation = run(lumetra, cpu, {runtime, installation_steps});
                    // The script ends with its rss step, so the last reading is the one taken with
                    // the installation window open.
                    if (installation.ok) f.installation_rss_kb.push_back(static_cast<double>(installation.last("rss_kb")));
                }
            }
        }
    }
    std::filesystem::remove_all(folder_template);

    std::printf("%s: %d rounds, %d keys a typing run, pinned to processor %s (medians: program, bare Qt program, ratio)\n",
                label.c_str(), rounds, keys, cpu.c_str());
    bool measured = print_ratio("start-up to first paint", median(ours.startup_ms), median(theirs.startup_ms), "ms", 1.2);
    // &= does not short-circuit, so the remaining rows are printed even after one without figures.
    measured &= print_ratio("typed character to box repainted", median(ours.key_ms), median(theirs.key_ms), "ms", 1.5);
    measured &= print_ratio("resident memory after start-up", median(ours.rss_kb) / 1024, median(theirs.rss_kb) / 1024, "MiB", 1.15);
    // Compared with the bare program's start-up memory, as there is no bare counterpart to this
    // window.
    measured &=
        print_ratio("  with the installation window", median(ours.installation_rss_kb) / 1024, median(theirs.rss_kb) / 1024, "MiB", 1.25);
    if (!measured) {
        std::fprintf(stderr, "%s: some figures were not measured; the failed runs are named above\n", label.c_str());
        return 1;
    }
    return 0;
}
