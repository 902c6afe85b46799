local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_d_man8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('兄貴分');","MES('この人数を相手に、素手でやる気か？');","KWA();","NAM('セスマイア');","MES('刀がなくても、足りる。');","KWA();","NAM('兄貴分');","MES('笑わせるな。こっちには刃物もあるんだぜ。');","KWA();","NAM('$OWNER');","NAR('兄貴分が顎をしゃくると、男たちの手の中で\nぎらりと刃が光った。');","KWA();","EEN('label7');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
