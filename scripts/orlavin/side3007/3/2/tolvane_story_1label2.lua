local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ひと休みしていこうか。あの木の下なら、人\nも少ないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ずっと歩き通しでしたもんね。');","KWA();","NAM('$OWNER');","NAR('土手の端の古い桜の木の下に、ちょうど二人\n分の空きがあった。');","KWA();","NAM('オルラヴィン');","MES('ここからだと、川の流れがよく見えるね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('花びらが、川面を運ばれていきます。');","KWA();","EEN('label3');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
