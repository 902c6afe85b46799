local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg","chara/qk_02e_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ち、違うんだ、タムリゼル！\u3000これはその、\n転んだだけで……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当です、転んだだけなんです！');","KWA();","EEN('label5');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
