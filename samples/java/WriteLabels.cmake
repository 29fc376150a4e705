# Writes FOLDER/labels/<n>/<m>.txt, 70 folders of 1,000 tiny text files: with them the Java
# sample's archive holds more than 65,535 entries, which `jar` writes with zip64 end records.
foreach(folder RANGE 69)
    foreach(file RANGE 999)
        file(WRITE ${FOLDER}/labels/${folder}/${file}.txt "${folder}.${file}\n")
    endforeach()
endforeach()
