local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('見事なものです。卵が金色に光っています。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大げさですよ。でも、嬉しいです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは恭しくお皿を受け取った。');","KWA();","EEN('label9');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
