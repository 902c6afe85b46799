local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01a_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('その人は刀を引くと、重たげな兜を外した。');","KWA();","NAM('$OWNER');","NAR('暗がりに慣れた目に、息をのむほど整った顔\nが映った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……きれいな人)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
