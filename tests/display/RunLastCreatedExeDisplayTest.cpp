/*
 * Runs Compile > Run Last Created EXE on two files that cannot start, with real message boxes
 * answered by clicks through a ModalWatch. It checks that the box names the path with the system's
 * reason. It also checks that no other modal form shows, the main window lives on, and no error
 * log is written.
 */
#include "display/DisplayInput.h"
#include "display/ModalWatch.h"
#include "display/KorvoWindowFixture.h"

#include "platform/Prompt.h"
#include "shell/frmMain.h"
#include "vocabulary/SettingsValues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QWindow>

namespace {

// Every box shows for real and is answered by a click on its button.
class RunLastCreatedExeDisplay : public KorvoWindowTest {
protected:
    // An empty prompt handler, set before the window starts, lets prompts show as real boxes
    // instead of being answered in code.
    void beforeStart() override { platform::setPromptHandler({}); }

    // Chooses the command from the menu; the message box that shows is read,
    // shot and clicked on OK; any other modal form is noted and closed.
    void runLastCreatedExe() {
        boxText_.clear();
        otherForms_.clear();
        // The watch lives only for this call. Only the first message box's text is kept and shot,
        // and any other dialog is noted and rejected.
        const display::ModalWatch watch([this](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (!box) {
                otherForms_ << dialog.windowTitle();
                dialog.reject();
                return;
            }
            if (!boxText_.isEmpty())
                return;
            boxText_ = box->text();
            shot(QFileInfo(gLastCreatedExe).fileName());
            display::clickButton(*box, QStringLiteral("OK"));
        });
        chooseFromMenuBar(QStringLiteral("Compile"), QStringLiteral("Run Last Created EXE"));
        // Also waiting for no active modal widget makes sure the OK click closed the box before
        // the next file is tried.
        EXPECT_TRUE(display::waitFor([this] { return !boxText_.isEmpty() && !QApplication::activeModalWidget(); }));
    }

    QString boxText_;
    QStringList otherForms_;
};

}

TEST_F(RunLastCreatedExeDisplay, AFileThatCannotStartIsNamedWithTheReasonInABox) {
    const QString notExecutable = homeFile(QStringLiteral("game.exe"));
    const QString notAProgram = homeFile(QStringLiteral("notes.exe"));
    writeAll(notExecutable, "#!/bin/sh\n");
    writeAll(notAProgram, "MZ, a program of another system\n");
    // Owner read and write only, so starting it fails with Permission denied.
    QFile::setPermissions(notExecutable, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Executable, but the bytes are not a program this system runs, so starting it fails with Exec
    // format error.
    QFile::setPermissions(notAProgram, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const auto& [path, reason] :
         {std::pair{notExecutable, "the file is not executable (Permission denied)"},
          std::pair{notAProgram, "the file is not a program this system can run (Exec format error)"}}) {
        gLastCreatedExe = path;
        runLastCreatedExe();
        EXPECT_EQ(boxText_.toStdString(), ("Could not start " + path + ": " + reason).toStdString());
        EXPECT_EQ(otherForms_.join(QLatin1Char(',')).toStdString(), "");
        // main still set after each box shows the window outlived the failed start.
        ASSERT_TRUE(main);
    }
    EXPECT_FALSE(QFile::exists(homeFile(QStringLiteral("error.log"))));
}
