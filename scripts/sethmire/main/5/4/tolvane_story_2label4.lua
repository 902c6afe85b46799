local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_d_zembrot_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('ゼンブロート');","MES('部外者に言われるまでもないわ。……用が済\nんだなら、帰りなさい。');","KWA();","NAM('$OWNER');","NAR('編集長はそれだけ言うと、私たちに背を向け\nた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
