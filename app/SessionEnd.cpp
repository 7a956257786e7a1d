#include "SessionEnd.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace kelbrin {
namespace {

// The write end of the pipe the signal handler reports through; a signal handler
// may do no more than write() to it.
int terminateWriteEnd = -1;

void OnTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(terminateWriteEnd, &byte, 1);
}

}  // namespace

void EndLoopOnTerminate(QCoreApplication& application) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  terminateWriteEnd = ends[0];
  auto* notifier = new QSocketNotifier(ends[1], QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, &application, [] { QCoreApplication::quit(); });
  struct sigaction action = {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace kelbrin
