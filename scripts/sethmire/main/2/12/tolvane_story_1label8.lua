local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04e_lg_l.png","chara/qk_04_f8_lg_l.png","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('お茶が入ったよ。この「でんきぽっと」とい\nうのは、実に便利だね。');","KWA();","NAM('オルラヴィン');","MES('火も起こさずに、あっという間に湯が沸く。\n教わったとおりにしただけさ。');","KWA();","EEN('label9');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
