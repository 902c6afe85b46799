local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f7_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('鮮やかな飛び蹴りを受けて、男は水たまりの\n中に沈んだ。');","KWA();","NAM('セスマイア');","MES('ったく、物騒なもん振り回しやがって。');","KWA();","EEN('label7');"] ]]
function story_1100030022()
	setupResource(a)
	startScript(b)
end
story_1100030022()
