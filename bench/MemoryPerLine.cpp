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

// The peer editor's heap a line beyond the component's, as measured beside
// the same floor as here (a bare view of the component in a main window, the
// text loaded and its undo history emptied): the peer grew 84 bytes a line,
// the floor 63.
constexpr double kPeerBytesPerLine = 21;
// Korvo's heap for an open file over the peer editor's, the component's own
// counted on both sides.
constexpr double kGoalTimesThePeer = 2.0;
const char* const kMiss = "a long game open in Korvo takes more than twice the memory the peer editor takes for it: "
                          "with a few such files open, the machine swaps sooner with Korvo than with the peer";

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
    const double timesThePeer = measured.korvo / (measured.bare + kPeerBytesPerLine * double(measured.lines));
    std::printf("memory, %s, %ld lines     %.0f bytes a line beyond the component's, the peer editor's %.0f"
                "   (heap %.1f MB, the bare view %.1f MB)   x%.2f the peer's heap   goal <= %.1f: %s%s\n",
                label.toUtf8().constData(), measured.lines, perLine, kPeerBytesPerLine, measured.korvo / 1e6,
                measured.bare / 1e6, timesThePeer, kGoalTimesThePeer, timesThePeer <= kGoalTimesThePeer ? "met" : "NOT met: ",
                timesThePeer <= kGoalTimesThePeer ? "" : kMiss);
}
