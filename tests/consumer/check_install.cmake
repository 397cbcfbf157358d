# Installs the build into a fresh prefix, then builds a small outside host
# against it twice: with find_package(vexmor) and with pkg-config, and runs it;
# and with find_package a C++ host that asks for C++11 and must get C++17.
#   -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DLIBDIR=... [-DTOOLCHAIN=...] [-DEMULATOR=...]
#   [-DCC=...] [-DHOST_FLAGS=...]
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")

include(${CMAKE_CURRENT_LIST_DIR}/run_step.cmake)

run("install" ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
foreach(file include/vexmor.h ${LIBDIR}/cmake/vexmor/vexmorConfig.cmake ${LIBDIR}/pkgconfig/vexmor.pc)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

set(configure_args -S "${SOURCE_DIR}" -B "${WORK_DIR}/find-package" "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DCMAKE_C_FLAGS=${HOST_FLAGS}" "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}")
separate_arguments(host_flags UNIX_COMMAND "${HOST_FLAGS}")
if(TOOLCHAIN)
  # The toolchain confines package searches to the MinGW root; point at ours.
  list(APPEND configure_args "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}" "-Dvexmor_DIR=${prefix}/${LIBDIR}/cmake/vexmor")
endif()
run("configuring the find_package host" ${CMAKE_COMMAND} ${configure_args})
run("building the find_package host" ${CMAKE_COMMAND} --build "${WORK_DIR}/find-package")

if(TOOLCHAIN)
  # A Windows host finds the DLL beside itself.
  file(COPY "${prefix}/bin/VEXMOR.DLL" DESTINATION "${WORK_DIR}/find-package")
  run("the find_package C++ host" ${EMULATOR} "${WORK_DIR}/find-package/consumer_cpp.exe")
  set(cpp_output "${last_output}")
  run("the find_package host" ${EMULATOR} "${WORK_DIR}/find-package/consumer.exe")
else()
  if(NOT EXISTS "${prefix}/${LIBDIR}/libvexmor.so.1" OR NOT IS_SYMLINK "${prefix}/${LIBDIR}/libvexmor.so")
    message(FATAL_ERROR "the install lacks libvexmor.so.1 or the libvexmor.so link")
  endif()
  set(ENV{LD_LIBRARY_PATH} "${prefix}/${LIBDIR}")
  run("the find_package C++ host" "${WORK_DIR}/find-package/consumer_cpp")
  set(cpp_output "${last_output}")
  run("the find_package host" "${WORK_DIR}/find-package/consumer")
  set(ENV{PKG_CONFIG_PATH} "${prefix}/${LIBDIR}/pkgconfig")
  run("pkg-config" pkg-config --cflags --libs vexmor)
  string(STRIP "${last_output}" flags)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  run("building the pkg-config host" ${CC} ${host_flags} "${SOURCE_DIR}/consumer.c" ${flags}
      -o "${WORK_DIR}/pkg-config-host")
  run("the pkg-config host" "${WORK_DIR}/pkg-config-host")
endif()
if(NOT last_output MATCHES "United States of America: ")
  message(FATAL_ERROR "the host printed: ${last_output}")
endif()
if(NOT cpp_output MATCHES "^C\\+\\+ 20[0-9][0-9][0-9][0-9]: Germany")
  message(FATAL_ERROR "the C++ host printed: ${cpp_output}")
endif()
