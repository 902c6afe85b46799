local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('箸が進むうちに、食卓はいつにも増してにぎ\nやかになっていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、そんなに急いで食べたら喉\nに詰まりますよ。');","KWA();","EEN('label2');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
