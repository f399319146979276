// Loading the print spooler's client library on demand.
#include "cups_library.hpp"

#include <dlfcn.h>

#include <optional>

namespace platform {
namespace {

// Opens the spooler's client library and fills a CupsLibrary with its functions, all or nothing,
// so a caller with a non-null pointer need not test the members one by one.
std::optional<CupsLibrary> load() {
    // The run-time name of the library that libcups2-dev links against.
    void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return std::nullopt;
    CupsLibrary library{};
    bool complete = true;
    // The cast takes its type from the member, since dlsym returns an untyped pointer. One missing
    // symbol turns complete false for good.
    const auto bind = [handle, &complete](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        complete = complete && function != nullptr;
    };
    // The compiler can't check that a name fits its member. A member added to CupsLibrary also
    // needs a line here, or it stays null while complete is still true.
    bind(library.connect, "httpConnect2");
    bind(library.close, "httpClose");
    bind(library.setTimeout, "httpSetTimeout");
    bind(library.flushWrite, "httpFlushWrite");
    bind(library.server, "cupsServer");
    bind(library.port, "ippPort");
    bind(library.encryption, "cupsEncryption");
    bind(library.getNamedDest, "cupsGetNamedDest");
    bind(library.freeDests, "cupsFreeDests");
    bind(library.freeDestInfo, "cupsFreeDestInfo");
    bind(library.getOption, "cupsGetOption");
    bind(library.copyDestInfo, "cupsCopyDestInfo");
    bind(library.createDestJob, "cupsCreateDestJob");
    bind(library.startDestDocument, "cupsStartDestDocument");
    bind(library.cancelDestJob, "cupsCancelDestJob");
    bind(library.writeRequestData, "cupsWriteRequestData");
    bind(library.finishDestDocument, "cupsFinishDestDocument");
    bind(library.newRequest, "ippNewRequest");
    bind(library.doRequest, "cupsDoRequest");
    bind(library.deleteIpp, "ippDelete");
    if (!complete) return std::nullopt;
    return library;
}

}  // namespace

const CupsLibrary* cupsLibrary() {
    // The static is initialised once, so a failed load is remembered too and not tried again
    // before the program ends.
    static const std::optional<CupsLibrary> library = load();
    return library ? &*library : nullptr;
}

}  // namespace platform
