local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今日はな。明日からは、また俺が主だ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは何でもないことのように\n言って、また沖の船に目を戻した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……もう。');","KWA();","EEN('label10');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
