// Zorvel properties constvalues
#ifndef ZV_CONSTANTS_H
#define ZV_CONSTANTS_H

#define ZV_A_NAME_OF_SIXTY_CHARACTERS_THA 3
#define ZV_Caption                        1
#define ZV_Children                       2
#define ZV_Negative                       -3
#define ZV_Weight                         4

#endif // ZV_CONSTANTS_H