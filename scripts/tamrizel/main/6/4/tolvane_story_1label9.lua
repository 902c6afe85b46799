local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('よっ、と。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ！？\u3000二階からなんて……！');","KWA();","NAM('$OWNER');","NAR('芝の上に猫のように降り立つと、セスマイア\nさんはその勢いのまま駆け出した。');","KWA();","EEN('label10');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
