#pragma once

#include <QString>
#include <QStringList>

namespace tendrel {

/// An account: the one that is signed in, or one kept in the accounts file.
struct Player {
    int id = 0;
    /// The display name.
    QString name;
    QString operId;
    QString userName;
    QString type;
    QString password;
    QString region;
    QString tokennext;
    QString logincnt;
    QString cntsocket;
    int gameTime = 0;
    QStringList character;
    QStringList books;
    QString lastLoginTime;
    QString realName;
    QString savePassword = "false";
};

} // namespace tendrel
