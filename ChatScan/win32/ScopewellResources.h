#ifndef MOXTREL_SCOPEWELL_RESOURCES_H
#define MOXTREL_SCOPEWELL_RESOURCES_H

// Resource ids of Scopewell.dll, shared by the .rc file and the code.
#define IDB_TOOLBOX 30000 /* 16 x 15, 24-bit: the control in a designer's toolbox */
#define IDB_ICON 101      /* 16 x 16, 16 colours: the control's icon */

#endif
