#include "tests/support/TestServer.h"

#include "tests/support/TestSupport.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Built with AddressSanitizer: GCC says so by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define KESTROVA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROVA_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// The server's end of SIGCHLD: a byte written for each, read by its loop.
int g_childEnded[2] = {-1, -1};

void noteChildEnded(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(g_childEnded[1], &byte, 1);
    errno = saved;
}

bool sendAll(int fd, const void* data, size_t size) {
    return send(fd, data, size, MSG_NOSIGNAL) == ssize_t(size);
}

// The caller runs as this server's user, as the tests' own launcher does: another user could otherwise
// have tests run in this user's name, with an environment of its choosing.
bool callerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

struct Request {
    std::string cwd;
    std::vector<std::string> args;
    std::vector<std::string> env;
    int streams[3] = {-1, -1, -1};
};

void closeStreams(Request& request) {
    for (int& fd : request.streams) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

// Reads the request of a connection just accepted; false (its streams closed) if it is not one.
bool readRequest(int fd, Request& request) {
    std::vector<char> data(testserver::kMaxRequest);
    alignas(cmsghdr) char control[CMSG_SPACE(3 * sizeof(int))];
    iovec part{data.data(), data.size()};
    msghdr message = testserver::messageOf(part, control, sizeof control);
    const ssize_t n = recvmsg(fd, &message, MSG_CMSG_CLOEXEC);
    if (n <= 0)
        return false;
    size_t passed = 0;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count; ++i) {
            int received;
            std::memcpy(&received, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
            if (passed < 3)
                request.streams[passed++] = received;
            else
                close(received);
        }
    }
    if (passed != 3 || (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC))) {
        closeStreams(request);
        return false;
    }
    std::vector<std::string> words;
    for (size_t at = 0; at < size_t(n);) {
        const void* end = std::memchr(data.data() + at, '\0', size_t(n) - at);
        if (!end)
            break;
        const size_t length = size_t(static_cast<const char*>(end) - (data.data() + at));
        words.emplace_back(data.data() + at, length);
        at += length + 1;
    }
    char* last = nullptr;
    const unsigned long argc = words.size() >= 2 ? std::strtoul(words[1].c_str(), &last, 10) : 0;
    if (words.size() < 2 || !last || *last || argc == 0 || argc > words.size() - 2) {
        closeStreams(request);
        return false;
    }
    request.cwd = words[0];
    request.args.assign(words.begin() + 2, words.begin() + 2 + long(argc));
    request.env.assign(words.begin() + 2 + long(argc), words.end());
    return true;
}

// The Qt application every test's process takes over, started once in the server (null: each test's
// process starts its own), and its wake-up descriptors (eventfd), each test's own once it is forked.
TestApplication* g_application = nullptr;
std::vector<int> g_wakeUps;

// The descriptors open in this process besides its standard streams.
std::vector<int> openDescriptors() {
    std::vector<int> fds;
    if (DIR* dir = opendir("/proc/self/fd")) {
        const int own = dirfd(dir);
        while (const dirent* e = readdir(dir))
            if (const int fd = std::atoi(e->d_name); fd > 2 && fd != own)
                fds.push_back(fd);
        closedir(dir);
    }
    return fds;
}

// How many threads this process runs.
int threads() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(dir))
            count += e->d_name[0] != '.';
        closedir(dir);
    }
    return count;
}

bool isEventFd(int fd) {
    char target[64] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    return n > 0 && std::strcmp(target, "anon_inode:[eventfd]") == 0;
}

