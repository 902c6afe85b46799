local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ba_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なんだよ、つれねえな。せっかく急いで来た\nのに。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、子どものように口をとが\nらせた。');","KWA();","EEN('label10');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
