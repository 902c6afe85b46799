local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おう、起こしちまったか。うまそうなやつが\n入ってたからよ、ひとつ味見させてくれよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、だめです！\u3000それは……！');","KWA();","EEN('NULL');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
