// One pointer per thread in the system's own thread-local storage, for what
// the Windows DLL keeps per thread; the slot exists from process attach to
// process detach.
#pragma once

namespace qv {

void *thread_cache_slot();
void set_thread_cache_slot(void *value);

}  // namespace qv
