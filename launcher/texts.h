// texts.h - every text, path and address that the launcher has built in, kept
// together so that a release engineer finds them in one place.
#pragma once

namespace launcher::texts {

// The single-instance message.
inline constexpr char16_t kAlreadyRunningPrompt[] =
    u"Another instance of Setup is already running. You may not start this setup until the "
    u"previous instance is complete.";
inline constexpr char16_t kAlreadyRunningTitle[] = u"Quorin for Kestrane 2015 Setup";
inline constexpr int kMbIconError = 16; // error icon, one OK button

// Where the Windows compatibility assistant keeps its per-user entries.
inline constexpr char16_t kCompatibilityKey[] =
    u"Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Compatibility Assistant\\Persisted";

// The installation set, relative to the current directory.
inline constexpr char16_t kSetupProgram[] = u".\\Quorin\\setup.exe";
inline constexpr char16_t kReadme[] = u".\\Quorin\\Readme.htm";
inline constexpr char16_t kServerSettings[] = u".\\Quorin\\server_settings.htm";

// The web pages, each a whole command line for the URL handler. The addresses
// hold no blank and no quote, so nothing needs quoting.
inline constexpr char16_t kOnlineManuals[] =
    u"rundll32 url.dll FileProtocolHandler "
    u"https://www.tamberlode.com/support/documents/quorin_online_help/quorin_online_help.htm";
inline constexpr char16_t kTrainingVideos[] =
    u"rundll32 url.dll FileProtocolHandler "
    u"https://www.youtube.com/playlist?list=PLq3TbKz7Lw2017QuorinSetupTraining";
inline constexpr char16_t kHomePage[] = u"rundll32 url.dll FileProtocolHandler https://www.tamberlode.com";

} // namespace launcher::texts
