#pragma once
// Logging out or shutting the system down ends the program the way closing its
// window does: the message loop stops and the process exits with status 0.

class QCoreApplication;

namespace kelbrin {

// From now on SIGTERM, the request by which a Linux session or system shutdown
// ends the processes still running, quits `application`'s message loop instead
// of killing the process. The session manager's own end-of-session protocol
// needs nothing here: the window never refuses, and Qt then quits the loop.
void EndLoopOnTerminate(QCoreApplication& application);

}  // namespace kelbrin
