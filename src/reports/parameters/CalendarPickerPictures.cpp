/*
 * Supplies the date picker's artwork as Base64 text compiled into the program, so no picture files
 * are needed at run time. Each function just returns one constant text. ccDate decodes the
 * backdrop in Open and each icon when its button is built, then paints them unscaled from the top
 * left corner, so a replacement picture must have the size its widget expects.
 */
#include "reports/parameters/CalendarPickerPictures.h"

namespace CalendarPickerPictures {

QString Backdrop()
{
    // The adjacent literals join into one text, so the pieces must keep their order. The picker is
    // 222 pixels wide and clips what lies to the right; its date label covers the strip below the
    // picture.
    return QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAAXIAAAC0CAYAAACJ4qcUAAADsElEQVR42u3W262FIBRFUUuidEqxBSrx8a9RjOgWx0jW7zW5B2YY"
                          "JgA+bfAvABByAIQcACEHEHIAhBwAIQegUchLKWZ2MAgZcocU6h87EC7kQF3QIUzIvS7g+sscwoQc8CpHyEHIQchByEHIQcgRckDI"
                          "EXIQchByEHIQchByhBwQcoQchByEHIQchByEHCEH3B2EHIQchByEHCF3GEHIEXLA3UHIQchByEHIEXKHEYQcIQfcHYQchByEHIQc"
                          "IXcYQch3pJR8V8hByIXcd4UchFzIhVzIQcgFVcgBIfddIQchby/nPI1LjO5auvFv/e27628h5CDkQi7kQg5CLqhCDgi5kAs5CLmQ"
                          "C7mQg5C/FHITchByIRdyIQchF3IhF3IQchNyQMhNyEHIhVzIhRyEXMiFXMhByE3IASE3IQchF3IhF3IQciEXciEHITchB4TchByE"
                          "XMiFXMhByIVcyIUcugs5/f4WQg5CjpADQo6Qg5ALuZALOQi5kAu5kIOQI+SAkCPkIORCLuRCDkIu5EIu5CDkCDkIuZAj5CDkQi7k"
                          "Qg5CLuRCLuQg5Ag5CLmQI+Qg5EIu5EIOQo6QA0KOkIOQCzlCDkIu5EIu5CDkCDkg5Ag5CLmQC7mQg5ALuZALOQg5Qg4IOUIOQi7k"
                          "Qi7kIORCLuRCDkKOkANCjpCDkAu5kAs5CLmQC7mQg5Aj5ICQI+Qg5EIu5EIOQi7kQi7kIOQIOQi5kCPkIORCLuRCDkIu5EIOCDlC"
                          "DkIu5Ag5CLmQC7mQg5Aj5ICQI+Qg5EIu5EIOQi7kQi7kIOQIOSDkCDkIuZALuZCDkAu5kAs5CDlCDgg5Qg5CLuRCLuQg5EIu5EIO"
                          "Qo6QA0KOkIOQC7mQCzkIuZALuZCDkCPkgJAj5CDkQi7kQg5CLuRCLuQg5Ag5CLmQI+Qg5EIu5EIOQi7kQg4IOUIOQi7kCDkIuZAL"
                          "uZCDkCPkgJAj5CDkQi7kQg5CLuRCLuQg5Ag5IOQIOQi5kAu5kIOQC7mQCzkIOUIOCDlCDkLePh4WZ0IOQg5CDkKOkANCjpCDkIOQ"
                          "g5CDkIOQI+SAu4OQg5CDkIOQI+QOIwg5Qg64Owg5CDkIOQg5Qu4wgpAj5CDk7g5CDkIOQg5CjpA7jCDkCDkIOQg5CDkIOQg5Qg4I"
                          "OUIOQg5CDkIOQg5CjpADQo6Qg5DDsyF3IKE+4u4NYULuZQFe43QSci8MOP8Sd1cIF/KtQ2pm24PQIQdAyAEQcgCEHEDIARByAIQc"
                          "ACEH6MIMMxW59u3kUPIAAAAASUVORK5CYII=");
}

QString YearPrevious()
{
    // Sits on a 20 x 18 button whose press goes back 12 months, held at January 1980.
    return QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAABQAAAASCAYAAABb0P4QAAAAQ0lEQVR42mNgGAVDDxgYGPzHxyfZMGQD0PlkGQYzAJ1PtmHY8MAb"
                          "eOPGDRQD0PlkhSGyIdj4FBmKi0+2ofj4o4D6AADpW1qRhaHHuwAAAABJRU5ErkJggg==");
}

QString MonthPrevious()
{
    // Its button is only 15 pixels wide; a wider picture would be cut off.
    return QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAAA8AAAASCAYAAACEnoQPAAAANUlEQVR42mNgGAXUBQYGBv/J1kiWZphGkjUja6Sv5hs3bpCvGd0A"
                          "skIbZgDZ8QwyYDS1IwAAEdMtSdy/0vMAAAAASUVORK5CYII=");
}

QString Today()
{
    // The press behind this icon shows the current month but leaves the picked date alone.
    return QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAABQAAAASCAYAAABb0P4QAAAANklEQVR42mNgGAVDExgYGPwHYaoaRhVD0Q2jyFBkAxYsWADGFBlK"
                          "dQOp7mWaRApNks0ooD8AAF7mQ5l5M704AAAAAElFTkSuQmCC");
}

QString MonthNext()
{
    // The press adds one month and does nothing once January 2030 is shown.
    return QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAAA8AAAASCAYAAACEnoQPAAAANUlEQVR42mNgGAXUAQYGBv8p0ky2ATDNZBmArJlkA6im+caNG+Rp"
                          "JlkjTDNZGkGAbI3DHAAA2VQtSb6zsTwAAAAASUVORK5CYII=");
}

QString YearNext()
{
    // The press adds 12 months; from any month of 2029 it ends at January 2030.
    return QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAABQAAAASCAYAAABb0P4QAAAARklEQVR42mNgGAVDBxgYGPzHxyfLQGRD0PlkGwgzBJ1PkYHY8OAy"
                          "8MaNG//R+WQbCNNMkWEwA5A1U2QYCKBrpsiwUUASAAB4e1qR9Lcc4gAAAABJRU5ErkJggg==");
}

} // namespace CalendarPickerPictures
