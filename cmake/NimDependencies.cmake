# Libraries every area uses. Each area finds the libraries only it uses in its own CMakeLists.txt (as GLOBAL
# imported targets, since the users of a static library link its dependencies too).
set(CMAKE_AUTOMOC ON)
set(CMAKE_FIND_PACKAGE_TARGETS_GLOBAL ON)

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)
find_package(PkgConfig REQUIRED)
