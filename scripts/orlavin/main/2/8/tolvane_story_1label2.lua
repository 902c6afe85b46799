local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さっきの相のことだけど、君を怖がらせるつ\nもりはなかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかってます。心配してくれたんですよね。');","KWA();","NAM('オルラヴィン');","MES('うん。悪い日というのは、誰にでも巡ってく\nるものだからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('巡ってくる、ですか。');","KWA();","NAM('オルラヴィン');","MES('そう。でも、悪い日に負けないためのこつが\nあってね。');","KWA();","EEN('label3');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
