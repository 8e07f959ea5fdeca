#pragma once

#include <cstddef>
#include <sys/socket.h>

// A test program's server: the program loaded once, its tests registered once, its Qt application
// started once, and every test CTest asks of it run in a process forked from it, so that a test's entry
// does not pay for starting the program again (loading and relocating its libraries, listing its
// thousands of tests, which was a third of what a short test's entry cost) nor for its application's
// start (the fonts' configuration and faces, the style, read again by every short test).
//
// CTest starts each entry through tests/launcher/test_launcher.cpp, which starts the server of that
// program when none answers and hands the entry to it: its arguments, its working folder, its whole
// environment and its standard input and outputs. A server serves one environment and one folder (its
// socket's name is made of them, with the program's), the ones its application was started with, so the
// forked process, which takes them over, runs as the program started afresh with them would. The
// application holds no thread and nothing open but its event loop's wake-ups, which each test's process
// replaces with its own; where it would hold more, the server gives it up and each test's process starts
// its own.
//
// The request is one message on a local socket (a sequenced-packet socket, so that it arrives whole),
// with the caller's three standard streams passed along: the working folder, the number of arguments,
// the arguments (the program's path first), then the environment, each ended by a NUL. The server
// answers kStarted once the test's process runs, then its wait status (four bytes) once it has ended.
// A caller whose connection closes has been stopped (CTest's time limit): its test's process group is
// killed.

namespace testserver {

// The program's first argument that makes it the server: `<program> --serve-tests <socket name> <pid>`,
// where the name is the socket's in the abstract namespace, and the pid the process whose tests it
// serves (CTest's): it ends once that process has.
inline constexpr const char kServeOption[] = "--serve-tests";
// The largest request a server reads.
inline constexpr unsigned kMaxRequest = 1u << 17;
// Said once the test's process has started; a server that cannot start it closes the connection
// without a word, and the caller starts the program itself.
inline constexpr char kStarted = 'S';

// A message of the one part given, with the room given for what goes with it (the streams passed).
inline msghdr messageOf(iovec& part, void* control, std::size_t controlSize) {
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = controlSize;
    return message;
}

} // namespace testserver

// Serves the tests of this program (argv as above); returns in the server once it ends, or in a test's
// process with what its tests gave, which main returns.
int serveTests(int argc, char** argv);
