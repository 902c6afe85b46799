local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":["sound/qk_01_04_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('勝ってこい、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい！');","KWA();","NAM('$OWNER');","NAR('その短い一言が、私の背中を強く押した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(勝ってこい、だって)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行ってらっしゃい、じゃないところが、こ\nの人らしい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも今は、その言葉が何より心強い)');","KWA();","STO('0');","EEN('label12');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
