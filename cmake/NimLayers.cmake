# nim_read_layers(file): reads the areas of src/ and the arrows between them from cmake/layers.txt into
# NIM_AREAS and NIM_LAYER_USES_<area>. Shared by the build (link check) and the layers_kept test (include check).
macro(nim_read_layers file)
    file(STRINGS ${file} nim_layer_lines REGEX "^[a-z]+:")
    set(NIM_AREAS "")
    foreach(nim_layer_line IN LISTS nim_layer_lines)
        string(REGEX MATCH "^([a-z]+):(.*)$" _ "${nim_layer_line}")
        set(nim_layer_area ${CMAKE_MATCH_1})
        string(REGEX REPLACE "[ \t]+" ";" nim_layer_uses "${CMAKE_MATCH_2}")
        list(REMOVE_ITEM nim_layer_uses "")
        list(APPEND NIM_AREAS ${nim_layer_area})
        set(NIM_LAYER_USES_${nim_layer_area} ${nim_layer_uses})
    endforeach()
endmacro()
