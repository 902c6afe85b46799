local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おう！\u3000一時間後な。');","KWA();","NAM('セスマイア');","MES('のぞき見すんなよ？\u3000俺も絶対に見ねえから\nな。');","KWA();","NAM('セスマイア');","MES('よし……宝探しの始まりだ！');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
