local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やだ、泣いてる。こんな道の真ん中で)');","KWA();","NAM('タムリゼル');","MES('どこか痛むのですか。先ほど、役人に何かさ\nれたのでは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ち、違います。目にゴミが入っただけです。');","KWA();","EEN('label4');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
