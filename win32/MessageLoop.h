#pragma once
// The message loop: the window's keys are decided before TranslateMessage.

#include <windows.h>

#include "Unit1.h"

namespace kelbrin {

// Handles one message taken from the queue.
void ProcessMessage(TForm1& form, const MSG& message);

// Takes and handles messages until the quit request; returns its exit code.
int RunMessageLoop(TForm1& form);

}  // namespace kelbrin
