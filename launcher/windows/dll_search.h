// dll_search.h - where DLLs loaded by name may come from.
#pragma once

namespace launcher::win {

// From here on DLLs loaded by name come from system32 only, never from the
// folder the launcher was started from (a download folder, say).
void restrictDllSearchToSystem32();

} // namespace launcher::win
