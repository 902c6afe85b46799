local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('風ひとつない夜だった。屋敷の灯りはとうに\n落ち、町の物音も遠い。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
