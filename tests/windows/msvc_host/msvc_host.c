/* An MSVC-ABI host (clang --target=*-pc-windows-msvc, linked by lld-link with
 * an MSVC-style import library) that calls every export of VEXMOR.DLL through
 * vexmor.h and checks each answer. It has no C runtime: kernel32 only, entry
 * HostMain. The profile's Windows path comes in VEXMOR_HOST_PROFILE. Exit
 * status 0 when every answer is right. */
#include <windows.h>

#include "vexmor.h"

static char profile[512];
static char text[300];
static InternationalData record;
static InternationalData records[3];
static const uint32_t listed[3] = {1080, 999, 1073};
static int failures;

static unsigned Length(const char* s) {
    unsigned n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

static int Same(const char* a, const char* b) {
    unsigned i = 0;
    for (; a[i] != '\0' && a[i] == b[i]; ++i) {
    }
    return a[i] == b[i];
}

static void Write(const char* s) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), s, Length(s), &written, 0);
}

static void WriteNumber(int32_t value) {
    char digits[12];
    int i = 11;
    unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
    digits[i] = '\0';
    do {
        digits[--i] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) digits[--i] = '-';
    Write(digits + i);
}

/* One line per answer: "call = result", and whether it is the expected one. */
static void Check(const char* call, int32_t result, int32_t expected, const char* got, const char* want) {
    int right = result == expected && (want == 0 || Same(got, want));
    if (!right) ++failures;
    Write(right ? "ok   " : "FAIL ");
    Write(call);
    Write(" = ");
    WriteNumber(result);
    if (got != 0) {
        Write(" \"");
        Write(got);
        Write("\"");
    }
    if (!right) {
        Write(", expected ");
        WriteNumber(expected);
        if (want != 0) {
            Write(" \"");
            Write(want);
            Write("\"");
        }
    }
    Write("\r\n");
}

void HostMain(void) {
    DWORD size = GetEnvironmentVariableA("VEXMOR_HOST_PROFILE", profile, sizeof profile);
    if (size == 0 || size >= sizeof profile) {
        Write("FAIL VEXMOR_HOST_PROFILE is not set\r\n");
        ExitProcess(2);
    }

    /* Ordinal 1: the record, and nothing for a country outside the table. */
    Check("GetInternationalData(1080)", GetInternationalData(1080, profile, &record), 1, 0, 0);
    Check("  .Country", record.Country, 1080, 0, 0);
    Check("  .Registration.Phone.Number", 0, 0, record.Registration.Phone.Number, "030 5550 181");
    Check("  .WebSite", 0, 0, record.WebSite, "https://www.example.de/");
    Check("  .TaxInformation", 0, 0, record.TaxInformation, "Prices include VAT.");
    Check("GetInternationalData(999)", GetInternationalData(999, profile, &record), 0, 0, 0);

    /* Ordinal 2: a null box is left alone. */
    Check("FillCountryComboBox(NULL, 1080)", FillCountryComboBox(0, 1080), 1, 0, 0);

    /* Ordinals 3 to 5: the two-call texts, query then copy. */
    Check("GetCountryName(1080, NULL)", GetCountryName(1080, 0), 8, 0, 0);
    Check("GetCountryName(1080)", GetCountryName(1080, text), 0, text, "Germany");
    Check("GetWebSite(1080, NULL)", GetWebSite(1080, profile, 0), 24, 0, 0);
    Check("GetWebSite(1080)", GetWebSite(1080, profile, text), 0, text, "https://www.example.de/");
    Check("GetTaxInformation(NULL)", GetTaxInformation(profile, 0), 20, 0, 0);
    Check("GetTaxInformation", GetTaxInformation(profile, text), 0, text, "Prices include VAT.");

    /* Ordinals 6 to 8: the sized texts, whole and cut to the buffer. */
    Check("GetCountryNameEx(1080)", GetCountryNameEx(1080, text, sizeof text), 8, text, "Germany");
    Check("GetCountryNameEx(1222, size 7)", GetCountryNameEx(1222, text, 7), 25, text, "United");
    Check("GetWebSiteEx(1073)", GetWebSiteEx(1073, profile, text, sizeof text), 25, text, "https://www.example.com/");
    Check("GetWebSiteEx(1080, size 9)", GetWebSiteEx(1080, profile, text, 9), 24, text, "https://");
    Check("GetTaxInformationEx", GetTaxInformationEx(profile, text, sizeof text), 20, text, "Prices include VAT.");
    Check("GetTaxInformationEx(size 7)", GetTaxInformationEx(profile, text, 7), 20, text, "Prices");

    /* Ordinal 9: one read for a list; an unknown country leaves its record alone. */
    records[1].Country = 7;
    Check("GetInternationalDataList(1080, 999, 1073)", GetInternationalDataList(profile, listed, 3, records), 2, 0, 0);
    Check("  [0].Registration.Phone.Number", 0, 0, records[0].Registration.Phone.Number, "030 5550 181");
    Check("  [1].Country", records[1].Country, 7, 0, 0);
    Check("  [2].WebSite", 0, 0, records[2].WebSite, "https://www.example.com/");
    Check("GetInternationalDataList(count 0)", GetInternationalDataList(profile, listed, 0, records), 0, 0, 0);

    Write(failures == 0 ? "every answer right\r\n" : "some answers wrong\r\n");
    ExitProcess(failures == 0 ? 0 : 1);
}
