local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、その板は何だ？\u3000光ってる\nぞ。');","KWA();","NAM('$OWNER');","NAR('私はセスマイアさんにそれを向け、ぱしゃり\nとシャッターを切った。');","KWA();","EEN('label3');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
