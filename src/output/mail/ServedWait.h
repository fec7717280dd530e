#pragma once
// A blocking call that may take long (a mail server's answer, a person answering the keyring's
// own prompt) made without freezing the window: on the GUI thread it runs on a thread of its own
// while this thread keeps painting and serving its timers; user input waits meanwhile, so nothing
// is started twice. On any other thread it runs directly.
#include <functional>

void Run_Serving_Events(const std::function<void()>& work);
