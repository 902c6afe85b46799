local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t3.jpg","chara/qk_02ca_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……お前、ゆうべ帰ってこなかったのか。');","KWA();","NAM('セスマイア');","MES('家主さん、遅くまで玄関で待ってたんだぞ。');","KWA();","EEN('label4');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
