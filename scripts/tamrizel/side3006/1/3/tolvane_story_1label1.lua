local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('部屋に戻って、冊子をめくってみる。どの頁\nにも、同じ文字が並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(「一枚につき、ひとつ何なりと」……どう\nいうことだろう)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
