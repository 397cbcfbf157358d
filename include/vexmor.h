/*
 * VEXMOR: which numbers, addresses and web address serve a user in a given
 * country, read from a profile (INI) file that the host names on every call.
 *
 * The sized text exports (GetCountryNameEx, GetWebSiteEx, GetTaxInformationEx)
 * take the buffer's size and answer like snprintf. The original three follow a
 * two-call protocol: called with a null buffer they return the text's length +
 * 1 (0 only after an internal failure); called with a buffer they copy length
 * + 1 bytes into it and return 0. They have no size argument, so the buffer
 * must hold at least what the query call returned, and a profile saved between
 * the two calls can make the text outgrow it: prefer the sized calls.
 *
 * Country identifiers travel in 32-bit arguments of which only the low 16 bits
 * count. Every export may be called from any thread.
 *
 * Texts are bytes: on Linux the profile file's own bytes (UTF-8 for a UTF-16
 * file), on Windows the system's ANSI code page. The builds agree byte for
 * byte on ASCII text; they differ on a quoted value of exactly 259 bytes
 * inside its quotes, which the Windows system functions cut one byte shorter.
 * On Windows a profile path without a folder is looked for in the Windows
 * folder, as the system's profile functions do, not in the current folder:
 * pass a full path.
 */
#ifndef VEXMOR_H
#define VEXMOR_H

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#include <windows.h>
#define VEXMOR_CALL WINAPI
#define VEXMOR_API
#else
#define VEXMOR_CALL
#if defined(VEXMOR_BUILDING)
#define VEXMOR_API __attribute__((visibility("default")))
#else
#define VEXMOR_API
#endif
#endif

/*
 * Why a call answered as it did. Every export sets the thread's last error
 * as the last thing before it returns, its result and record unchanged: on
 * Windows read it with GetLastError(), on Linux from errno, right after the
 * call. A profile that is missing, may not be read or is a folder is
 * answered alike, from the built-in office and the default web address; the
 * code tells them apart.
 *
 *   reason                                   Linux    Windows
 *   answered from the profile's text, or     0        ERROR_SUCCESS (0)
 *     by a call that reads no profile
 *   no file at the path (or the empty path)  ENOENT   ERROR_FILE_NOT_FOUND (2)
 *   the file exists but may not be read      EACCES   ERROR_ACCESS_DENIED (5)
 *     (on Linux also a device, a FIFO, or a
 *     file larger than 1 GiB)
 *   the path names a folder                  EISDIR   ERROR_DIRECTORY_NOT_SUPPORTED (336)
 *   the file changed under every read for    EAGAIN   ERROR_SHARING_VIOLATION (32)
 *     3 seconds: the call failed (answers 0)          (never: the system's functions
 *                                                      do not give up)
 *   memory ran out: the call failed          ENOMEM   ERROR_NOT_ENOUGH_MEMORY (8)
 *     (answers 0), or the profile could not
 *     be loaded and the built-in office answered
 *   a bad argument: a null pointer, an       EINVAL   ERROR_INVALID_PARAMETER (87)
 *     unknown country where one is needed
 *
 * A null profile path is a bad argument also where the call still answers,
 * as for the empty path. A successful call sets 0: the code of an earlier
 * call is never left behind. The names below stand for each platform's code.
 */
#ifdef _WIN32
#define VEXMOR_FROM_PROFILE ERROR_SUCCESS
#define VEXMOR_NO_PROFILE ERROR_FILE_NOT_FOUND
#define VEXMOR_PROFILE_UNREADABLE ERROR_ACCESS_DENIED
#define VEXMOR_PROFILE_IS_FOLDER 336L /* ERROR_DIRECTORY_NOT_SUPPORTED */
#define VEXMOR_PROFILE_KEPT_CHANGING ERROR_SHARING_VIOLATION
#define VEXMOR_OUT_OF_MEMORY ERROR_NOT_ENOUGH_MEMORY
#define VEXMOR_BAD_ARGUMENT ERROR_INVALID_PARAMETER
#else
#include <errno.h>
#define VEXMOR_FROM_PROFILE 0
#define VEXMOR_NO_PROFILE ENOENT
#define VEXMOR_PROFILE_UNREADABLE EACCES
#define VEXMOR_PROFILE_IS_FOLDER EISDIR
#define VEXMOR_PROFILE_KEPT_CHANGING EAGAIN
#define VEXMOR_OUT_OF_MEMORY ENOMEM
#define VEXMOR_BAD_ARGUMENT EINVAL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The record that GetInternationalData fills: 2848 bytes, little-endian
 * integers, 32-bit fields on 4-byte boundaries. Text fields hold at most
 * N - 1 bytes followed by NUL bytes up to their end. The Reserved bytes are
 * never written: they keep whatever the caller's memory held.
 */
