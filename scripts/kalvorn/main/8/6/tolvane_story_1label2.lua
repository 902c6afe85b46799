local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_04ac_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ですが、あの箱は、雷の刻限に最も危うい場\n所です。');","KWA();","NAM('タムリゼル');","MES('道の縁を外せば、家主殿が呑まれます。');","KWA();","EEN('label3');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
