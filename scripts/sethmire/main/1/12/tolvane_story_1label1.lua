local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('馬');","MES('ブルルル……ヒヒン。');","KWA();","NAM('$OWNER');","NAR('日の暮れた住宅街に人影はなく、遠くを走る\n車の音だけが聞こえていた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
