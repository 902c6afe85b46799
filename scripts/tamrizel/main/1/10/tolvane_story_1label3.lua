local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今のは、誰と話していたのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃあっ！');","KWA();","NAM('$OWNER');","NAR('振り向いた鼻先に、タムリゼルさんの顔。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(い、いつからそこに……！？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、脅かさないでください！');","KWA();","EEN('label4');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
