local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('冗談だよ。でも、刀を持った人が四人もいる\nんだもんなあ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……笑えないです。何かあったら、ちゃんと\n止めますから。');","KWA();","EEN('label7');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
