local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('決まっておろう。側仕えの窮地に駆けつけぬ\n主など、恥さらしだ。');","KWA();","NAM('カルヴォルン');","MES('……それだけだ。');","KWA();","EEN('label3');"] ]]
function story_1100040028()
	setupResource(a)
	startScript(b)
end
story_1100040028()
