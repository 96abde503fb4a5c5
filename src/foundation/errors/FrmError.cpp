/*
 * Holds the error dialog and the routine that shows it. showErrorForm first asks platform::ask for
 * a modal prompt with the two button captions and the reason as its detail, and acts on a chosen
 * button there. Only when ask returns -1 and a widget application exists does it build the
 * FrmError dialog, whose buttons do the same things. Send runs sendErrorReport and closes, and
 * Don't Send just closes. The link opens the error log through the shell. sendErrorReport creates
 * the report mail and then empties the log.
 */
#include "foundation/errors/FrmError.h"

#include "foundation/errors/ErrorLogFile.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/Prompt.h"
#include "platform/ShellOpen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The title shared by the dialog and the prompt.
const QString kCaption = QStringLiteral("Korvo - Error Handler");
// "&" marks the access key. Both captions also serve as the prompt's choices.
const QString kSendCaption = QStringLiteral("&Send Error Report");
const QString kDontSendCaption = QStringLiteral("&Don't Send");

// pointSizeIncrease is added to the label's point size; the heading uses 4.
QLabel* boldLabel(const QString& text, int pointSizeIncrease = 0) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + pointSizeIncrease);
    label->setFont(font);
    return label;
}

QLabel* wrappedLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

}

FrmError::FrmError(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);
    setModal(true);

    // The href is not followed: activating the link runs Label5_Click, which opens errorLogPath().
    auto* Label5 = new QLabel(QStringLiteral("<a href=\"error.log\" style=\"color:#0000ff\">click here</a>"));
    Label5->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(Label5, &QLabel::linkActivated, this, [this] { Label5_Click(); });

    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(new QLabel(QStringLiteral("To see what info this error report contains,")));
    linkRow->addWidget(Label5);
    linkRow->addStretch();

    auto* cmdSendErrReport = new QPushButton(kSendCaption);
    auto* cmdDontSend = new QPushButton(kDontSendCaption);
    // No default button: an Enter meant for the editor the form came over presses none.
    for (QPushButton* button : {cmdSendErrReport, cmdDontSend})
        button->setAutoDefault(false);
    connect(cmdSendErrReport, &QPushButton::clicked, this, [this] { cmdSendErrReport_Click(); });
    connect(cmdDontSend, &QPushButton::clicked, this, [this] { cmdDontSend_Click(); });
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(cmdSendErrReport);
    buttonRow->addWidget(cmdDontSend);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boldLabel(QStringLiteral("Error Handler"), 4));
    layout->addWidget(boldLabel(QStringLiteral("An Error has Occured in Korvo")));
    layout->addWidget(wrappedLabel(QStringLiteral(
        "We Apologizes for the inconvience but an error has occured. It is recommended that you save your work and "
        "restart Korvo.  A log of this error has been created. ")));
    layout->addWidget(boldLabel(QStringLiteral("Please tell us about this problem.")));
    layout->addWidget(wrappedLabel(QStringLiteral("An error report has been prepared that you can send to help us improve Korvo")));
    layout->addLayout(linkRow);
    layout->addSpacing(8);
    layout->addLayout(buttonRow);
    setFixedWidth(460);
}

void FrmError::cmdSendErrReport_Click() {
    sendErrorReport();
    // The report is sent before the dialog closes as accepted.
    accept();
}

void FrmError::cmdDontSend_Click() {
    reject();
}

void FrmError::Label5_Click() {
    // Asks the shell to open the log file with its usual handler.
    platform::ShellRequest open;
    open.file = errorLogPath();
    open.verb = QStringLiteral("open");
    platform::shellExecute(open);
}

void sendErrorReport() {
    CreateErrorReportMail();
    // The log is emptied only after the mail has been created.
    emptyErrorLog();
}

void showErrorForm(const QString& reason) {
    platform::PromptRequest request;
    request.kind = platform::PromptKind::ModalForm;
    request.title = kCaption;
    request.text = QStringLiteral("An Error has Occured in Korvo");
    request.choices = {kDontSendCaption, kSendCaption};
    request.detail = reason;
    const platform::PromptAnswer answer = platform::ask(request);
    // Any button answer ends here; ErrorFormSendReport is the answer that sends. -1 falls through
    // to the dialog.
    if (answer.button != -1) {
        if (answer.button == ErrorFormSendReport)
            sendErrorReport();
        return;
    }
    // Without a widget application (a console tool) the record is all there is.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // The dialog is parented to the active window, which may be null, and exec blocks until it
    // closes.
    FrmError form(QApplication::activeWindow());
    form.exec();
}
