#include "ui/library.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <dlfcn.h>

namespace ui {

struct Library::State {
    QString name;
    void *handle = nullptr;
    QString error;
};

Library::Library(QString name) : d(new State) { d->name = std::move(name); }

// The handle is deliberately never closed: entries handed out stay callable
// until the process ends.
Library::~Library() { delete d; }

QString Library::name() const { return d->name; }

QString Library::fileName() const { return "lib" + d->name + ".so"; }

QString Library::errorText() const { return d->error; }

QString Library::plainEntryName(const QString &decoratedName) {
    static const QRegularExpression stdcall("^_([A-Za-z_][A-Za-z0-9_]*)@[0-9]+$");
    const QRegularExpressionMatch match = stdcall.match(decoratedName);
    return match.hasMatch() ? match.captured(1) : decoratedName;
}

namespace {

QString loaderError() {
    const char *text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QString();
}

// The loader reads an empty or relative entry of LD_LIBRARY_PATH (a stray
// colon is enough) as the current directory.
bool searchPathNamesTheCurrentDirectory() {
    const QString path = qEnvironmentVariable("LD_LIBRARY_PATH");
    if (!qEnvironmentVariableIsSet("LD_LIBRARY_PATH")) return false;
    for (const QString &entry : path.split(u':'))
        if (!entry.startsWith(u'/')) return true;
    return false;
}

// The loader's search without the entries that name the current directory:
// the absolute entries of LD_LIBRARY_PATH, then the system's library folders.
void *openBySafeSearch(const QString &file, QString *error) {
    QStringList folders;
    for (const QString &entry : qEnvironmentVariable("LD_LIBRARY_PATH").split(u':'))
        if (entry.startsWith(u'/')) folders << entry;
    folders << "/lib/x86_64-linux-gnu" << "/usr/lib/x86_64-linux-gnu" << "/lib64" << "/usr/lib64"
            << "/lib" << "/usr/lib" << "/usr/local/lib";
    for (const QString &folder : folders) {
        const QString candidate = QDir(folder).absoluteFilePath(file);
        if (!QFile::exists(candidate)) continue;
        if (void *handle = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL))
            return handle;
        *error = loaderError();
    }
    if (error->isEmpty()) *error = file + ": not found in " + folders.join(u':');
    return nullptr;
}

}  // namespace

void *Library::entry(const QString &decoratedName) {
    if (!d->handle) {
        const QString file = fileName();
        // A name with a slash in it would never be searched for; only a plain
        // file name could pick up something planted in the current directory.
        if (d->name.isEmpty() || d->name.contains('/')) {
            d->error = "invalid library name: " + d->name;
            return nullptr;
        }
        QString attempts;
        if (QCoreApplication::instance()) {
            const QString own = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(file);
            d->handle = dlopen(QFile::encodeName(own).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!d->handle) attempts = loaderError();
        }
        if (!d->handle) {
            QString searched;
            if (searchPathNamesTheCurrentDirectory()) {
                d->handle = openBySafeSearch(file, &searched);
            } else {
                d->handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
                if (!d->handle) searched = loaderError();
            }
            if (!d->handle) {
                d->error = attempts.isEmpty() ? searched : attempts + "; " + searched;
                return nullptr;
            }
        }
    }
    const QString plain = plainEntryName(decoratedName);
    dlerror();
    void *address = dlsym(d->handle, plain.toLatin1().constData());
    if (!address) {
        const QString why = loaderError();
        d->error = why.isEmpty() ? "no entry " + plain + " in " + fileName() : why;
        return nullptr;
    }
    d->error.clear();
    return address;
}

}  // namespace ui
