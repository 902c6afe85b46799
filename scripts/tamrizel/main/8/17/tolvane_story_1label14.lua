local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_up.png","chara/qk_04_f2c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('とうとう、ここでお別れだな。');","KWA();","NAM('タムリゼル');","MES('眠れぬ夜に、よく付き合ってくれた。礼を言\nう。');","KWA();","EEN('label15');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
