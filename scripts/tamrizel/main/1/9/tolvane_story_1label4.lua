local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カイシャ。先ほども言っておられましたね。\nそれはいったい、何なのです。');","KWA();","NAM('タムリゼル');","MES('城勤めのようなものですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('近いかもしれません。私はそこで、雑誌を作\nる仕事をしているんです。');","KWA();","EEN('label5');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
