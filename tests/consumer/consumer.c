/* A host outside the tree, built against an installed VEXMOR. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vexmor.h"

int main(void) {
    InternationalData record;
    char name[64];
    if (GetCountryName(1222, NULL) != 25) return 1;
    GetCountryName(1222, name);
    if (strcmp(name, "United States of America") != 0) return 2;
    if (GetInternationalData(1080, "", &record) != 1 || record.Country != 1080) return 3;
    printf("%s: %s\n", name, record.Registration.Modem.Number);
    return 0;
}
