local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それにね、$FIRSTNAME。僕は来年も再来年も、\n君の隣で桜を見たいんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな先のことまで……。');","KWA();","NAM('オルラヴィン');","MES('みんなと一緒の花見も楽しいけど、君が笑っ\nていてくれることがいちばん嬉しい。');","KWA();","NAM('$OWNER');","NAR('そう言って笑うオルラヴィンさんの髪に、ひ\nとひらの花びらが舞い降りた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……これからも、みんなでここに来たい\nです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もちろん、オルラヴィンさんも一緒に。');","KWA();","EEN('label14');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
