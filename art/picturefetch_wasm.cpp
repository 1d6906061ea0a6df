// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: fetching a file of pictures from the page, which knows each file's address
// and brings it through its service worker: the page gives the program, as its module's
// fetchPictures(name), a promise of the file's bytes.
#include "picturefetch.h"

#include <emscripten.h>

#include <map>

namespace {

std::map<int, std::function<void(bool)>> &pendingFetches()
{
    static std::map<int, std::function<void(bool)>> pending;
    return pending;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void codePelmarPictureFileFetched(int request, int written)
{
    auto found = pendingFetches().find(request);
    if (found == pendingFetches().end())
        return;
    const std::function<void(bool)> done = std::move(found->second);
    pendingFetches().erase(found);
    done(written != 0);
}

// Written into the program's own file system, whose folder it makes first. The names are
// read at once: their memory is the caller's only until it returns.
EM_JS(void, askPageForPictureFile, (const char *name, const char *path, int request), {
    const fileName = UTF8ToString(name);
    const file = UTF8ToString(path);
    Promise.resolve()
        .then(() => Module.fetchPictures(fileName))
        .then((bytes) => {
            FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
            FS.writeFile(file, bytes);
            return 1;
        })
        .catch(() => 0)
        .then((written) => _codePelmarPictureFileFetched(request, written));
});

namespace Pictures {

void fetchPictureFile(const QString &name, const QString &path, std::function<void(bool)> done)
{
    static int lastRequest = 0;
    const int request = ++lastRequest;
    pendingFetches().emplace(request, std::move(done));
    askPageForPictureFile(name.toUtf8().constData(), path.toUtf8().constData(), request);
}

} // namespace Pictures
