// expected_calls.h - the six actions as the recording fakes log them, written
// out byte for byte once for every test that clicks a button.
#pragma once

#include <string>

namespace expected {

inline std::string shellOpen(const std::string& file) {
    return "shellExecuteA owner=7 op=null file=" + file + " params=null dir=null show=1";
}
inline std::string urlOpen(const std::string& commandLine) { return "startProcess '" + commandLine + "' 2"; }

inline const std::string kSetup = shellOpen(".\\Quorin\\setup.exe");
inline const std::string kReadme = shellOpen(".\\Quorin\\Readme.htm");
inline const std::string kServerSettings = shellOpen(".\\Quorin\\server_settings.htm");

inline const std::string kManuals =
    urlOpen("rundll32 url.dll FileProtocolHandler "
            "https://www.tamberlode.com/support/documents/quorin_online_help/quorin_online_help.htm");
inline const std::string kVideos =
    urlOpen("rundll32 url.dll FileProtocolHandler "
            "https://www.youtube.com/playlist?list=PLq3TbKz7Lw2017QuorinSetupTraining");
inline const std::string kHome = urlOpen("rundll32 url.dll FileProtocolHandler https://www.tamberlode.com");

} // namespace expected
