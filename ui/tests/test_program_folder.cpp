// SPDX-License-Identifier: MIT
// The running program's own folder as the current directory.
#include "ui/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void enterProgramFolder();
};

void TestProgramFolder::enterProgramFolder() {
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    ui::enterProgramFolder();
    QCOMPARE(QDir::current().canonicalPath(),
             QDir(QCoreApplication::applicationDirPath()).canonicalPath());
}

QTEST_MAIN(TestProgramFolder)
#include "test_program_folder.moc"
