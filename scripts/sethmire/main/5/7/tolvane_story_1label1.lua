local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('セスマイアさんがカルヴォルンさんと旅立っ\nて、五日が過ぎた。');","KWA();","NAM('$OWNER');","NAR('その朝、会社に着いた私を、編集長が呼び止\nめた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
