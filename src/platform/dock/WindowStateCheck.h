#pragma once

#include "platform/dock/LayoutData.h"

#include <QString>

#include <optional>

// QMainWindow::restoreState trusts its bytes: it indexes its areas, loops
// over counts and sizes windows as they say, so one damaged byte can crash
// or hang Korvo. A state is fit for it only when it reads whole as Korvo's
// windows save one: version 0, the dock areas, then the tool bars' lines,
// nothing after them; every count within what the window holds; each dock
// window and tool bar named at most once and among the layout's own; every
// place and size within what a screen shows. Otherwise the fault, in words.
// A layout without a state has none.
namespace dock {

std::optional<QString> windowStateFault(const LayoutData& layout);

}
