local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qkeve1020_pro1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('庭の馬だけが知っている、秘密の物語。');","KWA();","NAM('$OWNER');","NAR('その瞳に映るのは、主と娘の穏やかな日々。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
