#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>

// Every game runs in a process of its own, so a restart is a real one and a crash is only a finding. The
// process that starts others must have neither a Driver nor an open store.

// The child fails if `work` throws, and prints why.
pid_t StartChild(const std::function<void()>& work);

// Waits for its end.
bool Succeeds(pid_t child);

// Waits for the end of a child that was sent SIGKILL, and throws if it ended by itself before that.
void AwaitKilled(pid_t child);

// Runs the tasks from 0 to `count`, each in a child, `jobs` at once. Returns how many failed.
int RunTasks(int count, int jobs, const std::function<void(int task)>& task);

// A number that children share with the process that made it.
std::atomic<int>& SharedCounter();
