#include "MemoryPerLine.h"

#include "OpenedDocument.h"
#include "explorer/ExplorerListKinds.h"
#include "explorer/frmList.h"
#include "explorer/frmMainList.h"
#include "platform/scintilla/SciDirectCalls.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The peer editor holds about 82 bytes a line beyond the component. A miss
// means that a long game open in Korvo takes more than 1.2 times the memory
// the peer editor takes for it: with a few such files open, the user's
// machine swaps sooner with Korvo than with the peer editor.
constexpr double kGoalBytesPerLine = 100;

double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

struct Measured {
    double bare = 0;
    double korvo = 0;
    long lines = 0;
};

// Both sides hold what stays after loading: the component's view with the
// text loaded and its undo history emptied, as Korvo empties it; Korvo's
// document, parsed, with every list of the code explorer filled, as the user
// who looks through them leaves them.
Measured measure(const QString& path, const QByteArray& text) {
    Measured measured;
    {
        const double before = heapInUse();
        SciView view;
        SciLoadText(SciHandle(&view), text);
        SciDirect(SciHandle(&view), QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        measured.bare = heapInUse() - before;
        measured.lines = SciDirect(SciHandle(&view), QsciScintillaBase::SCI_GETLINECOUNT);
    }
    frmMainList explorer;
    const double before = heapInUse();
    OpenedDocument doc = OpenSourceText(path, text);
    if (!doc)
        return {};
    for (const ExplorerListKind& kind : kExplorerLists) {
        frmList::LastConstruct = kind.name();
        explorer.lists()->PuniLista();
    }
    measured.korvo = heapInUse() - before;
    return measured;
}

// In a child process of its own: blocks that an earlier document left in
// Korvo's pools would otherwise be taken back unseen.
Measured measureInChild(const QString& path, const QByteArray& text) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const Measured measured = measure(path, text);
        [[maybe_unused]] const ssize_t sent = ::write(pipe[1], &measured, sizeof measured);
        ::_exit(0);
    }
    ::close(pipe[1]);
    Measured measured;
    if (child < 0 || ::read(pipe[0], &measured, sizeof measured) != ssize_t(sizeof measured))
        measured = {};
    ::close(pipe[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return measured;
}

}

void PrintMemoryPerLine(const QString& label, const QString& path, const QByteArray& text) {
    const Measured measured = measureInChild(path, text);
    if (measured.lines <= 0 || measured.korvo <= 0) {
        std::printf("memory, %s: not measured\n", label.toUtf8().constData());
        return;
    }
    const double perLine = (measured.korvo - measured.bare) / double(measured.lines);
    std::printf("memory, %s, %ld lines     %.0f bytes a line beyond the component's   (heap %.1f MB, the bare view %.1f MB)"
                "   goal <= %.0f: %s\n",
                label.toUtf8().constData(), measured.lines, perLine, measured.korvo / 1e6, measured.bare / 1e6,
                kGoalBytesPerLine, perLine <= kGoalBytesPerLine ? "met" : "NOT met");
}
