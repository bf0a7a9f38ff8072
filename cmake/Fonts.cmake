# The fonts that the game sets its labels in are copied from the system into the resources.

function(lagoon_bundle_font name file folder)
    find_file(LAGOON_FONT_${file} "${file}" PATHS /usr/share/fonts/truetype/${folder} REQUIRED)
    configure_file("${LAGOON_FONT_${file}}" "${LAGOON_RESOURCE_DIR}/fonts/${name}" COPYONLY)
endfunction()

lagoon_bundle_font(regular.ttf Quicksand-Medium.ttf quicksand)
lagoon_bundle_font(bold.ttf Quicksand-Bold.ttf quicksand)
lagoon_bundle_font(fallback.ttc wqy-microhei.ttc wqy)
