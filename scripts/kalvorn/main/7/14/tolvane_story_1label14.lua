local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s174_t5.jpg","chara/qk_02ac_up.png","chara/qk_02_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺もだ。あの家の飯が、時々無性に恋しくな\nる。');","KWA();","NAM('セスマイア');","MES('大将は、恋しくねえのかよ。');","KWA();","EEN('label15');"] ]]
function story_1100070014()
	setupResource(a)
	startScript(b)
end
story_1100070014()
