local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('相変わらず速えなあ。あいつの居合は、戦場\nでも誰一人見切れなかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('居合……？\u3000でも、何も斬れてませんよ。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
