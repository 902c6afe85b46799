local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_05ea_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('タムリゼル殿なら、きっと届けてくださいま\nすよ。');","KWA();","NAM('榊');","MES('あの方は、約束を一度も軽んじたことのない\n人ですから。');","KWA();","FOU('0','0','0');","EEN('label23');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
