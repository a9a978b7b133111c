#pragma once

#include <QStringList>

// The command line's arguments as texts, decoded as the system decodes file names. A
// file whose name is not text in that encoding (a Latin-1 name under UTF-8) cannot be
// reached by any text: it is opened here and named through its descriptor instead, which
// stays open for the run.
QStringList fileArguments(int argc, char** argv);
