local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おいおい蓮司、ずいぶんな言い草だな。');","KWA();","NAM('セスマイア');","MES('ガキの頃からの仲だろ。お前の策で、俺が何\n度暴れたと思ってる。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは笑いながら、榊さんの肩を\n軽く小突こうとした。');","KWA();","NAM('セスマイア');","MES('俺のことは、お前がいちばん知ってるだろ。');","KWA();","EEN('label15');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
