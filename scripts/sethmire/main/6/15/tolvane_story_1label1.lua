local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(追いかけなきゃ……！)');","KWA();","NAM('$OWNER');","NAR('傘をつかんで玄関へ走ると、ちょうど戸が開\nいた。');","KWA();","EEN('label2');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
