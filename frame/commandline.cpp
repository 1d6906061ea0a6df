// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the command line.
#include "commandline.h"

#include "playertext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The game's own options, read in the way Qt's options are written: "-help" as "--help".
struct GameOptions
{
    GameOptions()
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral(
            "A code-breaking game played with the mouse: find the hidden row of four bottles "
            "in ten tries.\nStarted without options, it opens its main menu."));
        parser.addOption(help);
        parser.addOption(version);
    }

    QCommandLineParser parser;
    const QCommandLineOption help {{QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Displays this help.")};
    const QCommandLineOption version {{QStringLiteral("v"), QStringLiteral("version")},
                                      QStringLiteral("Displays version information.")};
};

} // namespace

std::optional<int> answerHelpOrVersion(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    GameOptions options;
    // Qt's options and their values are not known yet: whatever is unknown waits.
    options.parser.parse(arguments);
    if (options.parser.isSet(options.help)) {
        // The usage line names the program as the core application has it.
        const QCoreApplication core(argc, argv);
        showPlayerText(PlayerStream::Output, options.parser.helpText());
        return 0;
    }
    if (options.parser.isSet(options.version)) {
        showPlayerText(PlayerStream::Output,
                       QCoreApplication::applicationName() + QLatin1Char(' ')
                           + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> refuseUnknownOptions(const QStringList &arguments)
{
    GameOptions options;
    if (options.parser.parse(arguments))
        return std::nullopt;
    showPlayerText(PlayerStream::Error,
                   QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                       .arg(QFileInfo(arguments.value(0)).fileName(), options.parser.errorText()));
    return 2;
}
