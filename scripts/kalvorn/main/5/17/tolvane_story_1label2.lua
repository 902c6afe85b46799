local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01ca_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('遅い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('迎えに来てくれたんですか？');","KWA();","EEN('label3');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