typedef struct NumberInfo {
    char OfficeName[64];    /* office that serves this contact */
    uint16_t OfficeCountry; /* that office's country identifier */
    uint8_t Reserved[2];
    int32_t OfficeNorthAmerica; /* 1 when the office is in the USA or Canada */
    int32_t Local;              /* 1 from the office's Local group, 0 from its Foreign group */
    int32_t TollFree;           /* the profile's toll-free setting; 0 means not toll-free */
    char Number[64];
    char DialPrefix[64]; /* what to dial ahead of Number; empty for a local contact */
} NumberInfo;

typedef struct AddressInfo {
    char OfficeName[64];
    uint16_t OfficeCountry;
    uint8_t Reserved[2];
    int32_t OfficeNorthAmerica;
    int32_t Local;
    char Address[256]; /* lines separated by "|", "@Department@" passed through */
} AddressInfo;

typedef struct ContactInfo {
    NumberInfo Modem;
    NumberInfo Phone;
    NumberInfo Fax;
    NumberInfo Help;
    AddressInfo MailAddress;
} ContactInfo;

typedef struct InternationalData {
    uint16_t Country; /* the requested country */
    uint8_t Reserved[2];
    int32_t NorthAmerica; /* 1 when the requested country is the USA or Canada */
    ContactInfo Registration;
    ContactInfo InstantSales;
    char WebSite[256];
    char TaxInformation[256];
} InternationalData;

