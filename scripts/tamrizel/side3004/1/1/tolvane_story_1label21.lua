local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(昔は、服の雑誌でこういう特集を見るのが\n好きだった)');","KWA();","NAM('$OWNER');","NAR('白いレースが、照明を受けて柔らかく光って\nいる。');","KWA();","NAM('$OWNER');","NAR('隣で、タムリゼルさんが黙り込んでいた。');","KWA();","EEN('label22');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
