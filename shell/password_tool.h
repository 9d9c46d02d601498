#pragma once
// The teacher's password options of the program's command line, which work without a display:
// --set-password asks for the new password twice (not echoed on a terminal) and stores its
// hash; --clear-password brings back the empty password. Each says plainly what it did, or why
// it did not, and returns the process's exit status: 0 when the setting was stored and read
// back, 1 otherwise. Both need the application's organisation and name set.

#include <cstdio>

namespace shell {

// Reads the two entries from `in`; prompts and messages go to `messages`.
int SetPasswordCommand(std::FILE* in, std::FILE* messages);

int ClearPasswordCommand(std::FILE* messages);

}  // namespace shell