// Starts the test application in the server, as each test's process would, and has it lay out and draw
// a line box and the program's font in Chinese and figures once: the fonts' configuration, the faces
// and the style, which a test's process would otherwise load afresh for its first window. Kept only
// where a forked process can take it over whole: one thread, and nothing open but its event loop's
// wake-ups, which each test's process replaces with its own (a wake-up shared with the other tests would
// wake, or leave asleep, the wrong process).
[[maybe_unused]] void startApplication(char* program) {
    const std::vector<int> before = openDescriptors();
    static int qtArgc = 1;
    static char* qtArgv[] = {program, nullptr};
    g_application = new TestApplication(qtArgc, qtArgv);
    {
        QImage page(400, 60, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&page);
        painter.setFont(QApplication::font());
        painter.drawText(4, 40, QStringLiteral(u"进账单 出票人全称 人民币（大写） 0123456789 ABCabc ￥.,"));
        QLineEdit box;
        box.setText(QStringLiteral(u"出票人 123"));
        box.grab();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    bool whole = threads() == 1;
    for (const int fd : openDescriptors()) {
        if (std::find(before.begin(), before.end(), fd) != before.end())
            continue;
        if (isEventFd(fd))
            g_wakeUps.push_back(fd);
        else
            whole = false;
    }
    if (!whole) {
        delete g_application;
        g_application = nullptr;
        g_wakeUps.clear();
    }
}

// In a test's process: its own wake-ups in place of the server's, at the same descriptors, each set as
// if woken once (a wake-up then finds nothing to do); the environment as the application's start sets it.
void takeOverApplication() {
    for (const int fd : g_wakeUps) {
        const int flags = fcntl(fd, F_GETFL);
        const int own = eventfd(1, EFD_CLOEXEC | (flags & O_NONBLOCK ? EFD_NONBLOCK : 0));
        if (own >= 0 && own != fd) {
            dup3(own, fd, O_CLOEXEC);
            close(own);
        }
    }
    prepareTestEnvironment();
}

// Closes every descriptor from `from` on but the application's wake-ups.
void closeAllBut(unsigned from) {
    std::vector<int> kept = g_wakeUps;
    std::sort(kept.begin(), kept.end());
    for (const int fd : kept) {
        if (unsigned(fd) > from)
            close_range(from, unsigned(fd) - 1, 0);
        from = std::max(from, unsigned(fd) + 1);
    }
    close_range(from, ~0u, 0);
}

// In the test's process: takes over the caller's streams, folder and environment, and runs what the
// arguments ask as the program's main would.
int runRequest(Request& request) {
    signal(SIGCHLD, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int i = 0; i < 3; ++i)
        dup2(request.streams[i], i);
    // Nothing of the server stays open but the application's wake-ups: not its socket, the connections of
    // the other tests, their streams.
    closeAllBut(3);
    if (chdir(request.cwd.c_str()) != 0) {
        std::fprintf(stderr, "The test cannot work in %s: %s\n", request.cwd.c_str(), std::strerror(errno));
        return 1;
    }
    clearenv();
    for (const std::string& entry : request.env) {
        const size_t equals = entry.find('=');
        if (equals != std::string::npos && equals > 0)
            setenv(entry.substr(0, equals).c_str(), entry.c_str() + equals + 1, 1);
    }
    // The arguments live as long as the process, as a program's own do (past its static objects' end).
    static std::vector<char*>& argv = *new std::vector<char*>;
    for (const std::string& arg : request.args)
        argv.push_back(strdup(arg.c_str()));
    argv.push_back(nullptr);
    int argc = int(argv.size()) - 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--gtest_filter=", 0) == 0) {
            GTEST_FLAG_SET(filter, arg.substr(std::strlen("--gtest_filter=")));
        } else if (arg == "--gtest_also_run_disabled_tests") {
            GTEST_FLAG_SET(also_run_disabled_tests, true);
        } else if (arg == "--gtest_list_tests") {
            GTEST_FLAG_SET(list_tests, true);
        } else {
            std::fprintf(stderr, "The tests' server does not take the argument %s\n", arg.c_str());
            return 1;
        }
    }
    if (g_application) {
        takeOverApplication();
        const int result = RUN_ALL_TESTS();
        // Gone before the program's static objects, as a program's own application is.
        delete g_application;
        return result;
    }
    int qtArgc = 1;
    TestApplication app(qtArgc, argv.data());
    return RUN_ALL_TESTS();
}

} // namespace

