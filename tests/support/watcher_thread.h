#pragma once
// Windows only. GoogleTest starts a thread that watches a thread for its
// thread-local data the first time that thread uses it (a SCOPED_TRACE),
// which may be the very last thing a test does. Wine ends a process badly
// while one of its threads is still starting: the new thread dies of a
// signal inside Wine, and a test that passed fails with a crash.
//
// So the test main starts the main thread's watcher at once and waits until
// it runs; a later SCOPED_TRACE on the main thread starts none.

namespace fielddef::testing {

void startMainThreadWatcher();

} // namespace fielddef::testing
