local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g45_s013_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('考えるより、確かめるほうが早い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('確かめるって……まさか。');","KWA();","EEN('label22');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
