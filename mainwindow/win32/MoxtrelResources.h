#ifndef MOXTREL_RESOURCES_H
#define MOXTREL_RESOURCES_H

/* The program's icon (16 x 16 and 32 x 32, 256 colours): the window's and the tray's. */
#define IDI_MOXTREL 1

#endif
