# The release's version, from project(): the text ("1.0") and its four numbers
# (1.0.0.0) that version resources, the manifest and the installer take.
set(MOXTREL_VERSION_PATCH 0)
if(PROJECT_VERSION_PATCH)
    set(MOXTREL_VERSION_PATCH ${PROJECT_VERSION_PATCH})
endif()
set(MOXTREL_VERSION_TEXT ${PROJECT_VERSION})
set(MOXTREL_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${MOXTREL_VERSION_PATCH}.0)
string(REPLACE "." ", " MOXTREL_VERSION_NUMBERS ${MOXTREL_VERSION_QUAD})
