local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('気がつけば、お昼まであと少し。調理台の上\nに、三段の重箱が積み上がっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('できた……！\u3000間に合いました！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これで、みんなの分もばっちりです！');","KWA();","EEN('label6');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
