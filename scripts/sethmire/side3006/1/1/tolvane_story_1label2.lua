local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('三月も半ばに近づいた、ある日の夕方。');","KWA();","NAM('$OWNER');","NAR('仕事から帰ると、家の窓にはもう明かりがと\nもっていた。');","KWA();","NAM('$OWNER');","NAR('「ただいま」と声をかけると、居間から四人\n分の声が返ってきた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