int serveTests(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const std::string name = argv[2];
    const pid_t caller = pid_t(std::strtol(argv[3], nullptr, 10));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.empty() || name.size() + 1 > sizeof address.sun_path)
        return 2;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    const int server = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    // Another server took the name first: it serves these tests.
    if (server < 0 || bind(server, reinterpret_cast<sockaddr*>(&address), length) != 0)
        return 0;
    int one = 1;
    char* programOnly[] = {argv[0], nullptr};
    ::testing::InitGoogleTest(&one, programOnly);
    if (pipe2(g_childEnded, O_CLOEXEC | O_NONBLOCK) != 0 || listen(server, 512) != 0)
        return 1;
#ifndef KESTROVA_ADDRESS_SANITIZER
    // (Under AddressSanitizer each entry starts its own: an entry that ends by exit() would leave what
    // fontconfig keeps for the application's fonts out of the leak checker's reach, as in any program that
    // exits with its windows drawn; the sanitizers' runs start every entry's program afresh anyway.)
    startApplication(argv[0]);
#endif
    struct sigaction onChild{};
    onChild.sa_handler = noteChildEnded;
    onChild.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigemptyset(&onChild.sa_mask);
    sigaction(SIGCHLD, &onChild, nullptr);

    std::map<pid_t, int> running; // each test's process, and its caller's connection
    auto lastSeen = std::chrono::steady_clock::now();
    const auto idleLimit = std::chrono::seconds(60);
    for (;;) {
        std::vector<pollfd> watched{{server, POLLIN, 0}, {g_childEnded[0], POLLIN, 0}};
        for (const auto& [pid, fd] : running)
            watched.push_back({fd, POLLIN, 0});
        const int ready = poll(watched.data(), watched.size(), 1000);
        if (ready < 0 && errno != EINTR)
            break;
        // The tests' run has ended (or was stopped): what still runs of it is stopped with it.
        if (caller > 0 && kill(caller, 0) != 0 && errno == ESRCH)
            break;
        if (ready <= 0) {
            if (running.empty() && std::chrono::steady_clock::now() - lastSeen > idleLimit)
                break;
            continue;
        }
        lastSeen = std::chrono::steady_clock::now();
        if (watched[1].revents) {
            char drained[64];
            while (read(g_childEnded[0], drained, sizeof drained) > 0) {
            }
            int status = 0;
            pid_t ended;
            while ((ended = waitpid(-1, &status, WNOHANG)) > 0) {
                const auto it = running.find(ended);
                if (it == running.end())
                    continue;
                sendAll(it->second, &status, sizeof status);
                close(it->second);
                running.erase(it);
            }
        }
        // A caller gone before its test ended was stopped: so is its test, with what it started.
        for (size_t i = 2; i < watched.size(); ++i) {
            if (!watched[i].revents)
                continue;
            for (const auto& [pid, fd] : running) {
                if (fd == watched[i].fd)
                    kill(-pid, SIGKILL);
            }
        }
        if (!(watched[0].revents & POLLIN))
            continue;
        const int connection = accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        Request request;
        if (!callerIsThisUser(connection) || !readRequest(connection, request)) {
            close(connection);
            continue;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            setpgid(0, 0);
            return runRequest(request);
        }
        closeStreams(request);
        if (pid < 0) {
            close(connection);
            continue;
        }
        // (Set here too, so that a kill of the group cannot come before the process has made it.)
        setpgid(pid, pid);
        if (!sendAll(connection, &testserver::kStarted, 1)) {
            kill(-pid, SIGKILL);
        }
        running.emplace(pid, connection);
    }
    for (const auto& [pid, fd] : running)
        kill(-pid, SIGKILL);
    return 0;
}
