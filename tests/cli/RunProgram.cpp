/*
 * Starts a program with its standard streams redirected to pipes or files, feeds it the given
 * input and collects its output until it ends. The pipes are made first, then the list of file
 * actions the child carries out, then the merged environment, and after the spawn the parent drops
 * the child's pipe ends. Exchange then moves data in both directions, and only when its pipes are
 * closed is the child waited for. A descriptor of -1 marks an end that is not in use, here and in
 * Exchange alike.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string_view>

// POSIX has the program declare this variable itself.
extern char** environ;

namespace kelbrin::testing {
namespace {

// Inherited entries come first, without those whose name occurs in extra, and then all of extra.
// With "LC_ALL=C" given, an inherited "LC_ALL=hu_HU" is dropped, so the child does not get two
// entries of one name.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const std::string& e : extra) replaced = replaced || e.substr(0, e.find('=')) == name;
    if (!replaced) merged.push_back(text);
  }
  merged.insert(merged.end(), extra.begin(), extra.end());
  return merged;
}

// The pointers lead into the strings, which must outlive them unchanged. The null at the end is
// how posix_spawn finds the end of argv and envp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Both parameters are references: the -1 makes poll and the loop in Exchange pass over the entry,
// and the count ends that loop.
void CloseInto(int& fd, int& open) {
  close(fd);
  fd = -1;
  --open;
}

// Feeds the input and reads the output pipes until all are closed, so that
// no pipe can fill up and block either side. A descriptor of -1 is not used.
void Exchange(int inFd, std::string_view input, int outFd, int errFd, ProgramResult& result) {
  pollfd fds[3] = {{inFd, POLLOUT, 0}, {outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[3] = {nullptr, &result.out, &result.err};
  int open = 0;
  for (const pollfd& p : fds) open += p.fd >= 0;
  // With nothing to write, the end is closed at once, or a program reading its standard input
  // would wait for an end that never comes.
  if (inFd >= 0 && input.empty()) CloseInto(fds[0].fd, open);
  char buffer[65536];
  while (open > 0) {
    if (poll(fds, 3, -1) < 0) throw std::runtime_error("poll failed");
    // Any event counts, not just POLLOUT: when the reader is gone poll may report POLLERR, and the
    // write then fails and closes this end.
    if (fds[0].fd >= 0 && fds[0].revents != 0) {
      const ssize_t n = write(fds[0].fd, input.data(), input.size());
      // A program that stops reading early closes its end: EPIPE.
      if (n > 0) input.remove_prefix(static_cast<size_t>(n));
      if (n <= 0 || input.empty()) CloseInto(fds[0].fd, open);
    }
    for (int i = 1; i < 3; ++i) {
      // At the end of output poll can report POLLHUP without POLLIN. The read then returns 0 and
      // the pipe is closed below.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0)
        sinks[i]->append(buffer, static_cast<size_t>(n));
      else
        CloseInto(fds[i].fd, open);
    }
  }
}

}  // namespace

ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args, const ProgramSetup& setup) {
  // Holds for the whole process and stays in force after the return. Without it, writing to a
  // program that has stopped reading would kill the tests.
  std::signal(SIGPIPE, SIG_IGN);
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe(inPipe) != 0 || pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
  // A blocking write of a long input would wait until all of it was taken, while the program could
  // itself be stuck on a full output pipe that nobody is reading.
  fcntl(inPipe[1], F_SETFL, O_NONBLOCK);
  // With the read end gone before the program starts, its first write to standard output fails.
  // The -1 keeps the closed descriptor out of the file actions and out of Exchange.
  if (setup.outputClosed) {
    close(outPipe[0]);
    outPipe[0] = -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (setup.inputPath.empty())
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, setup.inputPath.c_str(), O_RDONLY, 0);
  if (setup.outputPath.empty())
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, setup.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
  // The actions run in the order they were added, so these closes come after the duplications. A
  // child that kept inPipe[1] would hold its own input open and never see its end.
  for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
    if (fd >= 0) posix_spawn_file_actions_addclose(&actions, fd);

  std::vector<std::string> argv = {path};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp = MergedEnvironment(setup.environment);
  // This process ignores SIGPIPE; the program must start with the default, as from a shell.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid;
  // The two temporary vectors live until the end of this full expression, so they last through the
  // call. posix_spawn returns the error number instead of setting errno, which is why strerror
  // gets this value below.
  const int spawned =
      posix_spawn(&pid, path.c_str(), &actions, &attributes, Pointers(argv).data(), Pointers(envp).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held the write ends, the output pipes would never report their end and
  // Exchange would not return.
  for (int fd : {inPipe[0], outPipe[1], errPipe[1]}) close(fd);
  if (!setup.outputPath.empty()) {
    close(outPipe[0]);
    outPipe[0] = -1;
  }
  if (spawned != 0) throw std::runtime_error("cannot start " + path + ": " + std::strerror(spawned));

  ProgramResult result;
  // Has to come before waitpid: a program blocked on a full pipe would never exit if nobody read
  // from it.
  Exchange(inPipe[1], setup.input, outPipe[0], errPipe[0], result);
  int status = 0;
  waitpid(pid, &status, 0);
  // A program ended by a signal leaves exitStatus at its initial -1.
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  return result;
}

ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment) {
  return RunProgram(path, args, ProgramSetup{.environment = environment});
}

}  // namespace kelbrin::testing
