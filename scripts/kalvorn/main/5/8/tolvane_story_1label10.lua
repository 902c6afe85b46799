local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、お味噌汁のおかわり、いり\nますか？');","KWA();","EEN('label11');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
