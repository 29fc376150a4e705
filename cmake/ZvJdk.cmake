# The machine's Java development kit (Debian's openjdk-17-jdk-headless): its compiler and archiver
# build the Java sample, and its java.base module becomes the class library of the designer's
# Java kit.
find_program(ZV_JAVAC javac HINTS /usr/lib/jvm/java-17-openjdk-amd64/bin REQUIRED)
get_filename_component(zv_javac_real ${ZV_JAVAC} REALPATH)
get_filename_component(zv_jdk_bin ${zv_javac_real} DIRECTORY)
get_filename_component(ZV_JDK_HOME ${zv_jdk_bin} DIRECTORY)
find_program(ZV_JAR jar HINTS ${zv_jdk_bin} NO_DEFAULT_PATH REQUIRED)
find_program(ZV_JMOD jmod HINTS ${zv_jdk_bin} NO_DEFAULT_PATH REQUIRED)
# Where the build leaves the Java sample: its class files in classes/, the archive `jar cf` makes
# (deflated) as shop.jar and a stored one as shop-stored.jar.
set(ZV_JAVA_SAMPLE_DIR ${PROJECT_BINARY_DIR}/samples/java)
