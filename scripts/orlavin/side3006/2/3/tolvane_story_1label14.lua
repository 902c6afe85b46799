local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……っと、いけねえ。こんなことしてる場合\nじゃなかった。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんは、先に居間で待ってな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(居間で、何かあるのかな)');","KWA();","EEN('label15');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
