#pragma once

#include "reference/RecordEditor.h"

#include <optional>

class QLineEdit;

// The rows of userMin of the logged-in user (CurrentUser, compared as the database compares text),
// first row first.
std::unique_ptr<db::Recordset> currentUserRows();

// The editor of the users who may log in (table userMin). Passwords are stored as salted hashes and
// never shown: the grid shows a fixed mask, a picked user's password box stays empty, and saving a
// picked user with that box empty keeps the stored password.
class FrmAddUser : public RecordEditor {
  public:
    static const QString PasswordMask;

    explicit FrmAddUser(QWidget* parent = nullptr);

    // The editor can rewrite every account, so it opens only once the logged-in user's password is
    // confirmed: by `typed` when given and it matches, else by asking for it. Null when refused.
    static FrmAddUser* openConfirmed(QWidget* parent, const std::optional<QString>& typed);

  protected:
    bool writeBoxes(db::Recordset& rs, bool adding) override;
    void afterPick() override;
    void afterClear() override;
    QString deleteRefusal() const override;

  private:
    QLineEdit* psw = nullptr;
};
