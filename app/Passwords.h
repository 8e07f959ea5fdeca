#pragma once

#include <QString>

// User passwords are kept as salted, slow hashes; they are compared exactly (letter case counts).
QString hashPassword(const QString& password);
bool verifyPassword(const QString& password, const QString& stored);
