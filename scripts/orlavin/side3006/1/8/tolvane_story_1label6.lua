local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('幸せそうに食べるね。見ているだけで、僕も\n嬉しくなるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんも、ひと口どうですか？');","KWA();","NAM('オルラヴィン');","MES('いいのかい？\u3000じゃあ、$FIRSTNAMEが食べさせ\nてくれる？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(えっ、私が……？)');","KWA();","NAM('オルラヴィン');","MES('冗談だよ。……ちょっぴり本気だけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('か、からかわないでください……。');","KWA();","EEN('label7');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
