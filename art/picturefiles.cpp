// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the files the pictures come in where the program does not carry them.
#include "picturefiles.h"

#include "picturefetch.h"

#include <QFileInfo>
#include <QPointer>
#include <QResource>

#include <array>
#include <vector>

namespace Pictures {

namespace {

constexpr std::size_t PartCount = 2;

// A part's file of a set, as the page names it: "Windows@1x", "AboutPhoto@2x".
QString fileName(Part part, Set set)
{
    return QLatin1String(part == Part::AboutPhoto ? "AboutPhoto" : "Windows")
        + QLatin1String(set == Set::Dense ? "@2x" : "@1x");
}

// A picture each part has in every set, which is there once the part is.
QString witness(Part part)
{
    return QLatin1String(part == Part::AboutPhoto ? "AboutPhoto" : "TitleBanner");
}

struct Waiter
{
    QPointer<const QObject> context;
    std::function<void()> then;
};

// The files being fetched, each with who waits for it.
struct Fetch
{
    bool underway = false;
    std::vector<Waiter> waiters;
};

Fetch &fetchOf(Part part, Set set)
{
    static std::array<Fetch, PartCount * SetCount> fetches;
    return fetches[static_cast<std::size_t>(part) * SetCount + static_cast<std::size_t>(set)];
}

void tell(std::vector<Waiter> waiters)
{
    for (const Waiter &waiter : waiters) {
        if (waiter.context)
            waiter.then();
    }
}

} // namespace

// The file is asked for once at a time. One that could not be fetched is asked for again the
// next time it is needed: the network may be back.
void bring(Part part, Set set)
{
    Fetch &underway = fetchOf(part, set);
    if (underway.underway || isAtHand(part, set))
        return;
    underway.underway = true;
    const QString name = fileName(part, set);
    // In the program's own file system, where Qt takes it in from.
    const QString path = QStringLiteral("/pictures/") + name + QStringLiteral(".rcc");
    fetchPictureFile(name, path, [part, set, path](bool written) {
        const bool registered = written && QResource::registerResource(path);
        Fetch &done = fetchOf(part, set);
        done.underway = false;
        std::vector<Waiter> waiters = std::move(done.waiters);
        done.waiters.clear();
        if (registered)
            emit arrivals().arrived();
        tell(std::move(waiters));
    });
}

Part partOf(const QString &name)
{
    return name == witness(Part::AboutPhoto) ? Part::AboutPhoto : Part::Windows;
}

bool isAtHand(Part part, Set set)
{
    return QFileInfo::exists(resourcePath(witness(part), set));
}

void whenAtHand(Part part, Set set, const QObject *context, std::function<void()> then)
{
    if (isAtHand(part, set)) {
        then();
        return;
    }
    fetchOf(part, set).waiters.push_back({context, std::move(then)});
    bring(part, set);
}

Arrivals &arrivals()
{
    static Arrivals instance;
    return instance;
}

} // namespace Pictures
