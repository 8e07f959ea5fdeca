#pragma once

#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QTimer>

// What a fake window saw: the bank its load read, its CmbType caption during the load and when shown,
// where it was shown and whether modal.
struct FakeShow {
    QString name;
    QString bankAtLoad;
    QString cmbTypeAtLoad;
    QString cmbTypeAtShow;
    QPoint pos;
    bool modal = false;
};

class FakeWindow : public QDialog {
  public:
    FakeWindow(const QString& name, bool withCmbType, QList<FakeShow>* log, QWidget* parent)
        : QDialog(parent), m_log(log) {
        setObjectName(name);
        m_show.name = name;
        m_show.bankAtLoad = pub().CurrentBank;
        if (withCmbType) {
            auto* l = new QLabel(QStringLiteral("现金支票"), this);
            l->setObjectName(QStringLiteral("CmbType"));
            m_show.cmbTypeAtLoad = l->text();
        }
    }

  protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        if (auto* l = findChild<QLabel*>(QStringLiteral("CmbType")))
            m_show.cmbTypeAtShow = l->text();
        m_show.pos = pos();
        m_show.modal = isModal();
        m_log->append(m_show);
        QTimer::singleShot(0, this, &QDialog::reject);
    }

  private:
    QList<FakeShow>* m_log;
    FakeShow m_show;
};

// Registers fake windows under the given names for the lifetime of the object; the modules' own
// factories come back afterwards.
class ScopedFakeWindows {
  public:
    QList<FakeShow> shown;

    explicit ScopedFakeWindows(const QStringList& names, bool withCmbType = false) {
        for (const QString& n : names) {
            m_saved.append({n, windowFactory(n)});
            registerWindow(n, [this, n, withCmbType](QWidget* parent) {
                return new FakeWindow(n, withCmbType, &shown, parent);
            });
        }
    }
    ~ScopedFakeWindows() {
        // Newest first, so a name saved twice ends as it was before the first.
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->second)
                registerWindow(it->first, it->second);
            else
                unregisterWindow(it->first);
        }
    }
    // Takes a name out of the registry for the lifetime of the object, as if no module built it.
    void withhold(const QString& name) {
        m_saved.append({name, windowFactory(name)});
        unregisterWindow(name);
    }

  private:
    QList<QPair<QString, WindowFactory>> m_saved;
};
