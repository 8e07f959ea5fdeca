#pragma once

#include <QString>
#include <QTemporaryDir>

// A program folder in a temporary directory with a copy of the built database and Conn open on it,
// for measuring against data generated on the spot. Shared values are reset on entry and on exit.
class BenchProgram {
  public:
    BenchProgram();
    ~BenchProgram();
    bool ok() const { return m_ok; }
    QString dir() const { return m_dir.path(); }
    // Runs a statement over Conn; false (with the error on stderr) on failure.
    bool exec(const QString& sql);

  private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};
