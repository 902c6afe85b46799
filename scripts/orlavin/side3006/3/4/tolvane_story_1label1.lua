local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('目を閉じて、手を出してくれるかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……。');","KWA();","NAM('オルラヴィン');","MES('いいよ、開けて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ……髪飾り、ですか？');","KWA();","NAM('オルラヴィン');","MES('庭の花を見ながら、$FIRSTNAMEに似合うものを\n選んだんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きれい……。白い花の形をしていますね。');","KWA();","EEN('label2');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
