local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん、よく似合う。先に戻って朝餉の支度を\nするね。$FIRSTNAMEも、終わったらおいで。');","KWA();","NAM('$OWNER');","NAR('娘の髪に花を飾り終えると、主は籠を抱え直\nし、軽い足取りで家へ戻っていった。');","KWA();","EEN('label16');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
