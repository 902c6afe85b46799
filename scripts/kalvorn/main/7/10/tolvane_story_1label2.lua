local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_05ea_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('それに、カルヴォルン殿に頼まれていたんだ\nよ。');","KWA();","NAM('榊');","MES('道が開いても、軍師殿は残れ。家主を頼む、\nとね。');","KWA();","EEN('label3');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
