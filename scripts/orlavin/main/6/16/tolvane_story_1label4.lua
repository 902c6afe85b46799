local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg","chara/qk_03ea_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('覚え書きに記されているのは、僕一人が帰っ\nたことだけだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それでも……！');","KWA();","NAM('$OWNER');","NAR('言いかけた唇を、あの人の指がふさいだ。');","KWA();","NAM('$OWNER');","NAR('指を離し、首を振る目はどこまでも優しい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それが、理由なんですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私がいたら、迷惑ですか。');","KWA();","EEN('label5');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
