local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('次は、あなたの番です。あなたは、なぜ今の\nお務めに就かれたのですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私ですか？\u3000私は……本当は、別の仕事がし\nたかったんです。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
