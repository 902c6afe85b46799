local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いいのか？\u3000お前、まだひと口しか食ってな\nいだろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、優しいところもあるんだ)');","KWA();","EEN('label13');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
