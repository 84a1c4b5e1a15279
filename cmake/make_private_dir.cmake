# cmake -DDIR=path -P make_private_dir.cmake: makes the folder, readable and
# writable by its owner alone, as a runtime directory must be.
file(MAKE_DIRECTORY ${DIR})
file(CHMOD ${DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
