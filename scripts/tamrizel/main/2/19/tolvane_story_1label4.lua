local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('は……？\u3000なんで俺の名前を知ってるんだ。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、こいつに俺たちのことを話\nしたのか？');","KWA();","EEN('label5');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
