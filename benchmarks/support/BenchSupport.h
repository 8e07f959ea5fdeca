#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

// A program folder in a temporary directory with a copy of the built database and of the pictures
// (images/), and Conn open on it,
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

// Registers benchmarks once the application exists (to decide what to register, they may open windows):
// `registration` runs before the benchmarks are listed or run.
bool registerAtStart(std::function<void()> registration);
// Runs the registrations; the benchmarks' main calls it.
void runStartRegistrations();

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> values);
