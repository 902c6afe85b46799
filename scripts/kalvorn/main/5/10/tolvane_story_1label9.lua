local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('軍師殿に、知恵を借りるとするか。');","KWA();","EEN('NULL');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
