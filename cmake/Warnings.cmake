# Project-wide compile options applied to every target made by yx_target_defaults().
function(yx_target_defaults target)
    # Designated initialisers leave members at their defaults on purpose.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    if(YX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(YX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Subfolders that a later piece of work adds are picked up when they exist.
macro(yx_add_subdirectory_if_present dir)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
        add_subdirectory(${dir})
    endif()
endmacro()
