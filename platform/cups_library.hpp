// The print spooler's client library, loaded at the first call that needs it instead of at
// every start: it brings some thirty shared libraries, whose loading would weigh on every start
// although most runs never print (screen/TERMINALS.md has the figures).
#pragma once

#include <cups/cups.h>

namespace platform {

struct CupsLibrary {
    decltype(&::httpConnect2) connect;
    decltype(&::httpClose) close;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::httpFlushWrite) flushWrite;
    decltype(&::cupsServer) server;
    decltype(&::ippPort) port;
    decltype(&::cupsEncryption) encryption;
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsFreeDests) freeDests;
    decltype(&::cupsFreeDestInfo) freeDestInfo;
    decltype(&::cupsGetOption) getOption;
    decltype(&::cupsCopyDestInfo) copyDestInfo;
    decltype(&::cupsCreateDestJob) createDestJob;
    decltype(&::cupsStartDestDocument) startDestDocument;
    decltype(&::cupsCancelDestJob) cancelDestJob;
    decltype(&::cupsWriteRequestData) writeRequestData;
    decltype(&::cupsFinishDestDocument) finishDestDocument;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::ippDelete) deleteIpp;
};

// The library, loaded by the first call; null where it is not installed, which leaves no
// spooler to print through.
const CupsLibrary* cupsLibrary();

}  // namespace platform
