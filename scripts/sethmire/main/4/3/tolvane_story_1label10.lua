local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(屋根裏にも、人の気配はない……。もしか\nして、泥棒……？)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
