#include "foundation/NameOrder.h"

#include "foundation/UpperKey.h"

int NameOrder::CompareUpperCased(const QString& name, const QString& other) {
    const qsizetype common = std::min(name.size(), other.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = AsciiUpper(name[i].unicode());
        const char16_t b = AsciiUpper(other[i].unicode());
        if (a != b)
            return a < b ? -1 : 1;
    }
    return name.size() == other.size() ? 0 : name.size() < other.size() ? -1 : 1;
}

bool NameOrder::StartsUpperCased(const QString& name, const QString& upperPrefix) {
    if (name.size() < upperPrefix.size())
        return false;
    for (qsizetype i = 0; i < upperPrefix.size(); ++i)
        if (AsciiUpper(name[i].unicode()) != upperPrefix[i].unicode())
            return false;
    return true;
}
