# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# The main menu's pictures: the densities they are drawn at and their files' names, for the
# program that draws them and the page that shows them.
set(MENU_PICTURE_DENSITIES 1 2 3)

# The name of the picture at the density given: MainMenu.png, MainMenu@2x.png, ...
function(menu_picture_name density variable)
    if(density EQUAL 1)
        set(${variable} MainMenu.png PARENT_SCOPE)
    else()
        set(${variable} MainMenu@${density}x.png PARENT_SCOPE)
    endif()
endfunction()

# The pictures' files in the folder given, one a density.
function(menu_picture_files folder variable)
    set(files)
    foreach(density IN LISTS MENU_PICTURE_DENSITIES)
        menu_picture_name(${density} name)
        list(APPEND files ${folder}/${name})
    endforeach()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()
