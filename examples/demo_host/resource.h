// Identifiers of the demo dialog and its controls, shared by the dialog
// template and the code that fills it.
#ifndef VEXMOR_DEMO_HOST_RESOURCE_H
#define VEXMOR_DEMO_HOST_RESOURCE_H

#define IDD_DEMO 100

#define IDC_COUNTRY 1001
#define IDC_COUNTRY_ID 1002
#define IDC_WEB_SITE 1003
#define IDC_TAX 1004
#define IDC_PROFILE 1005

// One block of identifiers per service; within a block each of the four
// number rows has one control per column, then the mail address.
#define IDC_REGISTRATION 1100
#define IDC_INSTANT_SALES 1200
#define IDC_NUMBER_OFFSET 10
#define IDC_TOLL_FREE_OFFSET 20
#define IDC_SERVED_OFFSET 30
#define IDC_OFFICE_OFFSET 40
#define IDC_ADDRESS_OFFSET 50
#define IDC_ADDRESS_OFFICE_OFFSET 51

#endif
