// How CTest starts each test's entry: `test_launcher <test program> <its arguments>...`. The entry is run by
// the program's server (tests/support/TestServer.h), started here when none answers yet, in a process
// forked from the program already loaded; where no server can take it (the arguments are not a test's
// entry's, KESTROVA_TEST_SERVER=off, the server does not start), the program is started here as before.
// Either way the entry's output, exit status or signal are the program's own.
//
// A server serves the callers of one program file as it stands (a rebuilt program has a server of its
// own), of one run of CTest (this process's parent; the server ends with it), one working folder and one
// environment: the socket's name is made of all of them.

#include "tests/support/TestServer.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

[[noreturn]] void runItself(char** programAndArgs) {
    execv(programAndArgs[0], programAndArgs);
    std::fprintf(stderr, "Cannot start %s: %s\n", programAndArgs[0], std::strerror(errno));
    _exit(127);
}

// What CTest passes a test's entry, or its listing of the tests: a server runs nothing else.
bool servable(int argc, char** args) {
    for (int i = 0; i < argc; ++i) {
        const std::string arg = args[i];
        if (arg.rfind("--gtest_filter=", 0) != 0 && arg != "--gtest_also_run_disabled_tests" &&
            arg != "--gtest_list_tests")
            return false;
    }
    return true;
}

struct Fnv {
    std::uint64_t value = 14695981039346656037ull;
    void add(const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            value ^= static_cast<const unsigned char*>(data)[i];
            value *= 1099511628211ull;
        }
    }
    void add(const std::string& s) { add(s.c_str(), s.size() + 1); }
    template <typename T> void addValue(T v) { add(&v, sizeof v); }
};

std::string workingFolder() {
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// The socket's name, or empty where the program cannot be read.
std::string socketName(const char* program, const std::string& cwd, const std::vector<std::string>& env) {
    char* real = realpath(program, nullptr);
    struct stat file {};
    if (!real || stat(real, &file) != 0) {
        std::free(real);
        return {};
    }
    Fnv hash;
    hash.add(std::string(real));
    std::free(real);
    hash.addValue(file.st_dev);
    hash.addValue(file.st_ino);
    hash.addValue(file.st_size);
    hash.addValue(file.st_mtim.tv_sec);
    hash.addValue(file.st_mtim.tv_nsec);
    hash.addValue(getppid());
    hash.addValue(getuid());
    hash.add(cwd);
    std::vector<std::string> sorted = env;
    std::sort(sorted.begin(), sorted.end());
    for (const std::string& entry : sorted)
        hash.add(entry);
    char name[64];
    std::snprintf(name, sizeof name, "kestrova-tests-%u-%016llx", unsigned(getuid()),
                  static_cast<unsigned long long>(hash.value));
    return name;
}

sockaddr_un addressOf(const std::string& name, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), std::min(name.size(), sizeof address.sun_path - 1));
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

// A connection to the server of that name, run by this user; -1 where none answers.
int connectTo(const std::string& name) {
    socklen_t length;
    const sockaddr_un address = addressOf(name, length);
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    ucred peer{};
    socklen_t size = sizeof peer;
    // (A name in the abstract namespace can be taken by anyone: the tests' streams and environment go to a
    // server of this user's only.)
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) {
        close(fd);
        return -1;
    }
    return fd;
}

// Starts the program as the server of that name, out of this process's group and session, holding none of
// CTest's streams, so that CTest neither waits for it nor stops it with an entry.
void startServer(const char* program, const std::string& name, pid_t run) {
    const std::string runText = std::to_string(run);
    const pid_t first = fork();
    if (first < 0)
        return;
    if (first == 0) {
        setsid();
        if (fork() != 0)
            _exit(0);
        const int null = open("/dev/null", O_RDWR);
        for (int i = 0; i < 3; ++i)
            dup2(null, i);
        close_range(3, ~0u, 0);
        execl(program, program, testserver::kServeOption, name.c_str(), runText.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status;
    waitpid(first, &status, 0);
}

bool readAll(int fd, void* data, size_t size) {
    return recv(fd, data, size, MSG_WAITALL) == ssize_t(size);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: test_launcher <test program> [arguments]...\n");
        return 2;
    }
    char** programAndArgs = argv + 1;
    const char* off = std::getenv("KESTROVA_TEST_SERVER");
    if ((off && std::strcmp(off, "off") == 0) || !servable(argc - 2, argv + 2))
        runItself(programAndArgs);
    const std::string cwd = workingFolder();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    const std::string name = cwd.empty() ? std::string() : socketName(programAndArgs[0], cwd, env);
    if (name.empty())
        runItself(programAndArgs);

    int fd = connectTo(name);
    if (fd < 0) {
        // The server's run is CTest's: it ends with this process's parent.
        startServer(programAndArgs[0], name, getppid());
        // It answers once it has listed its tests: a tenth of a second for the largest program, more on a
        // loaded machine.
        for (int waited = 0; fd < 0 && waited < 5000; waited += 5) {
            const timespec pause{0, 5'000'000};
            nanosleep(&pause, nullptr);
            fd = connectTo(name);
        }
        if (fd < 0)
            runItself(programAndArgs);
    }

    std::string request = cwd + '\0' + std::to_string(argc - 1) + '\0';
    for (int i = 1; i < argc; ++i)
        request += std::string(argv[i]) + '\0';
    for (const std::string& entry : env)
        request += entry + '\0';
    if (request.size() > testserver::kMaxRequest)
        runItself(programAndArgs);
    const int streams[3] = {0, 1, 2};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof streams)] = {};
    iovec part{request.data(), request.size()};
    msghdr message = testserver::messageOf(part, control, sizeof control);
    cmsghdr* c = CMSG_FIRSTHDR(&message);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof streams);
    std::memcpy(CMSG_DATA(c), streams, sizeof streams);
    char started = 0;
    // Refused or not started: nothing of the test has run, and the program runs it here.
    if (sendmsg(fd, &message, MSG_NOSIGNAL) != ssize_t(request.size()) || !readAll(fd, &started, 1) ||
        started != testserver::kStarted) {
        close(fd);
        runItself(programAndArgs);
    }
    int status = 0;
    if (!readAll(fd, &status, sizeof status)) {
        std::fprintf(stderr, "The tests' server of %s ended before the test did\n", programAndArgs[0]);
        return 1;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        // Ended as the test's process was, so that CTest tells the signal.
        const int sig = WTERMSIG(status);
        signal(sig, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, sig);
        sigprocmask(SIG_UNBLOCK, &only, nullptr);
        raise(sig);
        return 128 + sig;
    }
    return 1;
}
