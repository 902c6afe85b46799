local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('大騒ぎ？\u3000$FIRSTNAMEちゃん、俺がさっき出た\nときは平気だったろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('車の上に飛び乗って、危うく警察を呼ばれる\nところだったんですよ！');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
