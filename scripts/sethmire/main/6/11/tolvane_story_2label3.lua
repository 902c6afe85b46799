local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('見ろよ。あいつ、雨の中でも割れねえ。');","KWA();","NAM('セスマイア');","MES('しぶといな。なかなかくたばらねえとこが、\n俺みてえだ。');","KWA();","EEN('label4');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
