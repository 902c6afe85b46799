local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('「ばれんたいん」というのかい。初めて聞く\n習わしだよ。');","KWA();","NAM('オルラヴィン');","MES('想いを菓子に込めて贈る日があるんだね。な\nら、僕も君に何か贈りたくなったよ。');","KWA();","EEN('label6');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
