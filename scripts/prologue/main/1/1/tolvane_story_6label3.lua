local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01ae_up.png","chara/qk_01_f1b_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('見たこともない造りだ。壁も床も、石とも木\nともつかぬ手触りをしている。');","KWA();","NAM('？？？');","MES('……暗くて顔も見えん。これでは埒が明かん\nな。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
