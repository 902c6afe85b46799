local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('勘違いするな。町の見回りの、ついでだった\nのだ。');","KWA();","EEN('label5');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
