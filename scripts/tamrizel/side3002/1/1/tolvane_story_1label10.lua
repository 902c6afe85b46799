local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('窓掛けの隙間から、朝の光が細く差し込んで\nいた。');","KWA();","NAM('$OWNER');","NAR('あの方は、布団を頭までかぶって丸くなって\nいる。');","KWA();","EEN('label11');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
