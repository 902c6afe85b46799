local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_04ac_lg_r.png","chara/qk_04_f6a_lg_r.png","chara/qk_03ac_lg_l.png","chara/qk_03_f6a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('タクシーだね。この雨なら、そっちが早い。\n$FIRSTNAMEが案内して。');","KWA();","NAM('タムリゼル');","MES('急ぎましょう。刻限は、我らを待ってはくれ\nません。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
