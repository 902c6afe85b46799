local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お待たせしました！\u3000お味噌汁と、卵焼きで\nす。');","KWA();","EEN('label2');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
