/*
 * Runs the build's UpdateProgramFolder.cmake script with cmake -P on a copy of data/. It uses
 * home() as the program folder and keeps a record file in its own temporary folder across a test's
 * builds. The tests change the copy between builds, as a repository update would. They then check
 * which files in home() are renewed and which user changes are kept, including the compiler list
 * read back through LoadCompilers.
 */
#include "build/CompilerList.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

// The build's road from data/ into the program folder (home()), run on a copy of data/ that
// the test changes as an update of the repository does.
class ProgramFolderUpdate : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        // The trailing "/." copies the contents of data/, not the folder itself, into shipped_.
        ASSERT_TRUE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-R"), KORVO_SOURCE_DIR "/data/.",
                                                              shipped_.path()}) == 0);
    }

    QString shippedFile(const QString& name) const { return shipped_.filePath(name); }

    void build() {
        QProcess cmake;
        cmake.start(QStringLiteral("cmake"),
                    {"-DSHIPPED=" + shipped_.path(), "-DPROGRAM_FOLDER=" + home(),
                     "-DRECORD=" + record_.filePath(QStringLiteral("program-folder.shipped")), QStringLiteral("-P"),
                     KORVO_SOURCE_DIR "/cmake/UpdateProgramFolder.cmake"});
        ASSERT_TRUE(cmake.waitForFinished(60000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    }

    void addCompiler(const QString& name) {
        // Starts from an empty list, so only what LoadCompilers reads is counted.
        gCompilers = CompilerList();
        ASSERT_TRUE(LoadCompilers());
        CompilerList list = gCompilers;
        auto compiler = std::make_shared<ClsCompiler>();
        compiler->Name = name;
        compiler->Path = QStringLiteral("/opt/stand-in");
        list.Add(compiler, name);
        ASSERT_TRUE(SaveCompilerList(list));
    }

    QStringList compilerNames() {
        gCompilers = CompilerList();
        EXPECT_TRUE(LoadCompilers());
        QStringList names;
        // Item is indexed from 1 up to Count.
        for (int i = 1; i <= gCompilers.Count(); ++i)
            names << gCompilers.Item(i)->Name;
        return names;
    }

private:
    QTemporaryDir shipped_;
    QTemporaryDir record_;
};

}

TEST_F(ProgramFolderUpdate, AnUpdateKeepsTheFilesTheUserChangedAndRenewsTheOthers) {
    build();
    addCompiler(QStringLiteral("Stand-in"));
    writeAll(homeFile("Styles/Default.style"), "the user's own style\n");

    // The second update runs against the record left by the first, and the user's style must
    // survive both.
    for (int update = 1; update <= 2; ++update) {
        writeAll(shippedFile("Styles/Default.style"), "shipped style " + QByteArray::number(update) + "\n");
        // The replace works on the already changed copy, so compilers.dat differs at each build:
        // update 1 gives /opt/blitz1, and update 2 turns /opt/blitz1 into /opt/blitz21.
        writeAll(shippedFile("conf/compilers.dat"),
                 readAll(shippedFile("conf/compilers.dat")).replace("/opt/blitz", "/opt/blitz" + QByteArray::number(update)));
        writeAll(shippedFile("icons/BBFile.png"), "icon " + QByteArray::number(update));
        writeAll(shippedFile("Styles/New.style"), "new style " + QByteArray::number(update) + "\n");
        build();

        EXPECT_EQ(compilerNames(), QStringList({"Blitz", "Stand-in"})) << "update " << update;
        EXPECT_EQ(readAll(homeFile("Styles/Default.style")), "the user's own style\n");
        EXPECT_EQ(readAll(homeFile("icons/BBFile.png")), "icon " + QByteArray::number(update));
        EXPECT_EQ(readAll(homeFile("Styles/New.style")), "new style " + QByteArray::number(update) + "\n");
    }
}

// The first build finds these files with no record yet: compilers.dat equals the shipped file and
// Default.style does not. After the shipped files change, only compilers.dat is renewed.
TEST_F(ProgramFolderUpdate, AFolderFilledByAnOlderBuildRenewsOnlyWhatMatchesTheShippedFiles) {
    QDir(home()).mkpath(QStringLiteral("conf"));
    QDir(home()).mkpath(QStringLiteral("Styles"));
    QFile::copy(shippedFile("conf/compilers.dat"), homeFile("conf/compilers.dat"));
    writeAll(homeFile("Styles/Default.style"), "saved before the update\n");
    build();

    writeAll(shippedFile("conf/compilers.dat"), readAll(shippedFile("conf/compilers.dat")) + "\r\n");
    writeAll(shippedFile("Styles/Default.style"), "shipped again\n");
    build();
    EXPECT_EQ(readAll(homeFile("conf/compilers.dat")), readAll(shippedFile("conf/compilers.dat")));
    EXPECT_EQ(readAll(homeFile("Styles/Default.style")), "saved before the update\n");
}
