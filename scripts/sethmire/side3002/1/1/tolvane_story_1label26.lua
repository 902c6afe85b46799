local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('了解。急げよ、$FIRSTNAMEちゃん。');","KWA();","NAM('セスマイア');","MES('(明日も寝坊してくれたら、また起こしに来\nられるんだけどな)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
