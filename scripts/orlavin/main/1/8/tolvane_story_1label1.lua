local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('その代わり、ひとつだけお願いがあるんだ。');","KWA();","NAM('オルラヴィン');","MES('せめて玄関まで、君を見送らせてほしいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……玄関までなら、いいですけど。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
