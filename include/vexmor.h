/*
 * VEXMOR: which numbers, addresses and web address serve a user in a given
 * country, read from a profile (INI) file that the host names on every call.
 *
 * Text exports follow a two-call protocol: called with a null buffer they
 * return the text's length + 1 (0 only after an internal failure); called with
 * a buffer they copy length + 1 bytes into it and return 0. There is no size
 * argument, so the buffer must hold at least what the query call returned.
 *
 * Country identifiers travel in 32-bit arguments of which only the low 16 bits
 * count. Every export may be called from any thread.
 */
#ifndef VEXMOR_H
#define VEXMOR_H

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

#ifdef __cplusplus
extern "C" {
#endif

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
    void *Context;
    /* WM_SETREDRAW: 0 off, 1 on. */
    void (*SetRedraw)(void *context, int32_t redraw);
    /* CB_ADDSTRING: answers the new item's index, or -1. */
    int32_t (*AddString)(void *context, const char *text);
    /* CB_SETITEMDATA */
    int32_t (*SetItemData)(void *context, int32_t index, uint32_t data);
    /* CB_SETCURSEL */
    int32_t (*SetCurSel)(void *context, int32_t index);
    /* InvalidateRect of the whole box, background erased. */
    void (*Invalidate)(void *context);
} VexmorComboBox;
typedef VexmorComboBox *VexmorComboBoxHandle;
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
VEXMOR_API int32_t VEXMOR_CALL GetCountryName(uint32_t countryId, char *buffer);

#ifdef __cplusplus
}
#endif

#endif /* VEXMOR_H */
