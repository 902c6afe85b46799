local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('街灯の下で、馬にまたがったカルヴォルンさ\nんが私を見下ろしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん！？\u3000どうして、馬なんか\nで……。');","KWA();","NAM('カルヴォルン');","MES('今宵は、よほどの戦であったか。');","KWA();","EEN('label6');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
