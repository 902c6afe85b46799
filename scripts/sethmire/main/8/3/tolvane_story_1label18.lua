local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_01ac_up.png","chara/qk_01_f6a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺は命じぬ。来いとも、残れとも言わぬと決\nめた。');","KWA();","NAM('カルヴォルン');","MES('己の道は、己で選べ。それができぬ男を、家\n臣にした覚えはない。');","KWA();","EEN('label19');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
