local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_sup.png","chara/qk_03_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('想いを菓子に込めて贈る日があるんだね。な\nら、僕も君に何か贈りたくなったよ。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
