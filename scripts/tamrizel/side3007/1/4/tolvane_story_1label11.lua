local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おう。いちばんいい桜の下を、先に押さえと\nいてやるよ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('頼もしいです。じゃあ、場所取りはよろしく\nお願いしますね。');","KWA();","EEN('label12');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
