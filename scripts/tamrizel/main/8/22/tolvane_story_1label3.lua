local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('よせ。貴様に殿などと呼ばれると、背中がむ\nず痒い。');","KWA();","NAM('カルヴォルン');","MES('俺は俺だ。呼び名が変わったところで、何も\n変わらぬ。');","KWA();","EEN('label4');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
