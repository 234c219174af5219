/*
 * Checks the reading and writing of ini files on real files in temporary folders, which disappear
 * with their QTemporaryDir. The tests compare the text returned by a read, or the exact bytes a
 * write leaves on disk. A bare file name is resolved through environment variables, so the test
 * for it replaces them for its own duration and puts them back afterwards.
 */
#include <platform/core/Profile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper:
    // the calling test runs on with the failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old state is read in the initialiser list, before qputenv overwrites it.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // qgetenv gives an empty array for an unset variable and for an empty one alike, so had_
        // decides between putting back and unsetting.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace

TEST(Profile, ReadsWithTheClassicRules)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tandril.ini");
    const QByteArray longPath = "/home/user/" + QByteArray(289, 'x'); // 300 characters
    writeFile(ini, "; settings\n"
                   "[Recent Files]\n"
                   "RecentFile1=Not Used\n"
                   "  recentfile2  =  /data/Café plan.ORX  \n"
                   "RecentFile3=\n"
                   "RecentFile4=\"quoted value\"\n"
                   ";RecentFile5=commented out\n"
                   "RecentFile6=" + longPath + "\n"
                   "RecentFile7=a=b\n"
                   "[Other]\n"
                   "Directory=not this one\n"
                   "[RECENT DIR]\r\n"
                   "Directory=/opt/orvex\r\n");
    struct Case {
        const char* section;
        const char* key;
        QString expected;
    };
    // Section and key match in any letter case. Only the first "=" splits a line, so RecentFile7
    // gives "a=b", and a key with an empty value counts as found: RecentFile3 gives "" and not the
    // default.
    const Case cases[] = {
        {"Recent Files", "RecentFile1", "Not Used"},
        {"recent files", "RecentFile2", "/data/Café plan.ORX"},
        {"Recent Files", "RecentFile3", ""},
        {"Recent Files", "RecentFile4", "quoted value"},
        {"Recent Files", "RecentFile5", "Not Used"}, // a comment is no key: the default
        {"Recent Files", "RecentFile6", QString::fromUtf8(longPath.left(254))},
        {"Recent Files", "RecentFile7", "a=b"},
        {"Recent Files", "Directory", "Not Used"}, // the key of another section
        {"Recent Dir", "directory", "/opt/orvex"},
        {"Missing", "RecentFile1", "Not Used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "Not Used", 255, ini), c.expected);
    }
    // The size includes room for a terminator: 6 leaves 5 characters, which cuts the path to
    // "/data", just as 255 leaves 254 of the 300 characters above.
    EXPECT_EQ(GetPrivateProfileString("Recent Files", "RecentFile2", "", 6, ini), "/data");
    // Trailing blanks are removed from the default as well.
    EXPECT_EQ(GetPrivateProfileString("Recent Files", "None", "Not Used   ", 255, ini), "Not Used");
    EXPECT_EQ(GetPrivateProfileString("Recent Files", "None", "Not Used", 255, dir.filePath("absent.ini")),
              "Not Used");
}

TEST(Profile, WriteKeepsEveryOtherSectionKeyAndComment)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tandril.ini");
    writeFile(ini, "; kept\n"
                   "[Recent Files]\n"
                   "RecentFile1=/a.ORX\n"
                   "RecentFile2=Not Used\n"
                   "\n"
                   "[Recent Dir]\n"
                   "Directory=/old\n"
                   "Other=1\n");

    // The existing line is replaced in place, but the key takes the caller's spelling:
    // "Directory=/old" becomes "DIRECTORY=/new".
    EXPECT_TRUE(WritePrivateProfileString("recent dir", "DIRECTORY", "/new", ini));
    // A new key goes after the last key of its section, ahead of the blank line before the next
    // header.
    EXPECT_TRUE(WritePrivateProfileString("Recent Files", "RecentFile3", "/c.ORX", ini));
    // A section that does not exist yet is added at the end of the file.
    EXPECT_TRUE(WritePrivateProfileString("Window", "Left", "120", ini));

    EXPECT_EQ(readFile(ini), QByteArray("; kept\n"
                                        "[Recent Files]\n"
                                        "RecentFile1=/a.ORX\n"
                                        "RecentFile2=Not Used\n"
                                        "RecentFile3=/c.ORX\n"
                                        "\n"
                                        "[Recent Dir]\n"
                                        "DIRECTORY=/new\n"
                                        "Other=1\n"
                                        "[Window]\n"
                                        "Left=120\n"));
}

TEST(Profile, BareNameLivesInTheSettingsFolderWhichIsCreatedOnWrite)
{
    QTemporaryDir home;
    {
        // An empty XDG_CONFIG_HOME counts as not set, so the folder falls back to .config under
        // HOME.
        ScopedEnv xdg("XDG_CONFIG_HOME", QByteArray());
        ScopedEnv homeVar("HOME", home.path().toUtf8());
        EXPECT_EQ(settingsFolder(), home.filePath(".config"));
    }
    // Nothing creates this folder beforehand, so the write below succeeds only if it makes the
    // folder itself.
    const QString config = home.filePath("config-home");
    ScopedEnv xdg("XDG_CONFIG_HOME", config.toUtf8());
    EXPECT_EQ(profilePath("tandril.ini"), config + "/tandril.ini");
    EXPECT_EQ(profilePath("/etc/x.ini"), "/etc/x.ini");

    EXPECT_TRUE(WritePrivateProfileString("Recent Dir", "Directory", "/opt/Orvex ü", "tandril.ini"));
    EXPECT_EQ(readFile(config + "/tandril.ini"), QString("[Recent Dir]\nDirectory=/opt/Orvex ü\n").toUtf8());
    EXPECT_EQ(GetPrivateProfileString("Recent Dir", "Directory", "", 255, "tandril.ini"), "/opt/Orvex ü");
}

TEST(Profile, FailedWriteReportsFalse)
{
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder, so the ini file cannot be created below
    // it.
    const QString notAFolder = dir.filePath("plain-file");
    writeFile(notAFolder, "x");
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", notAFolder + "/tandril.ini"));
    EXPECT_EQ(readFile(notAFolder), QByteArray("x"));
}
