// Measures how long a program takes to show its window on an X display.
//
//   startup_probe [--timeout SECONDS] [--settle MS] [--child-log FILE] [--size]
//                 [--instructions] [--threads] [--end-signal N] PROGRAM [ARGS...]
//   startup_probe --can-count-instructions
//
// Starts PROGRAM, watches the display for its top-level window and prints one
// line: milliseconds from start until the window is mapped, milliseconds until
// its first frame has been drawn into it, and the program's peak resident
// memory in KiB (read --settle MS after the first frame; at once by default),
// followed with --instructions by the user-space instructions the program and
// its threads executed up to the first frame (a hardware counter; the second
// form says by its status whether this machine has one), with --size by the
// window's client size as WIDTHxHEIGHT, and with --threads by the time of
// each of the program's threads as N:ON/WAIT (N the thread's id less the
// program's, ON the milliseconds it ran, WAIT those it waited for a
// processor). The program is stopped at its first frame and then killed, or
// with --end-signal sent signal N and waited for (so that a wrapper such as
// callgrind can write its results). The first frame is the first DAMAGE
// report on the window after it was mapped: Qt windows have no server
// background, so the first damage is the program's own first flush.
//
// Whatever the program started is ended with it, also what left its process
// group or was handed to init, such as a session bus it launched for itself:
// the probe is the subreaper of everything below it.
//
// A window manager reparents the window into a frame of its own, so map and
// damage are watched on the client window itself, which is told apart from
// the frame by its _NET_WM_PID (or, lacking one, by not being a frame). The
// window may belong to a process that PROGRAM started, as when PROGRAM is a
// wrapper like perf or strace; its memory is then the one reported.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <fcntl.h>
#include <linux/perf_event.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

pid_t childPid = 0;  // the program's process group, while it runs
volatile sig_atomic_t interruptedBy = 0;

// Noted here and acted on in the main loop, which ends everything below the
// probe before it exits: that is no work for a signal handler.
void noteInterruption(int signal)
{
    interruptedBy = signal;
}

// The processes whose parent is this probe: what it started, and, as their
// subreaper, whatever they left behind when they ended or detached.
std::vector<pid_t> ownChildren()
{
    std::vector<pid_t> children;
    const long self = long(getpid());
    DIR *proc = opendir("/proc");
    if (!proc)
        return children;
    while (const dirent *entry = readdir(proc)) {
        const long pid = std::strtol(entry->d_name, nullptr, 10);
        if (pid <= 0)
            continue;
        std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("PPid:", 0) == 0) {
                if (std::strtol(line.c_str() + 5, nullptr, 10) == self)
                    children.push_back(pid_t(pid));
                break;
            }
    }
    closedir(proc);
    return children;
}

// Ends the program's process group and every process below the probe,
// level by level: an ended process's children come up to the probe.
void endEverything()
{
    if (childPid > 0)
        kill(-childPid, SIGKILL);
    for (int round = 0; round < 50; ++round) {
        const std::vector<pid_t> children = ownChildren();
        if (children.empty())
            break;
        for (const pid_t child : children)
            kill(child, SIGKILL);
        for (const pid_t child : children)
            waitpid(child, nullptr, 0);
    }
    childPid = 0;
}

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    endEverything();
    std::exit(1);
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *raw)
{
    return Reply<T>(raw, &std::free);
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    auto answer = reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The _NET_WM_PID of a window, or -1 when it has none.
long windowPid(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    auto answer = reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!answer || answer->format != 32 || xcb_get_property_value_length(answer.get()) != 4)
        return -1;
    return long(*static_cast<const uint32_t *>(xcb_get_property_value(answer.get())));
}

// Whether process `pid` is `ancestor` or was started by it, directly or not
// (a program run under a wrapper such as perf or strace).
bool descendsFrom(long pid, pid_t ancestor)
{
    for (int depth = 0; pid > 1 && depth < 16; ++depth) {
        if (pid == long(ancestor))
            return true;
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        long parent = 0;
        while (std::getline(status, line))
            if (line.rfind("PPid:", 0) == 0)
                parent = std::strtol(line.c_str() + 5, nullptr, 10);
        pid = parent;
    }
    return false;
}

