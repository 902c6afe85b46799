local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct155.jpg","chara/qk_d_man4_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','4');","SWA('1');","BLK('0','0','0');","NAM('金髪の男');","MES('いってえっ……な、なんだよ、お前！');","KWA();","NAM('$OWNER');","NAR('私の手首をつかんでいた男の腕を、誰かの手\nがねじり上げていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィン、さん……。');","KWA();","EEN('label4');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
