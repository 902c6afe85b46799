local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('戦のない国をつくる。民が腹いっぱい飯を食\nえる国をな。');","KWA();","NAM('カルヴォルン');","MES('あやつと約束したのだ。羨むほどの国にして\nやると。');","KWA();","EEN('label5');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
