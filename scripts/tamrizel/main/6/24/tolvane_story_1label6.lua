local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s177_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城を守るために民を飢えさせる主には、仕え\nられませぬ。');","KWA();","NAM('タムリゼル');","MES('この城の殿は、飢えた村のために蔵を開き、\n名もない私にも頭を下げてくださった。');","KWA();","NAM('タムリゼル');","MES('その殿のために、刀を振るいたいのです。');","KWA();","EEN('label7');"] ]]
function story_1100060024()
	setupResource(a)
	startScript(b)
end
story_1100060024()
