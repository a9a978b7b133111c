#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// Permissions do not hold for root: where they matter, the test runs as "nobody" while
// this lives, and `folder` is opened to every user.
class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(const QString& folder) : root_(geteuid() == 0)
    {
        if (!root_)
            return;
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        EXPECT_EQ(setegid(65534), 0);
        EXPECT_EQ(seteuid(65534), 0);
    }
    ~AsOrdinaryUser()
    {
        if (root_) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool root_;
};
