local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それは見てのお楽しみ。さあ、おいで。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは楽しそうに笑って、泥だ\nらけの手で私の手を引いた。');","KWA();","EEN('label9');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
