#include "app/FileArguments.h"

#include <QFile>
#include <fcntl.h>

QStringList fileArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        QString argument = QFile::decodeName(raw);
        if (QFile::encodeName(argument) != raw) {
            // Non-blocking, so a pipe is not waited on here: it is refused when it is read.
            const int descriptor = ::open(raw.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0)
                argument = QStringLiteral("/proc/self/fd/%1").arg(descriptor);
        }
        arguments << argument;
    }
    return arguments;
}
