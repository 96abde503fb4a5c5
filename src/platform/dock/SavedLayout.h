#pragma once

#include "platform/dock/LayoutData.h"

#include <QString>

#include <optional>

// A layout that an earlier session saved in a file of its own: a layout
// slot, the help window's layout.
namespace dock {

// The file's layout; none when the file is missing or cannot be read. A
// file that holds no whole layout (its text or its window state damaged)
// is never read again: it is moved aside as NAME.damaged and the user is
// told which saved layout was not used.
std::optional<LayoutData> readSavedLayout(const QString& path);

}
