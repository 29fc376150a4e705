// Ids of the sample application's resources.
#pragma once

#define IDR_MAINFRAME 128
#define IDR_SAMPLETYPE 129

// Commands handled along the route: each is handled by the named target and every one after it.
#define ID_ROUTE_VIEW 32801
#define ID_ROUTE_DOCUMENT 32802
#define ID_ROUTE_CHILD 32803
#define ID_ROUTE_MAIN 32804
#define ID_ROUTE_APP 32805
#define ID_NO_HANDLER 32806
#define ID_CHECKED 32807
#define ID_DISABLED_BY_UPDATE 32808
#define ID_DOCUMENT_KEY 32809

// Bars of the sample's main frame.
#define IDR_PALETTE 130
#define IDD_SAMPLE_BAR 140
#define IDC_BAR_FORMS 1201
#define IDC_BAR_OWN 1202
#define IDC_BAR_UNHANDLED 1203
#define ID_TOOL_BUTTON 32820
#define ID_TOOL_EDIT 32821
#define ID_TOOL_LABEL 32822
#define ID_TOOL_CHECKBOX 32823
#define ID_INDICATOR_NAME 32830
#define ID_INDICATOR_KIND 32831
#define ID_INDICATOR_POSITION 32832
#define ID_INDICATOR_SIZE 32833
#define ID_INDICATOR_UNNAMED 32834

// The sample's property sheet.
#define IDD_SAMPLE_PAGE_FORM 150
#define IDD_SAMPLE_PAGE_STYLE 151
#define IDC_PAGE_TITLE 1210
#define IDC_PAGE_CLASS 1211
#define IDC_PAGE_BORDER 1212
#define IDC_PAGE_CAPTION 1213

// Tool-bar resources that are not well formed.
#define IDR_TOOLBAR_BAD_VERSION 160
#define IDR_TOOLBAR_TRUNCATED 161
#define IDR_TOOLBAR_COUNT_PAST_END 162
#define IDR_TOOLBAR_NO_IMAGE_SIZE 163
#define IDR_TOOLBAR_NO_BITMAP 164