#ifdef __cplusplus
#define VEXMOR_STATIC_ASSERT(condition, what) static_assert(condition, what)
#else
#define VEXMOR_STATIC_ASSERT(condition, what) _Static_assert(condition, what)
#endif
#define VEXMOR_CHECK_FIELD(type, field, offset) \
    VEXMOR_STATIC_ASSERT(offsetof(type, field) == (offset), #type "." #field " must be at offset " #offset)

VEXMOR_STATIC_ASSERT(sizeof(NumberInfo) == 208, "NumberInfo must take 208 bytes");
VEXMOR_CHECK_FIELD(NumberInfo, OfficeName, 0);
VEXMOR_CHECK_FIELD(NumberInfo, OfficeCountry, 64);
VEXMOR_CHECK_FIELD(NumberInfo, Reserved, 66);
VEXMOR_CHECK_FIELD(NumberInfo, OfficeNorthAmerica, 68);
VEXMOR_CHECK_FIELD(NumberInfo, Local, 72);
VEXMOR_CHECK_FIELD(NumberInfo, TollFree, 76);
VEXMOR_CHECK_FIELD(NumberInfo, Number, 80);
VEXMOR_CHECK_FIELD(NumberInfo, DialPrefix, 144);
VEXMOR_STATIC_ASSERT(sizeof(AddressInfo) == 332, "AddressInfo must take 332 bytes");
VEXMOR_CHECK_FIELD(AddressInfo, OfficeName, 0);
VEXMOR_CHECK_FIELD(AddressInfo, OfficeCountry, 64);
VEXMOR_CHECK_FIELD(AddressInfo, Reserved, 66);
VEXMOR_CHECK_FIELD(AddressInfo, OfficeNorthAmerica, 68);
VEXMOR_CHECK_FIELD(AddressInfo, Local, 72);
VEXMOR_CHECK_FIELD(AddressInfo, Address, 76);
VEXMOR_STATIC_ASSERT(sizeof(ContactInfo) == 1164, "ContactInfo must take 1164 bytes");
VEXMOR_CHECK_FIELD(ContactInfo, Modem, 0);
VEXMOR_CHECK_FIELD(ContactInfo, Phone, 208);
VEXMOR_CHECK_FIELD(ContactInfo, Fax, 416);
VEXMOR_CHECK_FIELD(ContactInfo, Help, 624);
VEXMOR_CHECK_FIELD(ContactInfo, MailAddress, 832);
VEXMOR_STATIC_ASSERT(sizeof(InternationalData) == 2848, "InternationalData must take 2848 bytes");
VEXMOR_CHECK_FIELD(InternationalData, Country, 0);
VEXMOR_CHECK_FIELD(InternationalData, Reserved, 2);
VEXMOR_CHECK_FIELD(InternationalData, NorthAmerica, 4);
VEXMOR_CHECK_FIELD(InternationalData, Registration, 8);
VEXMOR_CHECK_FIELD(InternationalData, InstantSales, 1172);
VEXMOR_CHECK_FIELD(InternationalData, WebSite, 2336);
VEXMOR_CHECK_FIELD(InternationalData, TaxInformation, 2592);

/* Fills `record` (a 2848-byte InternationalData) with the contacts, web
 * address and tax text for the country, from the profile at `profilePath`
 * (the file need not exist). 1 when filled; 0 for an unknown country, a null
 * argument or an internal failure, and then no byte of the record is touched. */
VEXMOR_API int32_t VEXMOR_CALL GetInternationalData(uint32_t countryId, const char* profilePath, void* record);

/* Fills records[i] (`count` contiguous 2848-byte InternationalData) for each
 * countryIds[i] from one read of the profile: byte for byte what `count`
 * GetInternationalData calls give on a file that does not change. An
 * identifier outside the table leaves its record untouched, as the single
 * call does. Answers the number of records filled; 0 when `count` is 0 (the
 * profile is not read) or above INT32_MAX, for a null argument, and after an
 * internal failure, which touches no record. */
VEXMOR_API int32_t VEXMOR_CALL GetInternationalDataList(const char* profilePath, const uint32_t* countryIds,
                                                        uint32_t count, void* records);

#ifdef _WIN32
/* The host's combo box: its window. */
typedef HWND VexmorComboBoxHandle;
#else
/* Where no Windows window exists, the host's combo box is this host-owned
 * record. Each callback stands for the window message named above it and is
 * called where the Windows build sends that message, in the same order and
 * with the same arguments. A null callback is skipped; a skipped AddString
 * counts as a refused add (-1). Callbacks must not throw. */
typedef struct VexmorComboBox {
    /* Passed back to every callback. */
    void* Context;
    /* WM_SETREDRAW: 0 off, 1 on. */
    void (*SetRedraw)(void* context, int32_t redraw);
    /* CB_ADDSTRING: answers the new item's index, or -1. */
    int32_t (*AddString)(void* context, const char* text);
    /* CB_SETITEMDATA */
    int32_t (*SetItemData)(void* context, int32_t index, uint32_t data);
    /* CB_SETCURSEL */
    int32_t (*SetCurSel)(void* context, int32_t index);
    /* InvalidateRect of the whole box, background erased. */
    void (*Invalidate)(void* context);
} VexmorComboBox;
typedef VexmorComboBox* VexmorComboBoxHandle;
#endif

/* Adds the 236 country names in table order after whatever the box already
 * holds, gives each item its country identifier as item data and selects the
 * low 16 bits of countryId (0 selects 1222, "United States of America"); an
 * identifier outside the table leaves the selection as it was. Drawing is off
 * during the adds and the box is repainted once at the end. Returns 1, or 0
 * when an internal failure stopped the adds: the items added so far stay,
 * drawing is on again, nothing is selected or repainted. A null comboBox is
 * left alone and gives 1. The box is never emptied, kept or destroyed. */
VEXMOR_API int32_t VEXMOR_CALL FillCountryComboBox(VexmorComboBoxHandle comboBox, uint32_t countryId);

/* The name of a country (1000..1235); identifier 1 gives the default web
 * address; identifiers without a string give the empty text. */
VEXMOR_API int32_t VEXMOR_CALL GetCountryName(uint32_t countryId, char* buffer);

/* The web address for the country: the first key of the profile's [WebSites]
 * section whose country list covers it, else the default web address. */
VEXMOR_API int32_t VEXMOR_CALL GetWebSite(uint32_t countryId, const char* profilePath, char* buffer);

/* The TaxRates text of the profile's [SalesInformation] section (empty when none). */
VEXMOR_API int32_t VEXMOR_CALL GetTaxInformation(const char* profilePath, char* buffer);

/* The same three texts with the size of the buffer, as snprintf takes it: the
 * result is the text's length + 1 (0 after a caught failure); at most size
 * bytes are written, always NUL-terminated when size > 0, so a short buffer is
 * never overrun and one call with a big enough buffer suffices. A null buffer
 * or size 0 writes nothing. After a caught failure a buffer of size > 0 holds
 * the empty text. Unlike the calls above, no second call is needed, so a
 * profile saved between two calls cannot make the copy outgrow the buffer. */
VEXMOR_API int32_t VEXMOR_CALL GetCountryNameEx(uint32_t countryId, char* buffer, uint32_t size);
VEXMOR_API int32_t VEXMOR_CALL GetWebSiteEx(uint32_t countryId, const char* profilePath, char* buffer, uint32_t size);
VEXMOR_API int32_t VEXMOR_CALL GetTaxInformationEx(const char* profilePath, char* buffer, uint32_t size);

#ifdef __cplusplus
}
#endif

#endif /* VEXMOR_H */
