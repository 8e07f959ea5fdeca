#include "benchmarks/support/BenchSupport.h"

#include "app/ModulePubvar.h"

#include <QDir>
#include <QFile>
#include <cstdio>

BenchProgram::BenchProgram() {
    resetSharedValues();
    QDir().mkpath(m_dir.filePath(QStringLiteral("lib")));
    const QString src = QDir(QStringLiteral(KESTROVA_PROGRAM_DIR)).filePath(QStringLiteral("lib/zw2006.db"));
    if (!QFile::copy(src, m_dir.filePath(QStringLiteral("lib/zw2006.db")))) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(src));
        return;
    }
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
