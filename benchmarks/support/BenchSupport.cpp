#include "benchmarks/support/BenchSupport.h"

#include "app/ModulePubvar.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

BenchProgram::BenchProgram() {
    resetSharedValues();
    QDir().mkpath(m_dir.filePath(QStringLiteral("lib")));
    // The database as the build makes it afresh, never the program folder's own, which holds what was
    // typed when the program ran from the build.
    const QString src = QStringLiteral(KESTROVA_FRESH_DATABASE);
    if (!QFile::copy(src, m_dir.filePath(QStringLiteral("lib/zw2006.db")))) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(src));
        return;
    }
    // The program folder's pictures too: a voucher window shows its printer type's feed picture.
    const QDir images(QDir(QStringLiteral(KESTROVA_PROGRAM_DIR)).filePath(QStringLiteral("images")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("images")));
    for (const QString& f : images.entryList(QDir::Files))
        QFile::copy(images.filePath(f), m_dir.filePath(QStringLiteral("images/") + f));
    setProgramDir(m_dir.path());
    QString error;
    pub().Conn = openConnection(&error);
    if (!pub().Conn)
        std::fprintf(stderr, "cannot open the database: %s\n", qPrintable(error));
    m_ok = pub().Conn != nullptr;
}

BenchProgram::~BenchProgram() {
    resetSharedValues();
    setProgramDir(QString());
}

bool BenchProgram::exec(const QString& sql) {
    QString error;
    if (!pub().Conn || !pub().Conn->execute(sql, {}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

namespace {
std::vector<std::function<void()>>& startRegistrations() {
    static std::vector<std::function<void()>> r;
    return r;
}
} // namespace

bool registerAtStart(std::function<void()> registration) {
    startRegistrations().push_back(std::move(registration));
    return true;
}

void runStartRegistrations() {
    for (const auto& r : startRegistrations())
        r();
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
