local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('食べてしまうのが、もったいないな。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんはしばらくチョコを見つめ\nてから、ひとかけらを口に運んだ。');","KWA();","NAM('オルラヴィン');","MES('……甘い。今まで食べたどんなお菓子より、\nずっと甘いよ。');","KWA();","EEN('label7');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
