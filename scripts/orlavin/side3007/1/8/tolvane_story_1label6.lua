local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どれどれ。ああ、これは個性的だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('慰めになってないです……。');","KWA();","NAM('オルラヴィン');","MES('ごめんね。でも、僕は好きだよ。$FIRSTNAMEが\n一生懸命丸めた形だもの。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんのは、どれも見事なまん\n丸なのに)');","KWA();","NAM('オルラヴィン');","MES('僕は毎朝おにぎりを握っているから、慣れて\nいるだけだよ。');","KWA();","EEN('label7');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
