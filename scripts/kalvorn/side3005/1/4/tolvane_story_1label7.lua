local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ほう。俺の好みを知りたい、か。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは口の端を持ち上げ、ゆっ\nくりと腰を上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……あの、カルヴォルンさん？');","KWA();","EEN('label8');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
