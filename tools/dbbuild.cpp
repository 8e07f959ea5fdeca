// Builds or upgrades lib/zw2006.db: dbbuild [--verify] <database> <schema dir> <seed dir> [defaults files...]
#include "app/DatabaseBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // The switch counts only as the first argument; anywhere else it would be taken as a path.
    const bool verify = !args.isEmpty() && args.first() == QLatin1String("--verify");
    if (verify)
        args.removeFirst();
    // Wrong usage exits with 2, a failed build or check with 1, so a calling script can tell them
    // apart.
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: dbbuild [--verify] <database> <schema dir> <seed dir> [defaults files...]\n");
        return 2;
    }
    BuildInputs in;
    const QDir schemaDir(args[1]);
    // Sorting by name fixes the order in which the schema files run, so a script must sort after
    // those it depends on.
    for (const QString& f : schemaDir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        in.schemaFiles << schemaDir.filePath(f);
    in.seedDir = args[2];
    // Empty when just the three required arguments are given.
    in.defaultsFiles = args.mid(3);
    const BuildResult r = verify ? verifyDatabase(args[0], in) : buildDatabase(args[0], in);
    if (!r.ok) {
        std::fprintf(stderr, "dbbuild: %s\n", qPrintable(r.error));
        return 1;
    }
    if (r.created)
        std::printf("dbbuild: created %s\n", qPrintable(args[0]));
    for (const QString& a : r.added)
        std::printf("dbbuild: added %s\n", qPrintable(a));
    return 0;
}
