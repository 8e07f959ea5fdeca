#pragma once

#include "app/ModulePubvar.h"

#include <QString>
#include <QTemporaryDir>

// A program folder in a temporary directory holding a copy of the shipped database (and the built
// images and help), with Conn open on it. Shared values are reset on entry and on exit.
class TempProgram {
  public:
    TempProgram();
    ~TempProgram();
    QString dir() const { return m_dir.path(); }
    QString dbPath() const;
    // Runs a statement directly, failing the test on an error.
    void exec(const QString& sql, const QVariantList& params = {});
    // The first column of the first row of a query, as text.
    QString scalar(const QString& sql, const QVariantList& params = {});
    int count(const QString& table, const QString& where = {}, const QVariantList& params = {});

  private:
    QTemporaryDir m_dir;
};

// The program folder the build made.
QString builtProgramDir();
QString sourceDir();
