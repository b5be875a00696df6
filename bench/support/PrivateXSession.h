#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <cstdio>
#include <unistd.h>
#include <vector>

/// Benchmarks that need a desktop run themselves again inside a private X session (Xvfb + openbox, see
/// tests/support/x11-session) when there is no display; with a display this returns and the caller goes on.
inline void runInPrivateXSessionIfNeeded(int argc, char *argv[], const char *sessionScript)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    QByteArrayList args = {QByteArray(sessionScript)};
    for (int i = 0; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    std::vector<char *> raw;
    for (QByteArray &arg : args)
        raw.push_back(arg.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    std::perror("cannot start the private X session");
    _exit(1);
}
