local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s129_t5.jpg","chara/qk_02ac_up.png","chara/qk_02_f10a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('なあ、大将よ。本当に、これでよかったのか\nよ。');","KWA();","NAM('セスマイア');","MES('家主さん、泣いてたぜ。');","KWA();","EEN('label3');"] ]]
function story_1100060027()
	setupResource(a)
	startScript(b)
end
story_1100060027()
