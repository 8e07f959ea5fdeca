#include "platform/print/PrintableArea.h"

namespace print {

std::optional<PrintableArea> readPrintableArea(ServiceConnection& service, std::shared_ptr<cups_dest_t> dest,
                                               QString* why) {
    // Where the request breaks, its verdict says why (libcups would tell whatever errno holds by then).
    if (!service.waitAnew()) {
        if (why)
            *why = service.verdict().words();
        return std::nullopt;
    }
    http_t* http = service.get();
    cups_dinfo_t* answer = cupsCopyDestInfo(http, dest.get());
    if (!answer) {
        // The connection's verdict where it broke, or where the answer came in HTTP alone; else the service's
        // answer in IPP, as libcups kept it (a status it has no name for told as such, one of no class as an
        // answer that could not be read).
        const Verdict broke = service.verdict();
        if (why)
            *why = broke.kind != Verdict::Kind::Answered
                       ? broke.words()
                       : Verdict::answered(cupsLastError(), QString::fromUtf8(cupsLastErrorString())).words();
        return std::nullopt;
    }
    service.answeredNow();
    PrintableArea area{{}, {dest, std::shared_ptr<cups_dinfo_t>(answer, cupsFreeDestInfo)}};
    // The media the driver lists, in hundredths of a millimetre. Sizes are matched as the service matches
    // a job's media, so an A4 the driver names otherwise (or takes as a custom size) is found too.
    if (cupsGetDestMediaCount(http, dest.get(), answer, CUPS_MEDIA_FLAGS_DEFAULT) == 0)
        return area;
    cups_size_t a4{};
    if (!cupsGetDestMediaByName(http, dest.get(), answer, "iso_a4_210x297mm", CUPS_MEDIA_FLAGS_DEFAULT,
                                &a4)) {
        if (why)
            *why = QStringLiteral("打印机的纸张中没有A4");
        return std::nullopt;
    }
    area.sheetMm = QMarginsF(a4.left, a4.top, a4.right, a4.bottom) / 100.0;
    return area;
}

} // namespace print
