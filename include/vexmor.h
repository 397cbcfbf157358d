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

/* The name of a country (1000..1235); identifier 1 gives the default web
 * address; identifiers without a string give the empty text. */
VEXMOR_API int32_t VEXMOR_CALL GetCountryName(uint32_t countryId, char *buffer);

#ifdef __cplusplus
}
#endif

#endif /* VEXMOR_H */
