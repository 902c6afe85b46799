local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":["sound/qk_02_07H_12.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('この若木が、いつか君の家の庭で、でっかい\n木になる。');","KWA();","NAM('セスマイア');","MES('俺が登って、君を困らせた、あの木にな。');","KWA();","STO('0');","EEN('label20');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
