local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、私はこの家の家主なんですけど……。');","KWA();","NAM('カルヴォルン');","MES('だからどうした。家主であろうと、この屋敷\nにいる以上は俺の差配に従え。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人、昨日からずっとこの調子だ……)');","KWA();","EEN('label3');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
