// SPDX-License-Identifier: MIT
// Run-time binding of a shared library by its SONAME and of an entry by its
// (possibly decorated) name, on first use, kept until exit: from the
// program's own folder first, then through the loader's standard search,
// never from the current directory.
#pragma once

#include <QString>

namespace ui {

class Library {
public:
    // name without prefix or extension, for example "Quorvex35", and the
    // major version that its SONAME carries: libQuorvex35.so.1.
    explicit Library(QString name, int abiVersion = 1);
    ~Library();  // the library stays loaded until exit
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;

    // The address of an entry, binding the library first when needed; null
    // when the library or the entry cannot be bound. A 32-bit Windows stdcall
    // decoration "_name@N" is looked up as the plain name.
    void *entry(const QString &decoratedName);
    template <typename Function> Function entry(const QString &decoratedName) {
        return reinterpret_cast<Function>(entry(decoratedName));
    }

    QString name() const;
    QString fileName() const;   // "libQuorvex35.so.1"
    QString errorText() const;  // why the last binding failed, empty if it did not

    // The plain ELF name for a decorated one: "_bQuorvex@28" -> "bQuorvex".
    static QString plainEntryName(const QString &decoratedName);

private:
    struct State;
    State *d;
};

}  // namespace ui
