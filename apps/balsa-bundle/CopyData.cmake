# Brings the build tree's data folder up to date with the source one: file(COPY) skips files whose
# copy already has the same time stamp, so an unchanged tree costs almost nothing.
file(COPY "${SRC}/" DESTINATION "${DST}")
