local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('一日、疲れなかったかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ、少しも。こんなに笑った日は、久し\nぶりでした。');","KWA();","NAM('オルラヴィン');","MES('それを聞いて、ほっとしたよ。この日のため\nに、いろいろ考えてきたんだ。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEの楽しそうな顔を、今日はたくさん\n見られたからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんも、ずっと笑ってた)');","KWA();","EEN('label2');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
