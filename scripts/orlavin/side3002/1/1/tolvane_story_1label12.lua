local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(そんな顔をされたら、起こせないよ)');","KWA();","NAM('オルラヴィン');","MES('($FIRSTNAMEが悪いんだよ。いつまでも起きな\nいから)');","KWA();","NAM('$OWNER');","NAR('僕はベッドの端に手をついて、そっと身をか\nがめた。');","KWA();","EEN('label13');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
