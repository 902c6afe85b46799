local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('こら、セスマイア。$FIRSTNAMEが困ってるじゃ\nないか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あはは……中身は、朝ごはんの材料です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('卵焼きとお味噌汁を作ろうと思って。');","KWA();","NAM('オルラヴィン');","MES('卵焼きか。名前だけでもおいしそうだね。');","KWA();","EEN('label11');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
