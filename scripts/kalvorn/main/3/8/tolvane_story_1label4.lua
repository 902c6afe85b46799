local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('まずいところ、ね。自分の目で確かめてごら\nんなさい。');","KWA();","NAM('$OWNER');","NAR('差し出された紙の束を、私は両手で受け取っ\nた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
