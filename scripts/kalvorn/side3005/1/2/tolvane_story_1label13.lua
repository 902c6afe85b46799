local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなにまっすぐ見つめられたら、断れな\nいよ)');","KWA();","NAM('$OWNER');","NAR('気づけば私は、こくりとうなずいていた。');","KWA();","EEN('label14');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
