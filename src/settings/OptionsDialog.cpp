/*
 * Base for a tabbed options dialog. The constructor makes an empty tab widget; a subclass adds
 * pages with addPage and must then call finishPages. finishPages adds OK, Cancel and Apply,
 * installs the Ctrl+Tab filter, sizes the dialog and restores the last shown page from settings.
 * Only the current page is ever enabled. Apply finishes any spin box's typing, calls apply() and
 * records success in Applied. OK closes only when Applied is set, and done() runs unload() and
 * stores the page index on every exit.
 */
#include "settings/OptionsDialog.h"

#include "editor/WaitCursor.h"
#include "foundation/controls/SpinText.h"
#include "foundation/Twips.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/SettingsStore.h"
#include "vocabulary/SettingsValues.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

OptionsDialog::OptionsDialog(const QString& formName, const QString& caption, const QString& pageKey,
                             const QString& containerName, QSize sizeInTwips, QWidget* parent)
    : QDialog(parent), formName_(formName), pageKey_(pageKey), containerName_(containerName), sizeInTwips_(sizeInTwips) {
    setObjectName(formName);
    setWindowTitle(caption);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
}

QWidget* OptionsDialog::addPage(const QString& caption) {
    auto* container = new QWidget;
    // Each page is named by the tab count before it is added: with containerName_ "Frame", the
    // first page is "Frame(0)", the second "Frame(1)".
    container->setObjectName(QStringLiteral("%1(%2)").arg(containerName_).arg(SSTab1->count()));
    SSTab1->addTab(container, caption);
    return container;
}

void OptionsDialog::finishPages() {
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* cmdApply = new QPushButton(QStringLiteral("Apply"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    connect(cmdOK, &QPushButton::clicked, this, &OptionsDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdApply, &QPushButton::clicked, this, &OptionsDialog::cmdApply_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    // Filters go only on the widgets that exist now, so every page must be filled before
    // finishPages; widgets added later don't step pages on Ctrl+Tab.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    connect(SSTab1, &QTabWidget::currentChanged, this, &OptionsDialog::showPage);

    // The twips size is a floor: the dialog grows to its size hint when the pages need more room.
    const QRect least = twips::toPixels(this, QRect(QPoint(), sizeInTwips_));
    resize(least.size().expandedTo(sizeHint()));
    const int stored = settingToLong(platform::GetSetting(kOptionsSection, pageKey_, QStringLiteral("0")));
    // A stored index out of range, such as 5 with three pages, or -1, falls back to the first
    // page.
    SSTab1->setCurrentIndex(stored >= 0 && stored < SSTab1->count() ? stored : 0);
    // Called directly because setting the index that is already current, such as a stored 0, emits
    // no currentChanged.
    showPage(SSTab1->currentIndex());
}

void OptionsDialog::showPage(int index) {
    for (int i = 0; i < SSTab1->count(); ++i)
        SSTab1->widget(i)->setEnabled(i == index);
}

void OptionsDialog::stepPage(int step) {
    const int count = SSTab1->count();
    // Adding count keeps the sum non-negative before the modulo: with three pages, stepping -1
    // from page 0 gives (0 - 1 + 3) % 3 = 2, the last page.
    SSTab1->setCurrentIndex((SSTab1->currentIndex() + step + count) % count);
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        const bool shift = key->modifiers() & Qt::ShiftModifier;
        // Shift or Backtab steps back, anything else forward; the key is consumed so the focus
        // doesn't move as well.
        if (ctrl && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            stepPage(shift || key->key() == Qt::Key_Backtab ? -1 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsDialog::cmdApply_Click() {
    // The pointer comes back also when the Apply fails.
    WaitCursorScope wait;
    // A key that presses OK or Apply leaves the focus in the box being typed in.
    for (SpinText* box : findChildren<SpinText*>())
        box->finishEditing();
    try {
        if (apply())
            Applied = true;
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdApply_Click"), formName_);
    }
}

void OptionsDialog::cmdOK_Click() {
    // OK closes only when Applied is set, whether by this Apply or an earlier one.
    cmdApply_Click();
    if (Applied)
        accept();
}

void OptionsDialog::done(int result) {
    // done() is reached by OK, Cancel and closing the window alike, so unload and saving the page
    // run on every exit.
    unload();
    platform::SaveSetting(kOptionsSection, pageKey_, QString::number(SSTab1->currentIndex()));
    QDialog::done(result);
}

QCheckBox* OptionsDialog::box(const char* name) const {
    return findChild<QCheckBox*>(QLatin1String(name));
}

QRadioButton* OptionsDialog::opt(const char* group, int index) const {
    // Radio buttons are found by the same "group(index)" naming the pages use.
    return findChild<QRadioButton*>(QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index));
}

SpinText* OptionsDialog::spinBox(const char* name) const {
    return findChild<SpinText*>(QLatin1String(name));
}

QLineEdit* OptionsDialog::text(const char* name) const {
    return findChild<QLineEdit*>(QLatin1String(name));
}
