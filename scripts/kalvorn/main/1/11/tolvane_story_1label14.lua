local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('言いたいことくらい言います。ここでは、誰\nも誰かの口を塞いだりしないんです！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気に入らないなら、斬ればいいじゃないです\nか！');","KWA();","NAM('$OWNER');","NAR('言ってしまってから、自分の声が震えている\nことに気づいた。');","KWA();","NAM('カルヴォルン');","MES('……そうか。ならば望みどおりにしてやる。');","KWA();","EEN('label15');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
