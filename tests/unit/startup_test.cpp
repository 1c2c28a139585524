// startup_test.cpp - Form1's Initialize: the single-instance guard, the
// launcher's own path and the compatibility key, as seen by the run time and
// the registry.
#include <string>

#include <gtest/gtest.h>

#include "launcher/form1.h"
#include "tests/unit/fakes.h"

namespace {

using fakes::FakeRuntime;
using fakes::Log;
using launcher::Form1;

const std::string kQuery = "queryValueExA key=0x2a name=C:\\Sets\\Tamberlode\\setup.exe type=4 data=0 size=4";
const std::string kCreateKey =
    "createKeyA root=0x80000001 subkey=Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\"
    "Compatibility Assistant\\Persisted";

Log initialize(FakeRuntime& runtime) {
    Form1 form1(runtime, runtime, runtime);
    form1.Form_Initialize();
    return runtime.log;
}

TEST(Startup, SecondInstanceShowsTheMessageAndEndsBeforeAnythingElse) {
    FakeRuntime runtime;
    runtime.previous = true;
    Form1 form1(runtime, runtime, runtime);
    EXPECT_THROW(form1.Form_Initialize(), fakes::ProgramEnded);
    EXPECT_EQ(runtime.log, (Log{
                               "previousInstance",
                               "messageBox 'Another instance of Setup is already running. You may not start this "
                               "setup until the previous instance is complete.' 16 'Quorin for Kestrane 2015 Setup'",
                               "endProgram",
                           }));
}

TEST(Startup, OpensReadsAndClosesTheCompatibilityKey) {
    FakeRuntime runtime;
    EXPECT_EQ(initialize(runtime), (Log{
                                       "previousInstance",
                                       "appPath",
                                       "appExeName",
                                       kCreateKey,
                                       kQuery,
                                       "closeKey key=0x2a",
                                   }));
}

// Whatever the registry answers, the start goes on silently: a refused key is
// neither read nor closed, a failed lookup or close changes nothing.
TEST(Startup, RegistryFailuresAreIgnored) {
    struct Case {
        const char* what;
        long create, query, close;
        bool keyOpened;
    };
    const Case cases[] = {
        {"access denied", 5, 0, 0, false},
        {"other error", 1018, 0, 0, false},
        {"value missing", 0, 2, 0, true},
        {"close fails", 0, 0, 6, true},
    };
    for (const Case& c : cases) {
        FakeRuntime runtime;
        runtime.createResult = c.create;
        runtime.queryResult = c.query;
        runtime.closeResult = c.close;
        Log expected{"previousInstance", "appPath", "appExeName", kCreateKey};
        if (c.keyOpened) {
            expected.push_back(kQuery);
            expected.push_back("closeKey key=0x2a");
        }
        EXPECT_EQ(initialize(runtime), expected) << c.what;
    }
}

// The path is the value name of the lookup, so that is where it shows.
TEST(Startup, LauncherPathJoinsFolderOneBackslashNameAndExe) {
    struct Case {
        const char* what;
        std::u16string folder, name;
        std::string path; // in the ANSI code page
    };
    const Case cases[] = {
        {"drive root", u"C:\\", u"setup", "C:\\setup.exe"},
        {"other folder", u"D:\\Sets\\Quorin 2015", u"setup", "D:\\Sets\\Quorin 2015\\setup.exe"},
        {"folder given with its backslash", u"D:\\Sets\\", u"setup", "D:\\Sets\\setup.exe"},
        {"network share", u"\\\\server\\dist", u"setup", "\\\\server\\dist\\setup.exe"},
        {"renamed file", u"E:\\Install", u"Tamberlode Launcher (2)", "E:\\Install\\Tamberlode Launcher (2).exe"},
        // setup.bin started: the run time names it without its extension.
        {"file with another extension", u"E:\\Install", u"setup", "E:\\Install\\setup.exe"},
        {"name that looks like it has an extension", u"E:\\x", u"setup.v2", "E:\\x\\setup.v2.exe"},
        {"slash is not a backslash", u"C:/Sets/", u"setup", "C:/Sets/\\setup.exe"},
        {"non-ASCII folder", u"C:\\B\u00fccher", u"setup", "C:\\B\xfc" "cher\\setup.exe"},
        {"no folder at all", u"", u"setup", "\\setup.exe"},
    };
    for (const Case& c : cases) {
        FakeRuntime runtime;
        runtime.folder = c.folder;
        runtime.exeName = c.name;
        const Log log = initialize(runtime);
        ASSERT_EQ(log.size(), 6u) << c.what;
        EXPECT_EQ(log[4], "queryValueExA key=0x2a name=" + c.path + " type=4 data=0 size=4") << c.what;
    }
}

} // namespace
