local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_03ba_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、どこへ行くんですか？\u3000せめて、それ\nだけでも。');","KWA();","NAM('オルラヴィン');","MES('それを言ったら、お楽しみじゃなくなるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みんな、今夜は集まるって言ってませんでし\nたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんたちに、何も言わずに出て\nきていいんですか。');","KWA();","EEN('label7');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