// VmHWM, the peak resident set size, in KiB; -1 when it cannot be read.
long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// " tid:on-CPU-ms/waiting-ms,..." for each thread of the program, from the
// scheduler's own accounts, so that a frame's time can be told apart into
// work on the window's thread, work elsewhere and waiting.
std::string threadTimes(pid_t pid)
{
    std::string result;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *directory = opendir(tasks.c_str());
    if (!directory)
        return " ?";
    std::vector<std::pair<long, std::string>> threads;
    while (const dirent *entry = readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0, waiting = 0;
        if (!(schedstat >> onCpu >> waiting))
            continue;
        char figures[64];
        std::snprintf(figures, sizeof figures, "%.1f/%.1f", onCpu / 1e6, waiting / 1e6);
        threads.emplace_back(std::strtol(entry->d_name, nullptr, 10), figures);
    }
    closedir(directory);
    std::sort(threads.begin(), threads.end());
    for (const auto &[tid, figures] : threads) {
        result += result.empty() ? ' ' : ',';
        result += std::to_string(tid - pid);
        result += ':';
        result += figures;
    }
    return result;
}

struct Options {
    double timeoutSeconds = 10;
    int settleMs = 0;
    const char *childLog = nullptr;
    bool size = false;
    bool instructions = false;
    bool threads = false;
    int endSignal = 0;
    char **command = nullptr;
};

Options parse(int argc, char **argv)
{
    Options options;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string flag = argv[i];
        if (flag == "--") {
            ++i;
            break;
        }
        if (flag == "--size" || flag == "--instructions" || flag == "--threads") {
            (flag == "--size" ? options.size : flag == "--threads" ? options.threads : options.instructions) = true;
            continue;
        }
        if (i + 1 >= argc)
            fail("missing value after " + flag);
        if (flag == "--timeout")
            options.timeoutSeconds = std::atof(argv[++i]);
        else if (flag == "--settle")
            options.settleMs = std::atoi(argv[++i]);
        else if (flag == "--child-log")
            options.childLog = argv[++i];
        else if (flag == "--end-signal")
            options.endSignal = std::atoi(argv[++i]);
        else
            fail("unknown option " + flag);
    }
    if (i >= argc || options.timeoutSeconds <= 0)
        fail("usage: startup_probe [--timeout SECONDS] [--settle MS] [--child-log FILE] [--size] [--instructions] "
             "[--end-signal N] PROGRAM [ARGS...]");
    options.command = argv + i;
    return options;
}

// A counter of the user-space instructions of `pid` and the threads and
// processes it starts, from its next exec on; -1 without a hardware counter.
int instructionCounter(pid_t pid)
{
    perf_event_attr attributes{};
    attributes.size = sizeof attributes;
    attributes.type = PERF_TYPE_HARDWARE;
    attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
    attributes.disabled = pid != 0;
    attributes.enable_on_exec = pid != 0;
    attributes.inherit = 1;
    attributes.exclude_kernel = 1;
    attributes.exclude_hv = 1;
    return int(syscall(SYS_perf_event_open, &attributes, pid, -1, -1, 0));
}

// Starts the command once the write end of `goAhead` is closed, so that a
// counter can be attached before it runs.
pid_t start(const Options &options, const int goAhead[2])
{
    const pid_t pid = fork();
    if (pid < 0)
        fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        close(goAhead[1]);
        char byte;
        while (read(goAhead[0], &byte, 1) < 0 && errno == EINTR) {}
        close(goAhead[0]);
        setpgid(0, 0);  // a group of its own, ended whole with what it started
        const int out = open("/dev/null", O_WRONLY);
        if (out >= 0)
            dup2(out, STDOUT_FILENO);
        if (options.childLog) {
            const int log = open(options.childLog, O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (log >= 0)
                dup2(log, STDERR_FILENO);
        }
        execvp(options.command[0], options.command);
        std::fprintf(stderr, "startup_probe: cannot run %s: %s\n", options.command[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

// The X display the probe watches: new top-level windows are reported from
// the moment it is opened, before the program starts.
struct Display {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;
    uint8_t damageNotify = 0;
};

Display openDisplay()
{
    Display display;
    int screenNumber = 0;
    display.connection = xcb_connect(nullptr, &screenNumber);
    xcb_connection_t *connection = display.connection;
    if (xcb_connection_has_error(connection))
        fail("cannot open the X display (is DISPLAY set?)");
    const xcb_query_extension_reply_t *damageExtension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present)
        fail("the X server has no DAMAGE extension");
    // The server accepts DAMAGE requests only after the version handshake.
    reply(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    display.damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    display.root = screens.data->root;
    display.pidAtom = internAtom(connection, "_NET_WM_PID");

    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    auto selected = reply(xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, display.root, XCB_CW_EVENT_MASK, &rootEvents)));
    if (selected)
        fail("cannot watch the root window");
    return display;
}

// The program, started and, with --instructions, counted.
struct Program {
    pid_t pid = 0;
    int counter = -1;  // the instruction counter, or -1
    Clock::time_point started;
};

Program startProgram(const Options &options)
{
    int goAhead[2];
    if (pipe2(goAhead, O_CLOEXEC) != 0)
        fail(std::string("pipe: ") + std::strerror(errno));
    Program program;
    program.started = Clock::now();
    program.pid = start(options, goAhead);
    setpgid(program.pid, program.pid);  // also here, so that it holds before either side goes on
    childPid = program.pid;
    close(goAhead[0]);
    program.counter = options.instructions ? instructionCounter(program.pid) : -1;
    if (options.instructions && program.counter < 0)
        fail(std::string("no instruction counter here: ") + std::strerror(errno));
    close(goAhead[1]);
    return program;
}

// Follows the display's events to the program's client window and the first
// frame drawn into it.
class FirstFrameWatch {
public:
    FirstFrameWatch(const Display &display, const Program &program)
        : clientPid(program.pid), display_(display), program_(program)
    {
    }

    bool done() const { return frameMs >= 0; }
    bool hasClient() const { return client != XCB_WINDOW_NONE; }

    // Handles every event queued so far.
    void takeEvents()
    {
        while (xcb_generic_event_t *raw = xcb_poll_for_event(display_.connection))
            handle(reply(raw).get());
        for (const xcb_window_t window : mappedUnseen_)
            consider(window);
        mappedUnseen_.clear();
    }

    xcb_window_t client = XCB_WINDOW_NONE;
    pid_t clientPid = 0;  // the process that owns it, the one measured
    double mappedMs = -1;
    double frameMs = -1;

private:
    void handle(xcb_generic_event_t *event)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (created->parent == display_.root && !created->override_redirect)
                watch(created->window);
        } else if (type == XCB_REPARENT_NOTIFY) {
            const auto *moved = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
            if (candidates_.count(moved->window) && moved->parent != display_.root)
                frames_.insert(moved->parent);
        } else if (type == XCB_MAP_NOTIFY) {
            consider(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
        } else if (type == XCB_DESTROY_NOTIFY) {
            const auto *gone = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
            if (gone->window == client)
                fail("the window was destroyed before its first frame");
        } else if (type == display_.damageNotify) {
            const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            // Drawn into already: the events that tell a frame apart
            // came before this one.
            if (client == XCB_WINDOW_NONE && mappedUnseen_.count(damage->drawable))
                consider(damage->drawable);
            if (client != XCB_WINDOW_NONE && damage->drawable == client && frameMs < 0)
                frameMs = millisecondsSince(program_.started);
            xcb_damage_subtract(display_.connection, damage->damage, XCB_NONE, XCB_NONE);
        }
        // Errors (type 0) come from windows that vanished while being
        // watched, such as the manager's short-lived helpers: not ours.
    }

    // A mapped window of ours is the client; a frame never is.
    void consider(xcb_window_t window)
    {
        if (client != XCB_WINDOW_NONE || !candidates_.count(window) || frames_.count(window))
            return;
        const long owner = windowPid(display_.connection, window, display_.pidAtom);
        if (owner != -1 && !descendsFrom(owner, program_.pid))
            return;
        client = window;
        clientPid = owner != -1 ? pid_t(owner) : program_.pid;
        mappedMs = millisecondsSince(program_.started);
    }

    void watch(xcb_window_t window)
    {
        xcb_connection_t *connection = display_.connection;
        candidates_.insert(window);
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
        xcb_damage_create(connection, xcb_generate_id(connection), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // It may have been mapped, even reparented, before it was watched.
        // Whether it is a frame is known only once the events queued ahead
        // of this reply have been seen, so it is considered after them.
        auto attributes = reply(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
        if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED)
            mappedUnseen_.insert(window);
    }

    const Display &display_;
    const Program &program_;
    std::set<xcb_window_t> candidates_;    // new top-level windows, not frames
    std::set<xcb_window_t> frames_;        // windows the manager put clients into
    std::set<xcb_window_t> mappedUnseen_;  // found mapped without a MapNotify
};

// Fails when the wait cannot end well: a signal, a lost display, the program
// ended, or the time is up.
void checkStillWaiting(const Options &options, const Display &display, const Program &program,
                       const FirstFrameWatch &watch)
{
    if (interruptedBy)
        fail("interrupted by signal " + std::to_string(int(interruptedBy)));
    if (xcb_connection_has_error(display.connection))
        fail("lost the X display");
    int status = 0;
    if (waitpid(program.pid, &status, WNOHANG) == program.pid) {
        childPid = 0;
        fail(std::string(options.command[0]) + " ended before showing a window ("
             + (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                  : "signal " + std::to_string(WTERMSIG(status)))
             + ")");
    }
    if (Clock::now() >= program.started + std::chrono::duration<double>(options.timeoutSeconds)) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", options.timeoutSeconds);
        fail(std::string("no ") + (watch.hasClient() ? "frame was drawn" : "window was mapped") + " within " + seconds
             + " s");
    }
}

void waitForFirstFrame(const Options &options, const Display &display, const Program &program, FirstFrameWatch &watch)
{
    for (;;) {
        watch.takeEvents();
        if (watch.done())
            return;
        checkStillWaiting(options, display, program, watch);
        xcb_flush(display.connection);
        pollfd descriptor{xcb_get_file_descriptor(display.connection), POLLIN, 0};
        poll(&descriptor, 1, 20);  // short, so that an ended program is noticed
    }
}

// " WIDTHxHEIGHT" of the client window, or " ?".
std::string clientSize(const Display &display, xcb_window_t client)
{
    auto geometry = reply(
        xcb_get_geometry_reply(display.connection, xcb_get_geometry(display.connection, client), nullptr));
    return geometry ? " " + std::to_string(geometry->width) + "x" + std::to_string(geometry->height) : " ?";
}

// Sends the end signal and waits for the program to end, as long as the
// timeout, so that a wrapper can write its results.
void endBySignal(const Options &options, const Program &program)
{
    kill(program.pid, options.endSignal);
    const auto patience = Clock::now() + std::chrono::duration<double>(options.timeoutSeconds);
    while (waitpid(program.pid, nullptr, WNOHANG) != program.pid && Clock::now() < patience && !interruptedBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// " COUNT" of the instruction counter once every thread has ended, or "".
std::string instructionsCounted(const Program &program)
{
    if (program.counter < 0)
        return {};
    unsigned long long count = 0;
    if (read(program.counter, &count, sizeof count) != ssize_t(sizeof count))
        fail("cannot read the instruction counter");
    return " " + std::to_string(count);
}

int canCountInstructions()
{
    const int counter = instructionCounter(0);
    if (counter < 0) {
        std::fprintf(stderr, "startup_probe: no instruction counter here: %s\n", std::strerror(errno));
        return 1;
    }
    close(counter);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::string(argv[1]) == "--can-count-instructions")
        return canCountInstructions();
    const Options options = parse(argc, argv);
    // Whatever the program leaves behind becomes ours, to be ended with it.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const Display display = openDisplay();
    signal(SIGINT, noteInterruption);
    signal(SIGTERM, noteInterruption);
    signal(SIGHUP, noteInterruption);

    const Program program = startProgram(options);
    FirstFrameWatch watch(display, program);
    waitForFirstFrame(options, display, program, watch);

    // Frozen at its first frame, so that the count stops there.
    if (options.settleMs <= 0 && options.endSignal == 0)
        kill(-program.pid, SIGSTOP);
    if (options.settleMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    const long peak = peakResidentKiB(watch.clientPid);
    const std::string threads = options.threads ? threadTimes(watch.clientPid) : std::string();
    const std::string size = options.size ? clientSize(display, watch.client) : std::string();
    if (options.endSignal > 0)
        endBySignal(options, program);
    endEverything();
    xcb_disconnect(display.connection);
    if (peak < 0)
        fail("cannot read the peak memory of the program");
    const std::string instructions = instructionsCounted(program);
    std::printf("%.1f %.1f %ld%s%s%s\n", watch.mappedMs, watch.frameMs, peak, instructions.c_str(), size.c_str(),
                threads.c_str());
    return 0;
}
